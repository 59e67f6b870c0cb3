#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/events/Event.h"

namespace Zarn {

/// The usual owner of listeners, to derive from or to hold. Its listeners go when it does; a copy starts with none.
class ListenerOwner : public IListenerManager {
public:
    ListenerOwner() = default;
    ListenerOwner(const ListenerOwner&) {}
    // Assigning takes none of the listeners, so assigning to itself has nothing to lose.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    ListenerOwner& operator=(const ListenerOwner&) { return *this; }
    ~ListenerOwner() override;

    /// Stays true for an event whose listeners `ClearAllListener` has removed.
    bool CheckExists(const EventBase& event) const override;
    void OnAddListener(uint32_t seq, const EventBase& event) override;
    void ClearAllListener();

    /// Expires when the owner is torn down. A web call holds it, and drops its callback once it has expired.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }
    /// What destruction does, for an owner whose end comes before it: clears the listeners and ends `Lifetime`.
    void TearDownListeners();

private:
    std::vector<std::pair<uint32_t, EventBase>> Seqs;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

}  // namespace Zarn
