#pragma once

#include "engine/widgets/Button.h"

namespace Engine {

/// Whether setting a widget's value calls its handlers.
enum class Notify { No, Yes };

/// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    /// Lets a click switch the last one off.
    bool allowSwitchOff = false;
};

class Toggle : public Control {
public:
    /// Objects that are shown only while the toggle is on, and only while it is off.
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    /// On an ancestor of all its toggles.
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on, Notify notify = Notify::Yes);

private:
    friend TemplateAccess<Toggle>;

    void OnShown() override { ShowState(); }
    void OnActivated() override;
    void ShowState();

    bool isOn = false;
};

}  // namespace Engine
