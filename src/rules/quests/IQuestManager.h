#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "rules/quests/Triggers.h"

class QuestTarget;

/// The quest manager as quests and their targets see it.
class IQuestManager {
public:
    virtual ~IQuestManager() = default;

    /// The progress of a running quest's target; 0 if there is none.
    virtual int GetQuestData(uint32_t questId, uint32_t index) const = 0;
    /// Does nothing on the client, or for a quest that is not running.
    virtual void SetQuestData(uint32_t questId, uint32_t index, int value) = 0;
    /// Null for an unknown kind.
    virtual std::unique_ptr<QuestTarget> CreateTarget(const std::string& name) const = 0;

    /// The one trigger of that kind, which the operations fire and every quest listens to.
    template <std::derived_from<QuestTrigger> Kind>
    Kind& GetTrigger() {
        std::unique_ptr<QuestTrigger>& trigger = TriggerSlot(typeid(Kind));
        if (!trigger) {
            trigger = std::make_unique<Kind>();
        }
        return static_cast<Kind&>(*trigger);
    }

private:
    virtual std::unique_ptr<QuestTrigger>& TriggerSlot(std::type_index kind) = 0;
};
