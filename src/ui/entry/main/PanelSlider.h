#pragma once

#include "ui/toolkit/EngineNames.h"

/// The stack of panels within a feature screen, and the sideways slide between them.
class PanelSlider {
public:
    /// Starts to slide `to` in from the right and `from` out to the left. Either may be none.
    void Push(const Ref<Object>& from, const Ref<Object>& to);
    /// Starts to slide the last pair back.
    void Pop();
    /// Forgets the pairs, and any slide under way.
    void Clear() { *this = {}; }
    bool IsEmpty() const { return PanelStack.empty(); }

    /// Moves a slide of that length on, and answers whether this ended it.
    bool Step(float seconds);

private:
    struct Pair {
        Ref<Object> from;
        Ref<Object> to;
    };

    void Begin(bool back);
    void Place(float share) const;
    void Finish();

    std::vector<Pair> PanelStack;
    /// 0 while nothing slides.
    double SwitchPanelStartTime = 0;
    /// True on the way back.
    bool SwitchPanelDirection = false;
};
