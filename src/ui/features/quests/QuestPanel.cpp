/*
 * Lists the running quests by tab, shows the selected one and claims its rewards. Each quest
 * record update recalculates the quests, refreshes the tab marks and rebuilds the open tab, which
 * selects its first quest again. Selection is held as a quest id, and rows are tied to quests by
 * name, so no quest pointer outlives a rebuild. A claim is only a request: the rewards come back
 * through the _QuestResult event, which GetQuestAwards handles.
 */
#include "ui/features/quests/QuestPanel.h"

#include "rules/quests/QuestManager.h"
#include "rules/records/ItemIds.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/AwardStrip.h"

TEMPLATE_BEHAVIOUR(QuestPanel, ZarnBehaviour, AnNiuImage, tabButtons, _questViews, _questButton, QuestObj, emptyNotice,
                   _awardViews, _getAwardsButton, claimEffect, EverydayQusetButtonClick, MainQuestButtonClick,
                   ActiveQuestButtonClick, GetAwardsButtonClick);

namespace {

/// The quest tag of each tab.
constexpr std::array TabTags = {"Everday", "Main", "Active"};

// Indexes into AnNiuImage, so the order here must match the order of its sprites.
enum Look { PlainTab, ChosenTab, PlainRow, ChosenRow };

/// The tab's running quests, the finished ones first.
std::vector<std::shared_ptr<Quest>> QuestsOfTab(size_t tab) {
    std::vector<std::shared_ptr<Quest>> quests;
    for (const auto& [id, quest] : Game::Quests().GetAllQuests()) {
        if (quest->config().QuestTag == TabTags.at(tab)) {
            quests.push_back(quest);
        }
    }
    // Stable, so the finished and the unfinished quests each keep the order in which GetAllQuests
    // gave them.
    std::ranges::stable_partition(quests, &Quest::Check);
    return quests;
}

// Used both to name a row and to find the chosen one again, so the two places cannot drift apart.
std::string RowName(uint32_t questId) {
    return fmt::format("QuestButton{}", questId);
}

/// `target` is null where the quest has no such goal; the last of its `values` is the number asked for.
void ShowGoal(const Ref<Text>& line, const QuestTarget* target, const std::vector<int32_t>& values) {
    // An empty list of values counts as no goal, because the calls to back() below need at least
    // one element.
    const bool present = target && !values.empty();
    line->text = present ? fmt::format("{}:  {}/{}", target->GetTargetName(), target->GetValue(), values.back()) : "";
    line->SetActive(present);
    if (present) {
        // The bar takes a fraction: 3 of 5 gives 0.6. Both sides are cast, as integer division
        // would give 0 until the goal is met.
        line->At<Slider>("Bar")->SetValue(static_cast<float>(target->GetValue()) / static_cast<float>(values.back()));
        line->At("Done")->SetActive(target->Check());
    }
}

}  // namespace

void QuestPanel::OnFirstFrame() {
    // Fills the panel once by hand, since the subscription below only reports later changes.
    UpdateQuestData();
    Game::OnUpdate<QUEST_DATA>(this, &QuestPanel::UpdateQuestData);
    Game::Events()._QuestResult.AddListener(this, &QuestPanel::GetQuestAwards);
    if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstQuest)) {
        Guide()->TalkThenFinish(GameText::QuestTalkerContents, Side::Left, SelfPlayerPrefs::IsFirstQuest);
    }
}

void QuestPanel::UpdateQuestData() {
    // Comes first, because the marks and the order of the rows both rest on what Check answers.
    Game::Quests().UpdateQuests();
    for (size_t tab = 0; tab < tabButtons.size(); ++tab) {
        // Marks a tab that holds a finished quest, whether or not that tab is open.
        tabButtons[tab]->At("Dian")->SetActive(std::ranges::any_of(QuestsOfTab(tab), &Quest::Check));
    }
    ShowTab(QuestTypeIndex);
}

