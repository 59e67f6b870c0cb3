/*
 * Holds three separate helpers for pointer input. DragStretch moves its element directly while it
 * is dragged or zoomed, then lets Settle decide whether to glide back. DragParticle polls the
 * pointer every frame, and TeamDrop only records the state of a drag.
 */
#include "ui/toolkit/widgets/DragWidgets.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Registry.h"

using namespace Engine;

namespace {

/// The element stays strictly inside these.
constexpr Rect PanBounds{{-1400, -700}, {1200, 700}};
constexpr float NearestDepth = -700;
constexpr float FarthestDepth = 1100;

constexpr float DepthOfDoubleStep = 900;
constexpr float DepthPerNotch = 90;
constexpr float ReturnSeconds = 0.6f;
/// A pause of the wheel this long counts as lifting the fingers.
constexpr float WheelRestSeconds = 0.5f;

}  // namespace

void DragStretch::Grab() {
    StopAllSequences();
    Tween::Stop(rt);
    // Recorded once and then kept, so that a later touch in mid-glide does not become the new
    // home.
    if (!tweenPos) {
        tweenPos = Place{rt->anchoredPosition, rt->depth};
    }
}

void DragStretch::OnDrag(const PointerEvent& event) {
    Grab();
    // The picture moves faster the farther away it is: by the pointer's own step at depth 0, by
    // twice that at 900.
    const Vec2 next = rt->anchoredPosition + event.delta * (rt->depth / DepthOfDoubleStep + 1);
    if (next.x > PanBounds.min.x && next.x < PanBounds.max.x && next.y > PanBounds.min.y && next.y < PanBounds.max.y) {
        rt->anchoredPosition = next;
    }
}

void DragStretch::OnWheel(float notches) {
    Grab();
    // From depth 0, seven single notches reach -630; the eighth would give -720 and is refused.
    if (const float depth = rt->depth - notches * DepthPerNotch; depth > NearestDepth && depth < FarthestDepth) {
        rt->depth = depth;
    }
    After(WheelRestSeconds, [this] { Settle(); });
}

void DragStretch::Settle() {
    if (tweenPos && tweenPos->depth <= rt->depth) {
        Tween::MoveAnchoredTo(rt, tweenPos->position, ReturnSeconds);
        Tween::DepthTo(rt, tweenPos->depth, ReturnSeconds);
    }
}

void DragParticle::OnFrame() {
    isDraging |= Input::PressedThisFrame();
    if (isDraging) {
        rt->SetWorldPosition(Input::PointerPosition());
        if (!particle->IsPlaying()) {
            particle->Play();
        }
    }
    // Tested after the start above, so a press and release within one frame still plays the effect
    // and then ends it.
    if (isDraging && !Input::PointerHeld()) {
        isDraging = false;
        particle->StopEmitting();
    }
}

void TeamDrop::OnDrag(const PointerEvent& event) {
    IsDrop = true;
    IsRightOrLeft = event.delta.x >= 0;
}

TEMPLATE_BEHAVIOUR(DragStretch, Engine::Behaviour, rt);
TEMPLATE_BEHAVIOUR(DragParticle, Engine::Behaviour, rt, particle);
TEMPLATE_BEHAVIOUR(TeamDrop, Engine::Behaviour);
