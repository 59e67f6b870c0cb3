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
    /// The object and all below it, hidden or not, as they would be drawn if they were shown, opaque and unclipped.
    static DrawList DrawAhead(Object& top);
    /// Has the back end make ready the pictures of `DrawAhead`, for a subtree that is about to be shown.
    static void Prefetch(Object& top);
    /// Prefetches `top` as it is drawn ahead now, and keeps that art ready until `top` is shown or destroyed: for a
    /// screen made long before it shows, whose art would otherwise be let go of as art that no frame draws. Holding
    /// the same object again adds its new pose, so that an animation rehearsed pose by pose keeps every size.
    static void Hold(Object& top);
    /// All that is held for objects not yet shown, for the back end to keep ready with each frame that it draws.
    /// Forgets the objects that have been shown or destroyed since.
    static const DrawList& Held();
    /// Calls `visit` for every active object, back to front, with its place on the canvas.
    static void VisitInOrder(const std::function<void(Object&, const DrawState&)>& visit);

    /// Leaves out what cannot be seen.
    void Add(decltype(DrawItem::what) what, const DrawState& state);

private:
    /// The scene, or only what is below `top`, drawn ahead.
    static DrawList Draw(Object* top);

    DrawList items;
};

}  // namespace Engine
