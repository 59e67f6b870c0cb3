/*
 * Keeps the running quests in step with the player's quest record, and works out when a quest
 * resets and whether it may be taken. UpdateQuests compares the record with _questList to start
 * and end quests, so it has to run after the record gains or loses one. Running targets reach
 * their progress through GetQuestData and SetQuestData, which look it up in the record by quest
 * id. AddAssembly has to come before UpdateQuests, since a target of an unregistered kind is made
 * as null.
 */
#include "rules/quests/QuestManager.h"

#include <algorithm>

#include "framework/core/Utils.h"
#include "rules/content/ContentManager.h"
#include "rules/livedata/CachedRecord.h"
#include "rules/livedata/GameTime.h"

namespace {

constexpr int MonthsPerYear = 12;

// Both stamps are cut to their place in the cycle: with a cycle of 86400, a reset place of 18000
// and now at 36000, this cycle's reset is 18000 and already past, so the result is 104400. A now
// exactly on the reset gives the following one.
uint64_t NextInCycle(uint64_t reset, uint64_t cycle, uint64_t now) {
    const uint64_t inThisCycle = now - now % cycle + reset % cycle;
    return now < inThisCycle ? inThisCycle : inThisCycle + cycle;
}

/// `reset`'s day and time in that month, where 13 is the next January. A day that the month lacks is its last.
uint64_t InMonth(Zarn::DateTime reset, int year, int month) {
    // The year is moved first because it needs the month before wrapping: month 13 of 2023 becomes
    // month 1 of 2024, and month 24 becomes month 12 of 2024.
    year += (month - 1) / MonthsPerYear;
    month = (month - 1) % MonthsPerYear + 1;
    const int day = std::min(reset.Day(), Zarn::DateTime::DaysInMonth(year, month));
    return Zarn::Utils::ToTimestamp({year, month, day, reset.Hour(), reset.Minute(), reset.Second()});
}

uint64_t NextInCalendar(uint64_t resetStamp, bool yearly, uint64_t now) {
    const Zarn::DateTime reset = Zarn::Utils::FromTimestamp(resetStamp);
    const Zarn::DateTime today = Zarn::Utils::FromTimestamp(now);
    const int month = yearly ? reset.Month() : today.Month();
    const uint64_t thisTime = InMonth(reset, today.Year(), month);
    // Starts from reset again and not from thisTime, so a day 31 that was cut to 30 in April is
    // back at 31 in May.
    return now < thisTime ? thisTime : InMonth(reset, today.Year(), month + (yearly ? MonthsPerYear : 1));
}

}  // namespace

void QuestManager::AddAssembly() {
    for (const auto& [name, make] : Target::AllKinds()) {
        _targetTypes.Add(name, make);
    }
}

void QuestManager::AddCondition(const std::string& name, std::unique_ptr<QuestCondition> condition) {
    _conditionList.Add(name, std::move(condition))->Init(_dataQuery);
}

uint64_t QuestManager::CalcQuestResetTime(const QUEST_CONFIG& config, uint64_t currentTime) {
    switch (config.ResetType) {
        case QUESTRESET_TYPE::DAILY:
            return NextInCycle(config.ResetTime, GameTime::Day, currentTime);
        case QUESTRESET_TYPE::WEEKLY:
            return NextInCycle(config.ResetTime, GameTime::Week, currentTime);
        case QUESTRESET_TYPE::MONTHLY:
        case QUESTRESET_TYPE::YEARLY:
            return NextInCalendar(config.ResetTime, config.ResetType == QUESTRESET_TYPE::YEARLY, currentTime);
        default:
            return 0;
    }
}

bool QuestManager::IsBeiAdd(const QUEST_CONFIG& config, uint64_t currentTime) {
    return config.AcceptTime <= currentTime && currentTime <= config.EndTime;
}

bool QuestManager::CheckAcceptable(const QUEST_CONFIG& config, uint16_t level) const {
    const auto record = questData();
    // Running is judged by _questList, so a quest new to the record counts only once UpdateQuests
    // has started it.
    if (!record || _questList.Contains(config.QuestID) || record->Completed.Contains(config.QuestID)) {
        return false;
    }
    return level >= config.LevelRequire &&
           (config.ParentQuest == 0 || record->Completed.Contains(config.ParentQuest)) &&
           Meets(config.Condition01_Type, config.Condition01_Value) &&
           Meets(config.Condition02_Type, config.Condition02_Value);
}

bool QuestManager::Meets(const std::string& condition, const std::vector<int32_t>& parameters) const {
    const auto* kind = _conditionList.Find(condition);
    return !kind || (*kind)->Check(parameters);
}

void QuestManager::UpdateQuests() {
    const auto record = questData();
    if (!record) {
        return;
    }
    for (const auto& [id, progress] : record->Inprogress) {
        const QUEST_CONFIG* config = ContentManager::Instance().GetQuestConfig(id);
        if (config && !_questList.Contains(id)) {
            _questList.Add(id, std::make_shared<Quest>(*this, *config))->Init();
        }
    }

    // Removal waits until the loop is over, because it would disturb the iteration over
    // _questList.
    std::vector<uint32_t> ended;
    for (const auto& [id, quest] : _questList) {
        if (!record->Inprogress.Contains(id)) {
            // Callers of GetQuest may still share the quest, so its listening is ended here and
            // not left to its destruction.
            quest->Fini();
            ended.push_back(id);
        }
    }
    for (const uint32_t id : ended) {
        _questList.Remove(id);
    }
}

std::shared_ptr<Quest> QuestManager::GetQuest(uint32_t questId) const {
    const auto* quest = _questList.Find(questId);
    return quest ? *quest : nullptr;
}

int QuestManager::GetQuestData(uint32_t questId, uint32_t index) const {
    const QUEST_ITEM* progress = FindProgress(questId);
    return progress && index < progress->Data.size() ? progress->Data[index] : 0;
}

void QuestManager::SetQuestData(uint32_t questId, uint32_t index, int value) {
    QUEST_ITEM* progress = FindProgress(questId);
    if (!_dataModifier || !progress) {
        return;
    }
    // Data grows on the first write to an index; until then GetQuestData reads 0 for it.
    if (progress->Data.size() <= index) {
        progress->Data.resize(size_t{index} + 1);
    }
    progress->Data[index] = value;
    _dataModifier->DirtyObject(*questData());
}

std::unique_ptr<QuestTarget> QuestManager::CreateTarget(const std::string& name) const {
    const auto* make = _targetTypes.Find(name);
    return make ? (*make)() : nullptr;
}

std::shared_ptr<QUEST_DATA> QuestManager::questData() const {
    return CachedRecord(_dataQuery, _questData);
}

QUEST_ITEM* QuestManager::FindProgress(uint32_t questId) const {
    const auto record = questData();
    return record ? record->Inprogress.Find(questId) : nullptr;
}
