#include "engine/widgets/Button.h"

#include "engine/drawing/Canvas.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.84f, 0.84f, 0.84f, 1};
constexpr float PressedScale = 0.97f;
constexpr float HoverScale = 1.03f;
/// A control wider or higher than this is a backdrop or a row, which would look odd changing its size.
constexpr float LargestScaled = 480;

}  // namespace

void Control::Shade(DrawState& state) const {
    if (!interactable) {
        state.tint = hit ? state.tint * disabledColor : state.tint;
        return;
    }
    if (!feedback || (!pressed && !hovered)) {
        return;
    }
    if (pressed) {
        state.tint = state.tint * PressedTint;
    }
    if (std::max(state.rect.Size().x, state.rect.Size().y) <= LargestScaled) {
        const float factor = pressed ? PressedScale : HoverScale;
        state.transform = state.transform * Transform::Of(state.rect.Centre() * (1 - factor), {factor, factor});
    }
}

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable) {
        OnActivated();
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Control, Engine::Image, interactable, feedback, disabledColor);
TEMPLATE_BEHAVIOUR(Engine::Button, Engine::Control, onClick);
