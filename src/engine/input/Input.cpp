/*
 * Turns pointer, wheel and key input into calls on the behaviours of scene objects. A press finds
 * the object under it and, from there, the nearest click and drag handlers; its release ends in a
 * click or the end of a drag, or in neither. Moves are only recorded until BeginFrame, which steps
 * the drag and then the hover, while EndFrame clears the flags of the frame. Text and keys go to
 * the focused field. The functions share one state.
 */
#include "engine/input/Input.h"

#include "engine/drawing/Canvas.h"
#include "engine/widgets/InputField.h"

namespace Engine::Input {
namespace {

/// How far the pointer moves before a press becomes a drag.
constexpr float DragThreshold = 14;

// The pressed and dragged objects may differ, as with a button inside a scrolling list: both are
// kept until the pointer's movement decides between click and drag.
struct State {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 lastDragPosition;
    bool held = false;
    bool dragging = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool hoverStale = false;
    Ref<Object> pressed;
    Ref<Object> dragged;
    Ref<Object> hovered;
    Ref<InputField> focused;
};

State state;

template <class Handler>
std::vector<Behaviour*> HandlersOn(const Object& object) {
    std::vector<Behaviour*> handlers;
    for (const auto& behaviour : object.OwnedBehaviours()) {
        if (behaviour->Shown() && dynamic_cast<Handler*>(behaviour.get())) {
            handlers.push_back(behaviour.get());
        }
    }
    return handlers;
}

// Climbs from the object itself to the nearest one with a shown handler of that kind; empty if
// there is none.
template <class Handler>
Ref<Object> Bubble(Ref<Object> object) {
    while (object && HandlersOn<Handler>(*object).empty()) {
        object = object->Parent();
    }
    return object;
}

// The method's parameters and the arguments are deduced apart, so an argument may convert to the
// parameter's type.
template <class Handler, class... Parameters, class... Arguments>
void Send(const Ref<Object>& object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) {
        return;
    }
    for (Behaviour* behaviour : HandlersOn<Handler>(*object)) {
        RunGuarded(behaviour->object, [&] { (dynamic_cast<Handler*>(behaviour)->*method)(arguments...); });
    }
}

PointerEvent Event() {
    return {state.position, state.position - state.lastDragPosition, state.pressPosition};
}

// Runs once a frame, so several moves within a frame make one OnDrag. Pressed at (100, 100), a
// pointer at (110, 100) has gone 10 and nothing starts; at (120, 100) it has gone 20 and the drag
// begins, its first delta the whole 20.
void StepDrag() {
    if (!state.held || !state.dragged || state.position == state.lastDragPosition) {
        return;
    }
    if (!state.dragging) {
        if ((state.position - state.pressPosition).Length() < DragThreshold) {
            return;
        }
        state.dragging = true;
        // The click handler is let go of here, so the release of a drag cannot click it.
        Send(std::exchange(state.pressed, {}), &ClickHandler::OnPointerUp);
        Send(state.dragged, &DragHandler::OnBeginDrag, Event());
    }
    Send(state.dragged, &DragHandler::OnDrag, Event());
    state.lastDragPosition = state.position;
}

// Nothing is hovered during a drag. The new target is stored before the handlers run, and the old
// one hears of it first.
void RefreshHover() {
    const Ref<Object> target = state.dragging ? nullptr : ClickTarget(state.position);
    if (target != state.hovered) {
        Send(std::exchange(state.hovered, target), &ClickHandler::OnHover, false);
        Send(target, &ClickHandler::OnHover, true);
    }
}

template <class Argument>
void SendToFocused(void (InputField::*method)(Argument), Argument argument) {
    if (const Ref<InputField> field = state.focused) {
        RunGuarded(field->object, [&] { (*field.*method)(argument); });
    }
}

}  // namespace

void MovePointer(Vec2 position) {
    state.hoverStale |= std::exchange(state.position, position) != position;
}

