#include "engine/drawing/Canvas.h"

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 1 / 255.f;

/// Walks the active objects back to front: in tree order, with each subtree that has a sorting order lifted out.
class Walk {
public:
    using Visit = std::function<void(Object&, const DrawState&)>;

    /// A walk for drawing leaves out what is faded away, and lets behaviours shade.
    Walk(bool drawing, Visit enter, Visit leave) : drawing(drawing), enter(std::move(enter)), leave(std::move(leave)) {}

    void Run() {
        DrawState screen;
        screen.transform.origin = drawing ? World::ViewOffset() : Vec2{};
        for (const auto& child : World::Root()->OwnedChildren()) {
            if (child->ActiveSelf()) {
                lifted.emplace(child->sortingOrder.value_or(0), Lifted{child.get(), screen});
            }
        }
        while (!lifted.empty()) {
            const Lifted next = std::move(lifted.extract(lifted.begin()).mapped());
            Descend(*next.object, next.parent);
        }
    }

private:
    struct Lifted {
        Object* object;
        DrawState parent;
    };

    void Descend(Object& object, const DrawState& parent) {
        DrawState state{object.RectWithin(parent.rect), parent.transform * object.TransformWithin(parent.rect),
                        parent.tint.WithAlpha(parent.tint.a * object.alpha), parent.clip};
        if (drawing && !Shade(object, state)) {
            return;
        }
        enter(object, state);
        DrawState inside = state;
        if (object.clip) {
            inside.clip = state.clip.Intersection(state.transform.Bounds(state.rect));
        }
        for (const auto& child : object.OwnedChildren()) {
            if (child->ActiveSelf() && child->sortingOrder) {
                lifted.emplace(*child->sortingOrder, Lifted{child.get(), {state.rect, state.transform, state.tint}});
            } else if (child->ActiveSelf()) {
                Descend(*child, inside);
            }
        }
        if (leave) {
            leave(object, state);
        }
    }

    /// False when nothing of the subtree can be seen.
    static bool Shade(const Object& object, DrawState& state) {
        for (const auto& behaviour : object.OwnedBehaviours()) {
            if (behaviour->Shown()) {
                behaviour->Shade(state);
            }
        }
        return state.tint.a >= FaintestAlpha;
    }

    bool drawing;
    Visit enter;
    Visit leave;
    std::multimap<int, Lifted> lifted;
};

}  // namespace

DrawList Canvas::DrawScene() {
    Canvas canvas;
    const auto enter = [&canvas](Object& object, const DrawState& state) {
        for (const auto& behaviour : object.OwnedBehaviours()) {
            if (behaviour->Shown()) {
                behaviour->Draw(canvas, state);
            }
        }
        if (state.mask) {
            canvas.Add(BeginMask{state.mask}, state);
        }
    };
    const auto leave = [&canvas](Object&, const DrawState& state) {
        if (state.mask) {
            canvas.Add(EndMask{}, state);
        }
    };
    Walk(true, enter, leave).Run();
    return std::move(canvas.items);
}

void Canvas::VisitInOrder(const std::function<void(Object&, const DrawState&)>& visit) {
    Walk(false, visit, {}).Run();
}

void Canvas::Add(decltype(DrawItem::what) what, const DrawState& state) {
    const bool ending = std::holds_alternative<EndMask>(what);
    if (ending && !items.empty() && std::holds_alternative<BeginMask>(items.back().what)) {
        items.pop_back();
        return;
    }
    const bool unseen = state.tint.a < FaintestAlpha || state.rect.Empty() ||
                        state.transform.Bounds(state.rect).Intersection(state.clip).Empty();
    if (!unseen || ending || std::holds_alternative<BeginMask>(what)) {
        items.push_back({std::move(what), state.rect, state.transform, state.tint, state.clip});
    }
}

}  // namespace Engine
