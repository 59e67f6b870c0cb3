#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/events/Event.h"

namespace Zarn {

/// The usual owner of listeners, to derive from or to hold. Its listeners go when it does; a copy starts with none.
class ListenerOwner : public IListenerManager {
public:
    ListenerOwner() = default;
    ListenerOwner(const ListenerOwner&) {}
    ListenerOwner& operator=(const ListenerOwner&) { return *this; }
    ~ListenerOwner() override;

    /// Stays true for an event whose listeners `ClearAllListener` has removed.
    bool CheckExists(const EventBase& event) const override;
    void OnAddListener(uint32_t seq, const EventBase& event) override;
    void ClearAllListener();

private:
    std::vector<std::pair<uint32_t, EventBase>> Seqs;
};

}  // namespace Zarn