void Press(Vec2 position) {
    // A second press without a release first ends the earlier one where the pointer last was.
    if (state.held) {
        Release(state.position);
    }
    const Ref<Object> hit = HitTest(position);
    state.position = state.pressPosition = state.lastDragPosition = position;
    state.held = state.pressedThisFrame = true;
    state.pressed = Bubble<ClickHandler>(hit);
    state.dragged = Bubble<DragHandler>(hit);
    // Pressing anything but the focused field's own object takes the focus away, before
    // OnPointerDown, whose handler may then set it anew.
    if (state.focused && state.focused->object != state.pressed) {
        Focus({});
    }
    Send(state.pressed, &ClickHandler::OnPointerDown, Event());
}

void Release(Vec2 position) {
    if (!state.held) {
        return;
    }
    state.position = position;
    state.held = false;
    state.releasedThisFrame = true;
    // The state is emptied before any handler is called, so one that calls back into here finds no
    // press under way.
    const Ref<Object> pressed = std::exchange(state.pressed, {});
    const Ref<Object> dragged = std::exchange(state.dragged, {});
    if (std::exchange(state.dragging, false)) {
        Send(dragged, &DragHandler::OnEndDrag, Event());
        return;
    }
    Send(pressed, &ClickHandler::OnPointerUp);
    // Tested after OnPointerUp, so what that handler changed in the scene counts. Sliding off the
    // target before the release makes no click.
    if (pressed && pressed == ClickTarget(position)) {
        Send(pressed, &ClickHandler::OnPointerClick, Event());
    }
}

void Wheel(float notches) {
    Send(Bubble<WheelHandler>(HitTest(state.position)), &WheelHandler::OnWheel, notches);
}

void TypeText(std::string_view text) {
    SendToFocused(&InputField::Insert, text);
}

void Compose(std::string_view text, size_t caret) {
    if (const Ref<InputField> field = state.focused) {
        RunGuarded(field->object, [&] { field->Compose(text, caret); });
    }
}

void PressKey(Key key) {
    SendToFocused(&InputField::PressKey, key);
}

Vec2 PointerPosition() {
    return state.position;
}

bool PointerHeld() {
    return state.held;
}

bool PressedThisFrame() {
    return state.pressedThisFrame;
}

// Objects are visited back to front, so the last match is the topmost. This walk does not leave
// out faded objects: a fully transparent one still takes hits. The check for empty bounds comes
// before the inverse, which a transform scaled to nothing does not have.
Ref<Object> HitTest(Vec2 position) {
    Object* topmost = nullptr;
    Canvas::VisitInOrder([&](Object& object, const DrawState& place) {
        const auto takesHits = [](const auto& behaviour) { return behaviour->Shown() && behaviour->TakesHits(); };
        if (std::ranges::any_of(object.OwnedBehaviours(), takesHits) && place.clip.Contains(position) &&
            !place.transform.Bounds(place.rect).Empty() && place.rect.Contains(place.transform.Inverse() * position)) {
            topmost = &object;
        }
    });
    return topmost;
}

Ref<Object> ClickTarget(Vec2 position) {
    return Bubble<ClickHandler>(HitTest(position));
}

Ref<InputField> Focused() {
    return state.focused;
}

void Focus(Ref<InputField> field) {
    if (field == state.focused) {
        return;
    }
    // The focus has already moved when the old field is told, so Focused gives the new one inside
    // both callbacks.
    if (const Ref<InputField> previous = std::exchange(state.focused, field)) {
        previous->OnFocusChanged(false);
    }
    if (field) {
        field->OnFocusChanged(true);
    }
}

void BeginFrame() {
    // The drag goes first, because one that starts now must clear the hover in the same frame.
    StepDrag();
    if (std::exchange(state.hoverStale, false)) {
        RefreshHover();
    }
}

void EndFrame() {
    // A click may have covered the control under the pointer.
    state.hoverStale |= state.releasedThisFrame && state.hovered;
    state.pressedThisFrame = state.releasedThisFrame = false;
}

// Drops the press, drag, hover and focus without telling their handlers.
void Reset() {
    state = {};
}

}  // namespace Engine::Input
