#include "framework/events/ListenerOwner.h"

#include <algorithm>

namespace Zarn {

ListenerOwner::~ListenerOwner() {
    TearDownListeners();
}

bool ListenerOwner::CheckExists(const EventBase& event) const {
    return std::ranges::any_of(Seqs, [&](const auto& entry) { return entry.second == event; });
}

void ListenerOwner::OnAddListener(uint32_t seq, const EventBase& event) {
    Seqs.emplace_back(seq, event);
}

void ListenerOwner::ClearAllListener() {
    for (auto& [seq, event] : Seqs) {
        event.RemoveListener(seq);
    }
}

void ListenerOwner::TearDownListeners() {
    ClearAllListener();
    lifetime.reset();
}

}  // namespace Zarn
