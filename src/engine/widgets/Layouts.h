#pragma once

#include "engine/core/Behaviour.h"
#include "engine/drawing/DrawList.h"

namespace Engine {

/// Places its object's active children, every frame, before end-of-frame waits resume.
class Layout : public Behaviour {
public:
    Insets padding;
    /// Where the block of children stands in the rectangle.
    Align align = Align::Start;
    Align valign = Align::Start;
    /// Gives the object the width or the height of the block.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places the children now.
    virtual void Arrange() = 0;

protected:
    std::vector<Object*> ActiveChildren() const;
    /// Fits the object, within its parent's rectangle, to a block of that size, and returns the block's top left
    /// corner from the object's.
    Vec2 PlaceBlock(Vec2 size, const Rect& parentRect);
    static void PlaceChild(Object& child, Vec2 topLeft, Vec2 size);
    void ArrangeInLine(float Vec2::*axis, float spacing);

private:
    void OnLayout() override { Arrange(); }
};

/// Equal cells, in rows from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0: as many as fit.
    int columns = 0;
    /// Above 0: fills columns of that many cells instead, from the left.
    int rows = 0;

    void Arrange() override;
};

/// A column of children, each at its own size.
class VerticalLayout : public Layout {
public:
    float spacing = 0;

    void Arrange() override;
};

/// A row of children, each at its own size.
class HorizontalLayout : public Layout {
public:
    float spacing = 0;

    void Arrange() override;
};

}  // namespace Engine
