#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/drawing/DrawList.h"

namespace Engine {

/// Where and how one object is drawn, with all that it inherits.
struct DrawState {
    Rect rect = CanvasRect;
    Transform transform;
    Color tint;
    Rect clip = CanvasRect;
    /// Set by a behaviour's `Shade` to mask the object's children.
    Sprite mask;
};

/// Collects what the widgets draw.
class Canvas {
public:
    /// The scene as it stands.
    static DrawList DrawScene();
    /// Calls `visit` for every active object, back to front, with its place on the canvas.
    static void VisitInOrder(const std::function<void(Object&, const DrawState&)>& visit);

    /// Leaves out what cannot be seen.
    void Add(decltype(DrawItem::what) what, const DrawState& state);

private:
    DrawList items;
};

}  // namespace Engine
