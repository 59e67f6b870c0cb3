#include "engine/drawing/Canvas.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/services/Backend.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 1 / 255.f;
/// Takes in whatever lies off the canvas too.
constexpr float Far = 1e6f;
constexpr Rect Unclipped{{-Far, -Far}, {Far, Far}};

/// Walks the active objects back to front: in tree order, with each subtree that has a sorting order lifted out.
class Walk {
public:
    using Visit = std::function<void(Object&, const DrawState&)>;

    enum class Kind {
        /// Every active object, for a look at the tree.
        Visit,
        /// Leaves out what is faded away, and lets behaviours shade.
        Draw,
        /// Draws a subtree as though it and all of it were shown, opaque and unclipped, wherever it stands.
        Ahead,
    };

    /// A walk that draws into `layers` opens and closes layers there.
    Walk(Kind kind, Visit enter, Visit leave, Canvas* layers = nullptr)
        : kind(kind), enter(std::move(enter)), leave(std::move(leave)), layers(layers) {}

    void Run() {
        DrawState screen;
        screen.transform.origin = kind == Kind::Draw ? World::ViewOffset() : Vec2{};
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

    void RunFrom(Object& top) {
        DrawState parent;
        parent.clip = Unclipped;
        if (const Ref<Object> above = top.Parent()) {
            parent.rect = above->LocalRect();
            parent.transform = above->WorldTransform();
        }
        Descend(top, parent);
    }

    /// Whether the walk takes the object in.
    bool Takes(const Object& object) const { return kind == Kind::Ahead || object.ActiveSelf(); }
    /// Whether the behaviour draws in a walk of that kind.
    static bool Takes(Kind kind, const Behaviour& behaviour) {
        return kind == Kind::Ahead ? behaviour.Enabled() : behaviour.Shown();
    }

private:
    struct Lifted {
        Object* object;
        DrawState parent;
    };

    void Descend(Object& object, const DrawState& parent) {
        DrawState state{object.RectWithin(parent.rect), parent.transform * object.TransformWithin(parent.rect),
                        parent.tint.WithAlpha(parent.tint.a * object.alpha), parent.clip};
        if (kind != Kind::Visit && !Shade(object, state)) {
            return;
        }
        const bool opens = layers && object.layer && !layerOffset;
        if (opens) {
            OpenLayer(state);
        }
        enter(object, state);
        DrawState inside = state;
        if (object.clip && kind != Kind::Ahead) {
            inside.clip = state.clip.Intersection(state.transform.Bounds(state.rect));
        }
        for (const auto& child : object.OwnedChildren()) {
            if (!Takes(*child)) {
                continue;
            }
            if (child->sortingOrder && kind != Kind::Ahead) {
                lifted.emplace(*child->sortingOrder,
                               Lifted{child.get(), {state.rect, OnCanvas(state.transform), state.tint}});
            } else {
                Descend(*child, inside);
            }
        }
        if (leave) {
            leave(object, state);
        }
        if (opens) {
            layers->Add(EndLayer{}, state);
            layerOffset.reset();
        }
    }

    /// The object and all below it are drawn as though the object stood at the canvas's origin, and the layer is
    /// seen through what clips the object.
    void OpenLayer(DrawState& state) {
        layers->Add(BeginLayer{state.transform.origin}, state);
        layerOffset = state.transform.origin;
        state.transform.origin = {};
        state.clip = Unclipped;
    }

    /// Where a transform within the open layer, if any, puts things on the canvas.
    Transform OnCanvas(Transform transform) const {
        transform.origin += layerOffset.value_or(Vec2{});
        return transform;
    }

    /// False when nothing of the subtree can be seen.
    bool Shade(const Object& object, DrawState& state) const {
        for (const auto& behaviour : object.OwnedBehaviours()) {
            if (Takes(kind, *behaviour)) {
                behaviour->Shade(state);
            }
        }
        if (kind == Kind::Ahead) {
            state.tint.a = 1;
        }
        return state.tint.a >= FaintestAlpha;
    }

    Kind kind;
    Visit enter;
    Visit leave;
    Canvas* layers;
    std::optional<Vec2> layerOffset;
    std::multimap<int, Lifted> lifted;
};

}  // namespace

