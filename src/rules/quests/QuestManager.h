#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/livedata/LiveData.h"
#include "rules/quests/Quest.h"
#include "rules/quests/QuestCondition.h"
#include "rules/quests/Targets.h"
#include "rules/records/ProgressRecords.h"

/// One player's running quests, kept in line with the quest record. The server's counts progress into that record;
/// the client's, which has no modifier, only reads it.
class QuestManager final : public IQuestManager {
public:
    using QuestList = Zarn::PlaceMap<uint32_t, std::shared_ptr<Quest>>;

    explicit QuestManager(const Zarn::ILiveDataQuery& query, Zarn::ILiveDataModifier* modifier = nullptr)
        : _dataQuery(query), _dataModifier(modifier) {}

    /// Registers the game's kinds of target; a second time is an error.
    void AddAssembly();
    void AddCondition(const std::string& name, std::unique_ptr<QuestCondition> condition);

    /// The first moment after `currentTime` at which the quest resets; 0 for never.
    static uint64_t CalcQuestResetTime(const QUEST_CONFIG& config, uint64_t currentTime);
    /// Whether the moment lies within the quest's acceptance window, ends included.
    static bool IsBeiAdd(const QUEST_CONFIG& config, uint64_t currentTime);
    /// Whether a player of that level may take the quest, its acceptance window aside.
    bool CheckAcceptable(const QUEST_CONFIG& config, uint16_t level) const;

    /// Starts the quests that the record has gained and ends those that it has lost.
    void UpdateQuests();
    /// Null unless it is running.
    std::shared_ptr<Quest> GetQuest(uint32_t questId) const;
    const QuestList& GetAllQuests() const { return _questList; }

    int GetQuestData(uint32_t questId, uint32_t index) const override;
    void SetQuestData(uint32_t questId, uint32_t index, int value) override;
    std::unique_ptr<QuestTarget> CreateTarget(const std::string& name) const override;

    std::shared_ptr<QUEST_DATA> questData() const;
    const Zarn::ILiveDataQuery& dataQuery() const { return _dataQuery; }
    Zarn::ILiveDataModifier* dataModifier() const { return _dataModifier; }

private:
    std::unique_ptr<QuestTrigger>& TriggerSlot(std::type_index kind) override { return _triggerList[kind]; }
    QUEST_ITEM* FindProgress(uint32_t questId) const;
    bool Meets(const std::string& condition, const std::vector<int32_t>& parameters) const;

    mutable std::shared_ptr<QUEST_DATA> _questData;
    const Zarn::ILiveDataQuery& _dataQuery;
    Zarn::ILiveDataModifier* _dataModifier;
    std::map<std::type_index, std::unique_ptr<QuestTrigger>> _triggerList;
    Zarn::PlaceMap<std::string, std::shared_ptr<QuestCondition>> _conditionList;
    Zarn::PlaceMap<std::string, Target::Kinds::mapped_type> _targetTypes;
    QuestList _questList;
};
