#pragma once

#include "engine/widgets/Toggle.h"

namespace Engine {

/// A horizontal value between two limits. As a plain bar, it has `hit` off.
class Slider : public Control, public DragHandler {
public:
    Slider() { feedback = false; }

    float minValue = 0;
    float maxValue = 1;
    /// Stretched over the filled part of its parent, and placed at the value's point of its parent.
    Ref<Object> fill;
    Ref<Object> handle;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped; not-a-number counts as the minimum.
    void SetValue(float newValue, Notify notify = Notify::Yes);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    friend TemplateAccess<Slider>;

    void OnShown() override { ShowValue(); }
    void OnActivated() override {}
    void ShowValue();

    float value = 0;
};

}  // namespace Engine
