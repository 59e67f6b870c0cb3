#pragma once

#include "ui/toolkit/EngineNames.h"

/// Put on a control by the tutorial overlay: keeps it above the dark background until it is released or pressed.
class GuideHighlight : public Behaviour, public DragHandler, public Engine::WheelHandler {
public:
    /// Between the overlay's background and its talk boxes.
    static constexpr int SortingOrder = 250;

    void Lift();
    void Release();
    bool IsLifted() const { return lifted; }
    /// Lifted, on screen and not disabled.
    bool IsUsable() const;

    /// These end here, so that the list around the control does not scroll away with it.
    void OnDrag(const PointerEvent&) override {}
    void OnWheel(float) override {}

private:
    bool lifted = false;
    std::optional<int> ownOrder;
};
