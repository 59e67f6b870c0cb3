/*
 * Turns the pointer's height into a scroll position; a press fixes the grip and then goes through
 * the same calculation as a drag.
 */
#include "ui/toolkit/ScrollBar.h"

TEMPLATE_BEHAVIOUR(ScrollBar, Image, view);

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    const Rect thumb = view->thumb->WorldRect();
    const bool onThumb = event.position.y >= thumb.min.y && event.position.y <= thumb.max.y;
    grip = onThumb ? event.position.y - thumb.Centre().y : 0;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const Rect track = view->thumb->Parent()->WorldRect();
    const float thumbLength = view->thumb->WorldRect().Size().y;
    const float travel = track.Size().y - thumbLength;
    if (view->interactable && travel > 0) {
        // With a track from 0 to 100, a thumb of 20, no grip and the pointer at 60, this gives (60
        // - 10) / 80 = 0.625.
        view->SetVerticalPosition((event.position.y - grip - thumbLength / 2 - track.min.y) / travel);
    }
}
