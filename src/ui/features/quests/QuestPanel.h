#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

class AwardStrip;
class Quest;

/// The running quests in three tabs, with the selected quest's goals and rewards and the button that claims them.
class QuestPanel : public ZarnBehaviour {
private:
    friend Engine::TemplateAccess<QuestPanel>;

    enum class Tab { Everyday, Main, Active };

    void OnFirstFrame() override;
    void UpdateQuestData();

    void EverydayQusetButtonClick() { ShowTab(Tab::Everyday); }
    void MainQuestButtonClick() { ShowTab(Tab::Main); }
    void ActiveQuestButtonClick() { ShowTab(Tab::Active); }
    /// Lists the tab's quests and selects the first.
    void ShowTab(Tab tab);
    void CreatQuestButton(const Quest& quest);
    void QuestButtonClick(uint32_t questId);

    void GetAwardsButtonClick();
    void GetQuestAwards(const RewardList& rewards);

    /// The looks of the buttons (AnNiu): a tab, a chosen tab, a row and a chosen row.
    std::vector<Sprite> AnNiuImage;
    /// In the order of `Tab`.
    std::vector<Ref<Button>> tabButtons;
    /// The list of rows, and the row, to be copied.
    Ref<ScrollView> _questViews;
    Ref<Object> _questButton;
    /// The selected quest's page, and what stands in for page and list in an empty tab.
    Ref<Object> QuestObj;
    Ref<Object> emptyNotice;
    Ref<AwardStrip> _awardViews;
    Ref<Button> _getAwardsButton;
    Ref<Particles> claimEffect;

    std::vector<Ref<Object>> QuestButtonObjsList;
    Tab QuestTypeIndex = Tab::Everyday;
    uint32_t NowQuestId = 0;
};
