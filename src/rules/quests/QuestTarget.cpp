/*
 * Reaches a target's progress through its quest's manager, by quest id and target index, so Init
 * must run before GetValue or SetValue.
 */
#include "rules/quests/QuestTarget.h"

#include "rules/quests/Quest.h"

bool QuestTarget::Init(Quest& quest, uint32_t index, std::vector<int32_t> data) {
    questInfo = &quest;
    targetIndex = index;
    targetData = std::move(data);
    return true;
}

int QuestTarget::GetValue() const {
    return questInfo->manager().GetQuestData(questInfo->config().QuestID, targetIndex);
}

void QuestTarget::SetValue(int value) {
    questInfo->manager().SetQuestData(questInfo->config().QuestID, targetIndex, value);
}
