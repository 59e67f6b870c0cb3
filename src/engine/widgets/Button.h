#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"

namespace Engine {

/// An image that the player can press. It takes hits with or without a sprite, and swallows them when not interactable.
class Control : public Image, public ClickHandler {
public:
    Control() { hit = true; }

    bool interactable = true;
    /// Swells under the pointer and gives way when pressed, with everything on it.
    bool feedback = true;
    /// Multiplies the control and everything on it while it is not interactable.
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};

    void Shade(DrawState& state) const override;
    void OnPointerClick(const PointerEvent&) final;
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }
    void OnHover(bool inside) override { hovered = inside; }

protected:
    virtual void OnActivated() = 0;
    void OnHidden() override { pressed = hovered = false; }

private:
    bool pressed = false;
    bool hovered = false;
};

class Button : public Control {
public:
    /// Assign another button's to share its handlers, present and future.
    Signal<> onClick;

private:
    void OnActivated() override { onClick(); }
};

}  // namespace Engine
