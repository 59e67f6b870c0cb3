#pragma once

#include "ui/swords/gems/GemCombineSlot.h"
#include "ui/toolkit/ZarnBehaviour.h"

class ItemView;

/// The screen that turns a stack of gems into as many of the next level as it allows, and begins the gem tutorial.
class GemCombineView : public ZarnBehaviour {
public:
    static Ref<GemCombineView> Instance() { return instance; }

    void OnSelectGem();
    /// Picks the lowest stack that can be combined.
    void OnAutoSelection();
    void OnCombine();
    /// Shows a stack, and what it would make.
    void SetLeftGemCombineSlot(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig);

    Ref<Button> CombineBtn;

private:
    friend Engine::TemplateAccess<GemCombineView>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnGemPicked();
    void OnGetNewGem();
    Sequence ShowNewGem();
    /// Lights the button that the player should press next.
    void ShowNextAction(bool canCombine);
    void GuideToFirstRow();

    static inline Ref<GemCombineView> instance;

    Ref<ItemView> itemView;
    Ref<GemCombineSlot> leftGemCombineSlot;
    Ref<GemCombineSlot> rightGemCombineSlot;
    Ref<Button> AutoSelectBtn;
};
