#pragma once

#include <span>

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class RefineryPreview;
class SwordSlotBase;

/// The refinery screen, where one sword, the target, devours up to five others, the fodder, for their experience.
class RefineryView : public ZarnBehaviour {
public:
    static Ref<RefineryView> Instance() { return instance; }

    Ref<Button> autoSelBtn;

private:
    friend Engine::TemplateAccess<RefineryView>;

    using Sword = std::shared_ptr<CARD_DATA>;

    /// Slots 0 to 4 hold the fodder.
    static constexpr int FodderCount = 5;
    static constexpr int TargetSlot = 5;

    void OnCreated() override;
    void OnFirstFrame() override;

    /// The slots that are picked for together with this one: the target's, or all five of the fodder.
    std::span<const Ref<SwordSlotBase>> SlotsLike(int slot) const;
    std::vector<Sword> SwordsLike(int slot) const;
    std::vector<Sword> Fodder() const { return SwordsLike(0); }
    Sword Target() const;
    bool IsTarget(const CARD_DATA& sword) const;
    bool IsFodder(const CARD_DATA& sword) const;

    /// Opens the picker for that slot.
    void SetSword(int slot);
    void GuideToFirstRow();
    /// Why the sword cannot go there; none if it can.
    std::optional<std::string> CheckCondition(int slot, const CARD_DATA& sword) const;
    /// Replaces the target, or all the fodder, by the picker's selection.
    void UpdateSlot(int slot, bool showRefusals);
    void Place(int slot, const Sword& sword);
    void UIUpdate(bool counting);
    /// Picks the fodder automatically.
    void OnAutoSele();

    void OnRefinery();
    void Refining();
    void Refined();
    void EnableButtons(bool enable);

    static inline Ref<RefineryView> instance;
    std::vector<Ref<SwordSlotBase>> refinerySlots;
    Ref<RefineryPreview> preview;
    Ref<Text> swordCountText;
    Ref<Button> refineryBtn;
    Ref<Animator> refineryAnima;
    /// From the request until the first update of the target.
    bool awaitsResult = false;
};
