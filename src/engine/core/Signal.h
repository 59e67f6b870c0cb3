#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {

/// A call that a template has bound: a handler of a behaviour, with the argument written in the template.
struct Binding {
    Ref<Behaviour> target;
    /// `sent` is the signal's value as text, for a handler that takes one and was given none.
    std::function<void(Behaviour& target, const std::string& sent)> call;
};

/// A widget's list of handlers. Copies of a signal share one list, and each dispatch works from a snapshot.
template <class... Args>
class Signal {
public:
    /// The handler, a callable or a method of `owner`, is dropped when `owner` is destroyed.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(owner, [owner, handler](Args... args) { (owner->*handler)(args...); });
        } else {
            list->handlers.push_back({owner, std::move(handler)});
        }
    }
    /// Removes the handlers added in code, all or one owner's; the template's bindings stay.
    void Clear() { list->handlers.clear(); }
    void Clear(Behaviour* owner) {
        std::erase_if(list->handlers, [owner](const Entry& entry) { return entry.owner.Pointer() == owner; });
    }

    void operator()(Args... args) const {
        std::erase_if(list->handlers, [](const Entry& entry) { return !entry.owner; });
        const List snapshot = *list;
        const std::string sent = (std::string() + ... + AsText(args));
        for (const Binding& binding : snapshot.bindings) {
            if (binding.target) {
                RunGuarded(binding.target->object, [&] { binding.call(*binding.target, sent); });
            }
        }
        for (const Entry& entry : snapshot.handlers) {
            RunGuarded(entry.owner->object, [&] { entry.handler(args...); });
        }
    }

    std::vector<Binding>& Bindings() const { return list->bindings; }

private:
    struct Entry {
        Ref<Behaviour> owner;
        std::function<void(Args...)> handler;
    };
    struct List {
        std::vector<Binding> bindings;
        std::vector<Entry> handlers;
    };

    template <class T>
    static std::string AsText(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return std::to_string(value.x) + " " + std::to_string(value.y);
        } else {
            return value;
        }
    }

    std::shared_ptr<List> list = std::make_shared<List>();
};

}  // namespace Engine
