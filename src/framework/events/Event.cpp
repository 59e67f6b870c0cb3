#include "framework/events/Event.h"

#include "framework/core/PlaceMap.h"

namespace Zarn {

struct EventBase::Table {
    PlaceMap<uint32_t, std::shared_ptr<const ActionItem>> Callbacks;
    uint32_t LastSeq = 0;
};

EventBase::EventBase(uint32_t lastSeq) : table(std::make_shared<Table>()) {
    table->LastSeq = lastSeq;
}

void EventBase::RemoveListener(uint32_t seq) {
    table->Callbacks.Remove(seq);
}

uint32_t EventBase::InternalAddListener(ActionItem listener) {
    table->LastSeq = table->LastSeq == UINT32_MAX ? 1 : table->LastSeq + 1;
    table->Callbacks.Add(table->LastSeq, std::make_shared<const ActionItem>(std::move(listener)));
    return table->LastSeq;
}

void EventBase::AddOwnedListener(IListenerManager* manager, ActionItem listener, bool check) {
    const uint32_t seq = InternalAddListener(std::move(listener));
    if (!manager) {
        return;
    }
    if (check && manager->CheckExists(*this)) {
        RemoveListener(seq);
        return;
    }
    manager->OnAddListener(seq, *this);
}

void EventBase::InternalInvoke(const void* arguments) const {
    // A listener may remove itself or drop this event, so both are held for the length of the call.
    const std::shared_ptr<Table> held = table;
    for (const auto& entry : held->Callbacks) {
        const std::shared_ptr<const ActionItem> listener = entry.second;
        (*listener)(arguments);
    }
}

}  // namespace Zarn
