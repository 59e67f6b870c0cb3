/*
 * Scrolls content by moving its anchoredPosition within the viewport. Drags move it directly,
 * while the wheel and ShowEarlier or ShowLater only add to wheelLeft, which Coast works off frame
 * by frame along with the velocity of a flick. Most of the arithmetic uses the scrolled distance
 * from the top left, which Scrolled measures, Clamped limits and ScrollTo turns back into a
 * position. OnLateStep runs last and drives the coasting, the thumb, the cues and the change
 * signal.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/templates/Registry.h"

namespace Engine {
namespace {

/// What is left of the speed after one frame of coasting, and the speed at which coasting ends.
constexpr float Friction = 0.94f;
// In units a second. A flick of 1000 loses 6% a frame and falls below this after about 64 frames.
constexpr float SlowestSpeed = 20;
/// A notch moves about this far, in whole rows of the list, and far enough to cross any list in this many notches.
constexpr float WheelStep = 160;
constexpr float WheelNotchesEndToEnd = 18;
/// The part of a wheel movement, or of an overshoot, that one frame covers.
constexpr float Easing = 0.25f;
/// The part of a drag past the end that the content follows.
constexpr float Stretchiness = 0.3f;
// A fraction of the thumb's parent, so that the thumb of a very long list stays visible.
constexpr float ShortestThumb = 0.08f;

}  // namespace

void ScrollView::OnCreated() {
    Viewport()->clip = true;
}

void ScrollView::OnHidden() {
    dragging = false;
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = wheelLeft = {};
}

Vec2 ScrollView::Scrolled() const {
    const Rect view = Viewport()->LocalRect();
    const Rect rect = content->TransformWithin(view).Bounds(content->RectWithin(view));
    // Both parts grow as the content moves on: x as it goes left, y as it goes up.
    return {view.min.x - rect.min.x, rect.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = content->Size() * content->scale - Viewport()->Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::Clamped(Vec2 scrolled) const {
    // Content that fits rests where its pivot puts it: centred content stays centred.
    const Vec2 range = Range();
    // Zero on an axis where the content is larger than the viewport, negative where it is smaller.
    // Content 60 high in a view of 100 with its pivot at 0.5 gives -40 and a rest of -20: its top
    // stays 20 below the viewport's.
    const Vec2 slack = content->Size() * content->scale - Viewport()->Size() - range;
    const Vec2 rest = slack * Vec2{content->pivot.x, 1 - content->pivot.y};
    return Vec2{std::clamp(scrolled.x, 0.0f, range.x), std::clamp(scrolled.y, 0.0f, range.y)} + rest;
}

void ScrollView::ScrollTo(Vec2 scrolled) {
    constexpr float Negligible = 0.01f;
    const Vec2 change = scrolled - Scrolled();
    // A disabled axis never moves, whatever the caller asks for. The x sign turns because
    // scrolling right moves the content left.
    const Vec2 step{horizontal ? -change.x : 0, vertical ? change.y : 0};
    if (step.Length() > Negligible) {
        content->anchoredPosition += step;
    }
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    // The vertical position counts from the bottom, so the top of a list is 1. Content that fits
    // reports 0 and 1, which also avoids dividing by zero.
    return {range.x > 0 ? Scrolled().x / range.x : 0, range.y > 0 ? 1 - Scrolled().y / range.y : 1};
}

void ScrollView::SetHorizontalPosition(float position) {
    // Without this, a flick or wheel movement still under way would carry the content off the new
    // position.
    StopMovement();
    ScrollTo(Clamped({position * Range().x, Scrolled().y}));
}

void ScrollView::SetVerticalPosition(float position) {
    StopMovement();
    ScrollTo(Clamped({Scrolled().x, (1 - position) * Range().y}));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = interactable;
    dragStart = Scrolled();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !interactable) {
        return;
    }
    const Transform toLocal = Viewport()->WorldTransform().Inverse();
    // Measured from the press rather than from the last event, so the damping past the end does
    // not build up. Dragged 100 too far, the content follows by 30.
    const Vec2 wanted = dragStart + (toLocal * event.position - toLocal * event.pressPosition) * Vec2{-1, 1};
    ScrollTo(Lerp(Clamped(wanted), wanted, Stretchiness));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    // With inertia on, the velocity gathered by OnLateStep during the drag stays and becomes the
    // flick.
    if (!inertia) {
        StopMovement();
    }
}

float ScrollView::RowPitch() const {
    const auto axis = vertical ? &Vec2::y : &Vec2::x;
    std::vector<float> starts;
    float largest = 0;
    for (int index = 0; index < content->ChildCount(); ++index) {
        const Ref<Object> child = content->Child(index);
        if (child->ActiveSelf()) {
            starts.push_back(child->OffsetMin().*axis);
            largest = std::max(largest, child->Size().*axis);
        }
    }
    std::ranges::sort(starts);
    // Cells of a grid that share a row differ by 0, so the largest gap is the step between rows. A
    // lone child has no gap and lends its own size; with no active child the result is 0.
    float pitch = starts.size() == 1 ? largest : 0;
    for (size_t index = 1; index < starts.size(); ++index) {
        pitch = std::max(pitch, starts[index] - starts[index - 1]);
    }
    return pitch;
}

float ScrollView::WheelStepLength() const {
    const float range = vertical ? Range().y : Range().x;
    const float row = RowPitch();
    if (row <= 0) {
        return std::max(WheelStep, range / WheelNotchesEndToEnd);
    }
    // Whole rows, so that a list that rests on a row rests on one after the notch too.
    return row * std::max({1.0f, std::round(WheelStep / row), std::ceil(range / WheelNotchesEndToEnd / row)});
}

void ScrollView::ScrollRows(float rows) {
    if (interactable && !dragging) {
        velocity = {};
        wheelLeft += (vertical ? Vec2{0, 1} : Vec2{1, 0}) * (rows * RowPitch());
    }
}

void ScrollView::OnWheel(float notches) {
    if (interactable && !dragging) {
        velocity = {};
        const float step = WheelStepLength();
        // Added to what is left, so quick notches accumulate. A positive notch scrolls towards the
        // start.
        wheelLeft -= (vertical ? Vec2{0, step} : Vec2{step, 0}) * notches;
    }
}

void ScrollView::Coast() {
    const Vec2 scrolled = Scrolled();
    // Overshoot, such as a drag leaves behind, is eased back before anything else moves. Disabled
    // axes are masked out: ScrollTo could not correct them, and this branch would be taken on
    // every frame.
    if (const Vec2 inside = Clamped(scrolled);
        ((inside - scrolled) * Vec2{1.f * horizontal, 1.f * vertical}).Length() > 1) {
        velocity = {};
        ScrollTo(Lerp(scrolled, inside, Easing));
        return;
    }
    velocity = velocity.Length() < SlowestSpeed ? Vec2{} : velocity * Friction;
    // Snapping waits until the flick and the wheel have run out, then hands the way to the nearest
    // row to the wheel easing. With rows of 100 and 130 scrolled, wheelLeft becomes -30 and the
    // first frame covers 7.5 of it.
    if (const float row = RowPitch(); snap && row > 0 && velocity == Vec2{} && wheelLeft.Length() < 1) {
        const float rest = std::clamp(std::round(Along(scrolled) / row) * row, 0.0f, Along(Range()));
        wheelLeft = (vertical ? Vec2{0, 1} : Vec2{1, 0}) * (rest - Along(scrolled));
    }
    // The last bit, under one unit, is taken whole, as quarter steps alone would never finish.
    const Vec2 wheelStep = wheelLeft.Length() < 1 ? wheelLeft : wheelLeft * Easing;
    wheelLeft -= wheelStep;
    ScrollTo(Clamped(scrolled + velocity * Vec2{-1, 1} * Time::Delta + wheelStep));
}

void ScrollView::OnLateStep() {
    if (dragging) {
        // Averaging with the previous frames evens out jerky pointer movement. This needs
        // lastPosition from the frame before, so it must come ahead of the exchange below.
        velocity = Lerp(velocity, (content->anchoredPosition - lastPosition) / Time::Delta, 0.5f);
    } else {
        Coast();
    }
    ShowThumb();
    ShowCues();
    if (std::exchange(lastPosition, content->anchoredPosition) != content->anchoredPosition) {
        onValueChanged(NormalizedPosition());
    }
}

void ScrollView::ShowThumb() {
    if (!thumb) {
        return;
    }
    const auto axis = vertical ? &Vec2::y : &Vec2::x;
    const float range = Range().*axis;
    const float view = Viewport()->Size().*axis;
    thumb->Parent()->SetActive(range > 0);
    // View plus range is the content's length once it overflows: 200 of 800 gives a thumb of 0.25,
    // which travels between 0 and 0.75.
    const float length = std::max(view / (view + range), ShortestThumb);
    thumb->anchorMin.*axis = Lerp(0, 1 - length, NormalizedPosition().*axis);
    thumb->anchorMax.*axis = thumb->anchorMin.*axis + length;
}

void ScrollView::ShowCues() {
    // Content resting within a unit of an end counts as being there, so no cue lingers.
    constexpr float Slack = 1;
    const float scrolled = Along(Scrolled());
    const float range = Along(Range());
    if (cueBefore) {
        cueBefore->SetActive(range > 0 && scrolled > Slack);
    }
    if (cueAfter) {
        cueAfter->SetActive(range > 0 && scrolled < range - Slack);
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::ScrollView, Engine::Image, content, horizontal, vertical, inertia, interactable, thumb, snap,
                   cueBefore, cueAfter, onValueChanged, ShowEarlier, ShowLater);
