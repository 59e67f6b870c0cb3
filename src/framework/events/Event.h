#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace Zarn {

class EventBase;

/// An owner of listeners: it remembers what was added on its behalf, so that it can take all of it away again.
class IListenerManager {
public:
    virtual ~IListenerManager() = default;
    virtual bool CheckExists(const EventBase& event) const = 0;
    virtual void OnAddListener(uint32_t seq, const EventBase& event) = 0;
};

/// The listener table under every event. A copy is the same event: it shares the table, keeps it alive and compares
/// equal, which is how an owner records an event that may be dropped before it.
class EventBase {
public:
    static constexpr uint32_t InitialSeq = 1999;

    explicit EventBase(uint32_t lastSeq = InitialSeq);
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;

    /// An unknown number does nothing.
    void RemoveListener(uint32_t seq);

    bool operator==(const EventBase&) const = default;

protected:
    /// A listener, given the address of the packed arguments.
    using ActionItem = std::function<void(const void* arguments)>;

    void AddOwnedListener(IListenerManager* manager, ActionItem listener, bool check);
    void InternalInvoke(const void* arguments) const;

private:
    struct Table;

    uint32_t InternalAddListener(ActionItem listener);

    std::shared_ptr<Table> table;
};

template <class... Args>
using Action = std::function<void(const Args&...)>;

/// A typed event. Listeners are called in place order; one that throws ends the raise, and so, with an error, does one
/// that adds or removes a listener of this event.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::EventBase;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Without a manager the listener stays for good. With `check`, it is dropped if the manager has listened before.
    void AddListener(IListenerManager* manager, Action<Args...> listener, bool check = false) {
        auto unpack = [listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const Packed*>(arguments));
        };
        AddOwnedListener(manager, std::move(unpack), check);
    }

    /// For a member function of the owner: `event.AddListener(this, &Screen::OnResult)`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method, bool check = false) {
        AddListener(
            owner, [owner, method](const Args&... args) { (owner->*method)(args...); }, check);
    }

    void Invoke(const Args&... args) const {
        const Packed arguments(args...);
        InternalInvoke(&arguments);
    }

private:
    using Packed = std::tuple<const Args&...>;
};

}  // namespace Zarn
