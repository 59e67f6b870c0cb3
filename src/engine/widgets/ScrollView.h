#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"

namespace Engine {

/// Moves `content` within its parent, the viewport, by drag, flick and wheel. The viewport clips.
class ScrollView : public Image, public DragHandler, public WheelHandler {
public:
    ScrollView() { hit = true; }

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Off: the player cannot scroll, but code can.
    bool interactable = true;
    /// Optional: stretched over the visible part of its parent, and hidden with that parent when everything fits.
    Ref<Object> thumb;
    /// Comes to rest on a whole row, so that a list of equal rows that fills the viewport exactly shows no cut one.
    bool snap = false;
    /// Optional: shown while rows lie beyond the start of the viewport, and beyond its end.
    Ref<Object> cueBefore;
    Ref<Object> cueAfter;
    /// Units a second.
    Vec2 velocity;
    /// The content has moved, for whatever reason; gives the normalised position.
    Signal<Vec2> onValueChanged;

    Ref<Object> Viewport() const { return content->Parent(); }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    void StopMovement();
    /// Scroll one row towards the start or the end, as a notch of the wheel does.
    void ShowEarlier() { ScrollRows(-1); }
    void ShowLater() { ScrollRows(1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnCreated() override;
    void OnHidden() override;
    void OnLateStep() override;

    /// How far the content is scrolled from its top left corner, and how far it can be.
    Vec2 Scrolled() const;
    Vec2 Range() const;
    Vec2 Clamped(Vec2 scrolled) const;
    void ScrollTo(Vec2 scrolled);
    void Coast();
    /// The largest step between the active children along the axis of scrolling: a row of a list or a grid.
    float RowPitch() const;
    float WheelStepLength() const;
    void ShowThumb();
    void ShowCues();
    void ScrollRows(float rows);
    /// Along the axis of scrolling.
    float Along(Vec2 vector) const { return vertical ? vector.y : vector.x; }

    bool dragging = false;
    Vec2 dragStart;
    Vec2 wheelLeft;
    Vec2 lastPosition;
};

}  // namespace Engine
