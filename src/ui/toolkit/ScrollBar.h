#pragma once

#include "ui/toolkit/EngineNames.h"

/// Lets the player drag the thumb of an upright scroll view, or press its track to jump there.
class ScrollBar : public Image, public ClickHandler, public DragHandler {
public:
    ScrollBar() { hit = true; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

    Ref<ScrollView> view;

private:
    /// From the thumb's centre to where it is held.
    float grip = 0;
};
