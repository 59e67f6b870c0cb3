#pragma once

#include <fmt/core.h>

#include "framework/events/ListenerOwner.h"
#include "ui/toolkit/EngineNames.h"

/// What a screen runs when something has ended; may be empty.
using Callback = std::function<void()>;

/// Base of the screens. It owns the listeners that it adds to the client's events: they stay while it is hidden, and
/// go when it is destroyed.
class ZarnBehaviour : public Behaviour, public Zarn::ListenerOwner {
protected:
    void OnDestroyed() override { TearDownListeners(); }

    /// Shows a text or a number in the label at that path.
    template <class Value>
    void SetText(std::string_view path, const Value& value) const {
        At<Text>(path)->text = fmt::format("{}", value);
    }
};
