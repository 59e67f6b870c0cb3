#pragma once

#include "ui/toolkit/EngineNames.h"

/// An image that takes taps, on itself and on what lies on it, without behaving like a button.
class TapArea : public Image, public ClickHandler {
public:
    TapArea() { hit = true; }

    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Signal<> onClick;
};
