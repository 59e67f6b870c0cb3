#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class ExpeditionPanel;
class ExpeditionTutorial;
struct EXPEDITION_DATA_ITEM;

/// The list of expeditions, era by era: which are open, which are under way and which wait to be collected.
class ExpeditionMapSelect : public ZarnBehaviour {
public:
    /// Expeditions are counted from 1, eras from 0.
    static size_t EraOf(uint16_t expedId);
    Ref<Button> ButtonOf(uint16_t expedId) const { return _mapSelect.at(expedId - 1U); }
    void AllowScrolling(bool allowed) { Get<ScrollView>()->interactable = allowed; }

private:
    friend Engine::TemplateAccess<ExpeditionMapSelect>;

    void OnFirstFrame() override;
    void OnFrame() override;

    void AddExpedition(uint16_t expedId);
    /// Also hides every countdown and dot; the next frame shows those that still hold.
    void UpdateExpeditionShowButton();
    void UpdateTime(const EXPEDITION_DATA_ITEM& item, uint64_t now);
    void PanelButtonClick(uint16_t ExpedID);

    Ref<ExpeditionPanel> _expeditionPanel;
    Ref<ExpeditionTutorial> tutorial;
    /// The sound of choosing an expedition.
    Ref<AudioSource> BackGround;
    std::vector<Ref<Button>> _mapSelect;
};
