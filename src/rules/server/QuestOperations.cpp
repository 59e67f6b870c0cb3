/*
 * Keeps the two quest tables, Inprogress and Completed, both keyed by quest id. QuestUpdate drops
 * lapsed entries before it accepts new ones, so a running quest whose reset time has passed can be
 * taken up again in the same call. QuestComplete pays out and moves the entry across together with
 * its reset time. Both finish with UpdateQuests, once the tables have changed.
 */
#include "rules/server/Ledger.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

// An AcceptTime of 0 means that the quest has no window and is never outside it.
bool IsOutsideWindow(const QUEST_CONFIG& quest, uint64_t now) {
    return quest.AcceptTime != 0 && !QuestManager::IsBeiAdd(quest, now);
}

void DropOutsideWindow(QUEST_DATA& quests, uint64_t now) {
    for (const auto& [id, quest] : ContentManager::Instance().GetAllQuests()) {
        if (IsOutsideWindow(*quest, now)) {
            quests.Completed.Remove(id);
            quests.Inprogress.Remove(id);
        }
    }
}

void DropIfReset(QUEST_DATA& quests, uint32_t id, uint64_t now) {
    // A reset time of 0 never passes. At time 1000, a reset time of 900 has passed but 1000 itself
    // has not.
    const auto hasPassed = [now](uint64_t resetTime) { return resetTime != 0 && resetTime < now; };
    if (const uint64_t* lapse = quests.Completed.Find(id)) {
        if (hasPassed(*lapse)) {
            quests.Completed.Remove(id);
        }
    } else if (const QUEST_ITEM* running = quests.Inprogress.Find(id); running && hasPassed(running->ResetTime)) {
        quests.Inprogress.Remove(id);
    }
}

}  // namespace

void TesskGameNetworkServerApiImpl::QuestUpdate(const std::vector<uint32_t>& resetIds,
                                                const std::vector<uint32_t>& acceptIds) {
    QUEST_DATA& quests = Require(questManager().questData());
    const uint16_t level = Require(_dataManager.avatarData()).Level;
    const uint64_t now = userContext.GetServerTime();
    userContext.DirtyObject(quests);

    DropOutsideWindow(quests, now);
    for (const uint32_t id : resetIds) {
        DropIfReset(quests, id, now);
    }
    for (const uint32_t id : acceptIds) {
        const QUEST_CONFIG* quest = ContentManager::Instance().GetQuestConfig(id);
        // An id that is unknown or already running is skipped without a refusal. An id listed
        // twice is therefore added once.
        if (quest && !quests.Inprogress.Contains(id) && questManager().CheckAcceptable(*quest, level) &&
            !IsOutsideWindow(*quest, now)) {
            // The reset time is fixed on acceptance and is not worked out again on completion.
            quests.Inprogress.Add(id, {.ResetTime = QuestManager::CalcQuestResetTime(*quest, now)});
        }
    }
    questManager().UpdateQuests();
}

void TesskGameNetworkServerApiImpl::QuestComplete(uint32_t questId) {
    const auto quest = questManager().GetQuest(questId);
    if (!quest || !quest->Check()) {
        return;
    }
    QUEST_DATA& quests = Require(questManager().questData());
    // Read now, because the entry is removed from Inprogress below. DropIfReset later finds the
    // value in Completed.
    const uint64_t resetTime = quests.Inprogress.At(questId).ResetTime;
    const RewardList rewards = quest->Complete();
    _dataManager.AddItems(rewards, ItemReason::Quest);

    quests.Completed.Set(questId, resetTime);
    quests.Inprogress.Remove(questId);
    userContext.DirtyObject(quests);
    questManager().UpdateQuests();
    ClientApi.QuestResult(rewards);
}
