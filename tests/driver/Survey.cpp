/*
 * Works out from the scene what a player could read and where a tap would get through. Texts and
 * Controls each take a Snapshot, which walks the canvas once in drawing order and notes the
 * objects, the areas that take hits and the pictures that hide others. A text is then tested
 * against the pictures drawn after it, and a control by trying points until one reaches it. Find
 * and Tree walk the object tree instead, inactive objects included. A snapshot keeps plain
 * pointers, so it must not be used after the scene changes.
 */
#include "driver/Survey.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/drawing/Canvas.h"

namespace Survey {
namespace {

using namespace Engine;

/// Where a control is tried, in fractions of its visible part: the middle first.
constexpr float Probes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
/// A picture that takes the pointer and is drawn at least this opaque hides what lies under it: a panel, or the veil
/// behind a window, which the player neither reads through nor reaches through.
constexpr float HidingAlpha = 0.5f;

// An object with the state it was drawn in, valid for as long as the object lives.
struct Placed {
    Object* object;
    DrawState state;

    Rect Bounds() const { return state.transform.Bounds(state.rect); }
    bool Contains(Vec2 point) const {
        // The bounds are upright, so a turned object does not fill them: a square of side 10
        // turned by 45 degrees has bounds about 14 wide, with corners that are not on it. The last
        // test takes the point back into the object's own space to rule those out.
        return state.clip.Contains(point) && Bounds().Contains(point) &&
               state.rect.Contains(state.transform.Inverse() * point);
    }
};

// Canvas y grows upwards and the driver's grows downwards. If CanvasRect ran from -500, -300 to
// 500, 300, the canvas point 0, 0 would become 500, 300, and the top left corner 0, 0.
Vec2 FromCanvas(Vec2 point) {
    return {point.x - CanvasRect.min.x, CanvasRect.max.y - point.y};
}

bool EndsWithNames(const Object& object, std::string_view pathEnd) {
    if (pathEnd.empty()) {
        return true;
    }
    // The name test is cheap and spares most objects the building of their path. The added slashes
    // make whole names match: "Row/Go" finds "List/Row/Go" but not "List/BigRow/Go".
    return pathEnd.ends_with(object.name) && ("/" + object.Path()).ends_with("/" + std::string(pathEnd));
}

// An object counts as within itself. The climb ends on null once it has passed the root, which
// gives false.
bool IsWithin(Ref<Object> object, const Object& ancestor) {
    while (object && object.Pointer() != &ancestor) {
        object = object->Parent();
    }
    return static_cast<bool>(object);
}

/// The part of a text that its clip leaves; empty when the object shows no text. A text may have no size of its own,
/// and hang on a point.
Rect TextArea(const Placed& placed) {
    const Ref<Text> label = placed.object->Get<Text>();
    const Vec2 scale = placed.state.transform.Scale();
    if (!label || !label->Shown() || label->PlainText().empty() || label->color.a * placed.state.tint.a <= 0 ||
        scale.x * scale.y == 0) {
        return {};
    }
    const Rect bounds = placed.Bounds();
    // The extra unit gives a text without size an area of 1 by 1, which would otherwise be empty
    // and pass for unseen.
    return Rect{bounds.min, bounds.max + Vec2{1, 1}}.Intersection(placed.state.clip);
}

// Both alphas count: a picture of 0.8 under a tint of 0.5 comes to 0.4 and hides nothing.
bool Hides(const Placed& placed) {
    const Ref<Image> picture = placed.object->Get<Image>();
    return picture && picture->Shown() && picture->hit && (picture->sprite || picture->solid) &&
           picture->color.a * placed.state.tint.a >= HidingAlpha;
}

/// Empty for an object that takes no click now.
std::string KindOf(const Object& object) {
    // Engine:: is needed, as Survey has a Control of its own.
    if (const auto control = object.Get<Engine::Control>(); control && !control->interactable) {
        return {};
    }
    for (const auto& owned : object.OwnedBehaviours()) {
        Behaviour* behaviour = owned.get();
        if (!behaviour->Shown() || !dynamic_cast<ClickHandler*>(behaviour)) {
            continue;
        }
        // The first shown behaviour that handles clicks decides the kind; one of no listed type is
        // an "area".
        return dynamic_cast<Button*>(behaviour)       ? "button"
               : dynamic_cast<Toggle*>(behaviour)     ? "toggle"
               : dynamic_cast<InputField*>(behaviour) ? "input"
               : dynamic_cast<Slider*>(behaviour)     ? "slider"
               : dynamic_cast<Dropdown*>(behaviour)   ? "dropdown"
                                                      : "area";
    }
    return {};
}

/// The active objects of one moment, back to front.
class Snapshot {
public:
    Snapshot() {
        Canvas::VisitInOrder([this](Object& object, const DrawState& state) {
            objects.push_back({&object, state});
            if (std::ranges::any_of(object.OwnedBehaviours(),
                                    [](const auto& each) { return each->Shown() && each->TakesHits(); })) {
                hitAreas.push_back(objects.back());
            }
            if (Hides(objects.back())) {
                // Kept as a place in `objects`, so that comparing two places tells which was drawn
                // later.
                hiders.push_back(objects.size() - 1);
            }
        });
    }