void QuestPanel::ShowTab(Tab tab) {
    QuestTypeIndex = tab;
    const auto chosen = static_cast<size_t>(tab);
    for (size_t each = 0; each < tabButtons.size(); ++each) {
        tabButtons[each]->sprite = AnNiuImage.at(each == chosen ? ChosenTab : PlainTab);
    }

    // Done before the early return, so that an empty tab does not keep the rows of the tab before
    // it.
    Discard(QuestButtonObjsList);
    const auto quests = QuestsOfTab(chosen);
    _questViews->SetActive(!quests.empty());
    QuestObj->SetActive(!quests.empty());
    emptyNotice->SetActive(quests.empty());
    if (quests.empty()) {
        return;
    }
    for (const auto& quest : quests) {
        CreatQuestButton(*quest);
    }
    // The new rows are laid out before the scroll position is set, so that the position applies to
    // the finished content.
    _questViews->content->Get<GridLayout>()->Arrange();
    _questViews->SetVerticalPosition(1);
    // Finished quests come first, so one that can be claimed is selected if the tab has any.
    QuestButtonClick(quests.front()->config().QuestID);
}

void QuestPanel::CreatQuestButton(const Quest& quest) {
    const uint32_t questId = quest.config().QuestID;
    const Ref<Object> row = _questButton->Copy(_questViews->content);
    row->name = RowName(questId);
    row->SetActive(true);
    row->At<Text>("QuestText")->text = quest.config().QuestName;
    row->At("Dian")->SetActive(quest.Check());
    // The row keeps only the id, and the quest is looked up at the click; if it has gone by then,
    // QuestButtonClick leaves the page as it was.
    row->Get<Button>()->onClick.Add(this, [this, questId] { QuestButtonClick(questId); });
    QuestButtonObjsList.push_back(row);
}

void QuestPanel::QuestButtonClick(uint32_t questId) {
    const std::shared_ptr<Quest> quest = Game::Quests().GetQuest(questId);
    if (!quest) {
        return;
    }
    NowQuestId = questId;
    for (const Ref<Object>& row : QuestButtonObjsList) {
        row->Get<Button>()->sprite = AnNiuImage.at(row->name == RowName(questId) ? ChosenRow : PlainRow);
    }
    const QUEST_CONFIG& config = quest->config();
    SetText("Quest/Title/Text", config.QuestName);
    SetText("Quest/QuestDes/DesText", config.QuestDesc);
    // `at` throws if a quest has fewer than two target slots; a goal the quest lacks must be a
    // null entry, which ShowGoal hides.
    ShowGoal(At<Text>("Quest/QuestGoal/Goal1"), quest->GetTargets().at(0).get(), config.Target01_Value);
    ShowGoal(At<Text>("Quest/QuestGoal/Goal2"), quest->GetTargets().at(1).get(), config.Target02_Value);
    _awardViews->Show(config.Rewards());
    _getAwardsButton->interactable = quest->Check();
}

void QuestPanel::GetAwardsButtonClick() {
    // While this holds, a press sends nothing and shows nothing.
    if (Game::Data().IsFangChengMi()) {
        return;
    }
    Game::Server().QuestComplete(NowQuestId);
    Game::Client().QuestTick(true);
    MainUI()->BeginWaitSendMessage();
}

void QuestPanel::GetQuestAwards(const RewardList& rewards) {
    std::string text = GameText::GongXiGetAwards;
    for (const auto& [itemId, count] : rewards) {
        if (const Zarn::Text name = LiveDataCommon::GetItemName(itemId)) {
            text += fmt::format("{0}{1}个", *name, count);
        }
        // Tested apart from the name, so money is reported to analytics even if it has no name to
        // put in the message.
        if (itemId == ItemIds::Money) {
            Analytics::Reward(count, "任务奖励");
        }
    }
    MainUI()->ShowMessage(text);
    Sound::PlayEffect("Music/YinXiao/reward");
    claimEffect->Play();
}
