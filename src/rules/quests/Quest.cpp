/*
 * Builds a quest's two targets through the manager and gives each the index under which its
 * progress is kept.
 */
#include "rules/quests/Quest.h"

#include <algorithm>

void Quest::Init() {
    Targets.push_back(CreateTarget(questConfig.Target01_Type, 0, questConfig.Target01_Value));
    Targets.push_back(CreateTarget(questConfig.Target02_Type, 1, questConfig.Target02_Value));
}

// A null target counts as reached, so it never holds the quest back.
bool Quest::Check() const {
    return std::ranges::all_of(Targets, [](const auto& target) { return !target || target->Check(); });
}

std::unique_ptr<QuestTarget> Quest::CreateTarget(const std::string& name, uint32_t index,
                                                 const std::vector<int32_t>& data) {
    auto target = questManager.CreateTarget(name);
    if (target) {
        target->Init(*this, index, data);
    }
    return target;
}