    /// The text that the object at that place in `objects` shows where nothing drawn after it hides it; else empty.
    std::string TextSeen(size_t index) const {
        const Rect area = TextArea(objects[index]);
        if (area.Empty()) {
            return {};
        }
        const Vec2 middle = area.Centre();
        // The middle alone is tested, so a text covered just at its edge still counts as seen. A
        // picture on the text's own object or on an ancestor does not hide it.
        const bool hidden = std::ranges::any_of(hiders, [&](size_t hider) {
            return hider > index && objects[hider].Contains(middle) &&
                   !IsWithin(objects[index].object, *objects[hider].object);
        });
        return hidden ? "" : objects[index].object->Get<Text>()->PlainText();
    }

    // A point at which a tap would click this control, or none if every probe is covered. Areas on
    // its descendants are tried too, since a click on a child may go to the control.
    std::optional<Vec2> PointThatReaches(Object& control) const {
        for (const Placed& area : hitAreas) {
            const Rect visible = area.Bounds().Intersection(area.state.clip);
            if (visible.Empty() || !IsWithin(area.object, control)) {
                continue;
            }
            for (const float y : Probes) {
                for (const float x : Probes) {
                    const Vec2 exact = visible.At({x, y});
                    // Rounding comes before the tests, so the point returned is exactly the one
                    // that passed them.
                    const Vec2 point{std::round(exact.x), std::round(exact.y)};
                    // The engine has the last word, as the click may go to another object than the
                    // one hit.
                    if (Topmost(point) == area.object && Input::ClickTarget(point).Pointer() == &control) {
                        return point;
                    }
                }
            }
        }
        return {};
    }

    std::string TextsWithin(const Object& control) const {
        std::string joined;
        for (size_t index = 0; index < objects.size(); ++index) {
            if (const std::string text = IsWithin(objects[index].object, control) ? TextSeen(index) : "";
                !text.empty()) {
                joined += (joined.empty() ? "" : " ") + text;
            }
        }
        return joined;
    }

    std::vector<Placed> objects;

private:
    /// Spares most points the engine's own hit test, which walks the whole scene.
    const Object* Topmost(Vec2 point) const {
        // The areas are stored back to front, so the first match from the end is the one on top.
        const auto top = std::find_if(hitAreas.rbegin(), hitAreas.rend(),
                                      [point](const Placed& area) { return area.Contains(point); });
        return top == hitAreas.rend() ? nullptr : top->object;
    }

    std::vector<Placed> hitAreas;
    /// Places in `objects`.
    std::vector<size_t> hiders;
};

// Depth first, each object before its children; `root` itself is not tested. With `activeOnly`, an
// inactive object is skipped with everything below it.
Ref<Object> FindBelow(const Object& root, std::string_view pathEnd, bool activeOnly) {
    for (const auto& child : root.OwnedChildren()) {
        if (activeOnly && !child->ActiveSelf()) {
            continue;
        }
        if (Ref<Object> found = EndsWithNames(*child, pathEnd) ? child.get() : FindBelow(*child, pathEnd, activeOnly)) {
            return found;
        }
    }
    return {};
}

std::string Describe(const Object& object) {
    const Rect rect = object.WorldRect();
    const Vec2 centre = FromCanvas(rect.Centre());
    std::string line =
        fmt::format("{} @{:.0f},{:.0f} {:.0f}x{:.0f}", object.name, centre.x, centre.y, rect.Size().x, rect.Size().y);
    for (const auto& owned : object.OwnedBehaviours()) {
        const Behaviour& behaviour = *owned;
        const BehaviourType* type = BehaviourType::Of(typeid(behaviour));
        // A behaviour without a registered type is still listed, as "?".
        line += " " + (type ? type->name : "?");
    }
    if (const Ref<Text> label = object.Get<Text>()) {
        line += " '" + label->PlainText() + "'";
    }
    // The mark tells of the object's own switch: an active child of a hidden parent does not carry
    // it.
    return object.ActiveSelf() ? line : line + " (hidden)";
}

void AddLines(const Object& object, const std::string& indent, std::vector<std::string>& lines) {
    lines.push_back(indent + Describe(object));
    for (const auto& child : object.OwnedChildren()) {
        AddLines(*child, indent + "  ", lines);
    }
}

}  // namespace

std::vector<VisibleText> Texts() {
    const Snapshot snapshot;
    std::vector<VisibleText> texts;
    for (size_t index = 0; index < snapshot.objects.size(); ++index) {
        if (std::string text = snapshot.TextSeen(index); !text.empty()) {
            texts.push_back({snapshot.objects[index].object->Path(), std::move(text)});
        }
    }
    return texts;
}

std::vector<Control> Controls(std::string_view pathEnd) {
    const Snapshot snapshot;
    std::vector<Control> controls;
    for (const Placed& placed : snapshot.objects) {
        Object& object = *placed.object;
        const std::string kind = EndsWithNames(object, pathEnd) ? KindOf(object) : "";
        // A control that no probe reaches is left out, just like an object that takes no click.
        if (const auto point = kind.empty() ? std::nullopt : snapshot.PointThatReaches(object)) {
            controls.push_back({object.Path(), kind, snapshot.TextsWithin(object), FromCanvas(*point)});
        }
    }
    return controls;
}

// The whole tree is searched for an active match first, so an active object wins over an inactive
// one that comes earlier.
Ref<Object> Find(std::string_view pathEnd) {
    const Ref<Object> active = FindBelow(*World::Root(), pathEnd, true);
    return active ? active : FindBelow(*World::Root(), pathEnd, false);
}

std::vector<std::string> Tree(const Object& root) {
    std::vector<std::string> lines;
    AddLines(root, "", lines);
    return lines;
}

// The inverse of FromCanvas.
Vec2 ToCanvas(Vec2 position) {
    return {position.x + CanvasRect.min.x, CanvasRect.max.y - position.y};
}

}  // namespace Survey
