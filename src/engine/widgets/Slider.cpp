/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle;
 * presses and drags go through SetValue like calls from code.
 */
#include "engine/widgets/Slider.h"

#include "engine/templates/Registry.h"

namespace Engine {

void Slider::SetValue(float newValue, Notify notify) {
    // Written so that not-a-number fails the comparison and becomes the minimum.
    newValue = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    const bool changed = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (changed && notify == Notify::Yes) {
        onValueChanged(value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) {
        return;
    }
    const Rect track = (handle ? handle->Parent() : object)->WorldRect();
    // A pointer off the track gives a value beyond the limits, which SetValue clamps.
    SetValue(Lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() {
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = fraction;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = fraction;
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Slider, Engine::Control, minValue, maxValue, fill, handle, onValueChanged, value);
