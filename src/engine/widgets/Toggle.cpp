/*
 * Switches a toggle and its group's others so that turning one on turns the rest off, updates the
 * shown objects, and only then tells its own handlers.
 */
#include "engine/widgets/Toggle.h"

#include "engine/templates/Registry.h"

namespace Engine {

void Toggle::SetOn(bool on, Notify notify) {
    if (std::exchange(isOn, on) == on) {
        return;
    }
    ShowState();
    if (on && group) {
        // The others are switched with false, which skips this branch, so the calls go no deeper;
        // their handlers run before this toggle's own.
        for (const Ref<Toggle>& other : group->object->GetAllBelow<Toggle>(true)) {
            if (other.Pointer() != this && other->group == group) {
                other->SetOn(false, notify);
            }
        }
    }
    if (notify == Notify::Yes) {
        onValueChanged(on);
    }
}

void Toggle::OnActivated() {
    if (!isOn || !group || group->allowSwitchOff) {
        SetOn(!isOn);
    }
}

void Toggle::ShowState() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::ToggleGroup, Engine::Behaviour, allowSwitchOff);
TEMPLATE_BEHAVIOUR(Engine::Toggle, Engine::Control, whenOn, whenOff, group, onValueChanged, isOn);
