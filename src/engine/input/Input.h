#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class InputField;

/// Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    /// Since the last drag step.
    Vec2 delta;
    Vec2 pressPosition;
    int pointerId = 0;
};

// A behaviour takes pointer events by deriving from these too. An event goes from the graphic that was hit up to
// the first object with a handler of its kind, and there to all of them.

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press has ended: released, or turned into a drag.
    virtual void OnPointerUp() {}
    virtual void OnHover(bool /*inside*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Positive notches are away from the player.
    virtual void OnWheel(float notches) = 0;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

namespace Input {

// What the back end and the driver report, between frames.
void MovePointer(Vec2 position);
void Press(Vec2 position);
void Release(Vec2 position);
void Wheel(float notches);
/// Typed or pasted.
void TypeText(std::string_view text);
/// The input method's unfinished text, with its caret after that many characters of it (by default at its end).
void Compose(std::string_view text, size_t caret = std::string_view::npos);
void PressKey(Key key);

Vec2 PointerPosition();
bool PointerHeld();
bool PressedThisFrame();

/// The topmost object that takes hits at that point, or none.
Ref<Object> HitTest(Vec2 position);
/// The object whose click handlers a tap at that point would reach, or none.
Ref<Object> ClickTarget(Vec2 position);

Ref<InputField> Focused();
void Focus(Ref<InputField> field);

// For the frame loop.
void BeginFrame();
void EndFrame();
void Reset();

}  // namespace Input
}  // namespace Engine
