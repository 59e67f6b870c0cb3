#pragma once

#include <memory>
#include <vector>

#include "framework/events/ListenerOwner.h"
#include "rules/quests/IQuestManager.h"
#include "rules/quests/QuestTarget.h"
#include "rules/records/FeatureConfigs.h"

/// A running quest: its row and its targets, whose listeners it owns.
class Quest : public Zarn::ListenerOwner {
public:
    Quest(IQuestManager& manager, const QUEST_CONFIG& config) : questManager(manager), questConfig(config) {}

    /// Makes the targets, which begin to listen.
    void Init();
    /// Ends their listening.
    void Fini() { ClearAllListener(); }

    /// Whether every target has reached its maximum.
    bool Check() const;
    /// The rewards.
    RewardList Complete() const { return questConfig.Rewards(); }
    /// Two entries; one is null where the row names no target, or one of an unknown kind.
    const std::vector<std::unique_ptr<QuestTarget>>& GetTargets() const { return Targets; }

    IQuestManager& manager() const { return questManager; }
    const QUEST_CONFIG& config() const { return questConfig; }

private:
    std::unique_ptr<QuestTarget> CreateTarget(const std::string& name, uint32_t index,
                                              const std::vector<int32_t>& data);

    IQuestManager& questManager;
    const QUEST_CONFIG& questConfig;
    std::vector<std::unique_ptr<QuestTarget>> Targets;
};