DrawList Canvas::Draw(Object* top) {
    // A scene's list is about as long as in the frame before: room made at once spares the copies of growing.
    static size_t lastLength = 0;
    Canvas canvas;
    if (!top) {
        canvas.items.reserve(lastLength);
    }
    const Walk::Kind kind = top ? Walk::Kind::Ahead : Walk::Kind::Draw;
    const auto enter = [&canvas, kind](Object& object, const DrawState& state) {
        for (const auto& behaviour : object.OwnedBehaviours()) {
            if (Walk::Takes(kind, *behaviour)) {
                if (kind == Walk::Kind::Ahead) {
                    behaviour->DrawAhead(canvas, state);
                } else {
                    behaviour->Draw(canvas, state);
                }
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
    Walk run(kind, enter, leave, top ? nullptr : &canvas);
    if (top) {
        run.RunFrom(*top);
    } else {
        run.Run();
        lastLength = canvas.items.size();
    }
    return std::move(canvas.items);
}

DrawList Canvas::DrawScene() {
    return Draw(nullptr);
}

DrawList Canvas::DrawAhead(Object& top) {
    return Draw(&top);
}

void Canvas::Prefetch(Object& top) {
    Backend::Current().Prefetch(DrawAhead(top));
}

namespace {

struct Holding {
    Ref<Object> object;
    DrawList poses;
};

struct Holdings {
    std::vector<Holding> objects;
    /// All their poses, made again when an object comes or goes.
    DrawList held;
    bool changed = false;
};

Holdings& TheHoldings() {
    static Holdings holdings;
    return holdings;
}

/// Lets go of what is held for its object when the object is shown: from then on, frames draw its art.
class HeldArt : public Behaviour {
public:
    void OnShown() override {
        Holdings& holdings = TheHoldings();
        std::erase_if(holdings.objects, [this](const Holding& holding) { return holding.object == object; });
        holdings.changed = true;
        Remove();
    }
};

}  // namespace

void Canvas::Hold(Object& top) {
    DrawList pose = DrawAhead(top);
    Backend::Current().Prefetch(pose);
    Holdings& holdings = TheHoldings();
    auto holding = std::ranges::find(holdings.objects, Ref<Object>(&top), &Holding::object);
    const bool first = holding == holdings.objects.end();
    if (first) {
        holding = holdings.objects.insert(holding, {&top, {}});
    }
    holding->poses.insert(holding->poses.end(), std::make_move_iterator(pose.begin()),
                          std::make_move_iterator(pose.end()));
    holdings.changed = true;
    if (first) {
        top.Add<HeldArt>();
    }
}

const DrawList& Canvas::Held() {
    Holdings& holdings = TheHoldings();
    holdings.changed |= std::erase_if(holdings.objects, [](const Holding& holding) {
                            return !holding.object || holding.object->ActiveInScene();
                        }) > 0;
    if (std::exchange(holdings.changed, false)) {
        holdings.held.clear();
        for (const Holding& holding : holdings.objects) {
            holdings.held.insert(holdings.held.end(), holding.poses.begin(), holding.poses.end());
        }
    }
    return holdings.held;
}

void Canvas::VisitInOrder(const std::function<void(Object&, const DrawState&)>& visit) {
    Walk(Walk::Kind::Visit, visit, {}).Run();
}

void Canvas::Add(decltype(DrawItem::what) what, const DrawState& state) {
    const bool ending = std::holds_alternative<EndMask>(what) || std::holds_alternative<EndLayer>(what);
    const bool beginning = std::holds_alternative<BeginMask>(what) || std::holds_alternative<BeginLayer>(what);
    // Pairs nest: an end that follows its beginning leaves nothing between them.
    if (ending && !items.empty() &&
        (std::holds_alternative<BeginMask>(items.back().what) ||
         std::holds_alternative<BeginLayer>(items.back().what))) {
        items.pop_back();
        return;
    }
    const bool unseen = state.tint.a < FaintestAlpha || state.rect.Empty() ||
                        state.transform.Bounds(state.rect).Intersection(state.clip).Empty();
    if (!unseen || ending || beginning) {
        items.emplace_back(std::move(what), state.rect, state.transform, state.tint, state.clip);
    }
}

}  // namespace Engine
