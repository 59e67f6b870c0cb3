#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drawing/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

/// The texts in sight that a player would squint at: drawn below the smallest size of the look, or cut off where they
/// wrap in a rectangle too low for them. One line for each, with its path.
namespace Legibility {

/// Canvas units; the look's notes are 26, and a rounding of the scale is no fault.
inline constexpr float SmallestSize = 25.5f;
/// Those of the engine's text, which shrinks by steps to fit.
inline constexpr float ShrinkStep = 2;
inline constexpr float SmallestShrunk = 12;

/// The size that the text is drawn at in its own units, after any shrinking to fit.
inline float DrawnSize(Engine::Text& label) {
    const float wanted = label.fontSize;
    const Engine::Vec2 room = label.object->Size();
    const auto overflows = [&] {
        const Engine::Vec2 size = label.PreferredSize();
        return (!label.vertical && size.x > room.x) || ((label.wrap || label.vertical) && size.y > room.y);
    };
    while (label.shrink && overflows() && label.fontSize > SmallestShrunk) {
        label.fontSize -= ShrinkStep;
    }
    const float drawn = label.fontSize;
    label.fontSize = wanted;
    return drawn;
}

inline bool IsCutOff(Engine::Text& label) {
    const Engine::Vec2 room = label.object->Size();
    return label.wrap && !label.shrink && !label.fitHeight && room.y > 0 && label.PreferredSize().y > room.y + 1;
}

inline std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    Engine::Canvas::VisitInOrder([&faults](Engine::Object& object, const Engine::DrawState& state) {
        const Engine::Ref<Engine::Text> label = object.Get<Engine::Text>();
        const float scale = state.transform.Scale().y;
        if (!label || !label->Shown() || label->text.empty() || label->color.a * state.tint.a <= 0 || scale <= 0) {
            return;
        }
        if (const float size = DrawnSize(*label) * scale; size < SmallestSize) {
            faults.push_back(fmt::format("{} \"{}\" is drawn at {:.0f}", object.Path(), label->PlainText(), size));
        }
        if (IsCutOff(*label)) {
            faults.push_back(fmt::format("{} \"{}\" is cut off", object.Path(), label->PlainText()));
        }
    });
    return faults;
}

/// A text that lies over another by more than this share of the smaller one hides it, unless an image at least this
/// opaque is drawn between them over the place where they meet.
inline constexpr float OverlapShare = 0.15f;
inline constexpr float CoveringAlpha = 0.5f;

/// Where the text is drawn on the canvas, as its widget lays it out in its rectangle.
inline Engine::Rect DrawnBox(Engine::Text& label, const Engine::DrawState& state) {
    const float wanted = label.fontSize;
    label.fontSize = DrawnSize(label);
    const Engine::Vec2 size = label.PreferredSize();
    label.fontSize = wanted;
    const Engine::Vec2 corner =
        state.rect.min +
        (state.rect.Size() - size) * Engine::Vec2{Engine::Fraction(label.align), 1 - Engine::Fraction(label.valign)};
    return state.transform.Bounds({corner, corner + size}).Intersection(state.clip);
}

inline bool Covers(const Engine::Image& image, const Engine::DrawState& state) {
    return image.Shown() && (image.sprite || image.solid) && !image.additive &&
           image.color.a * state.tint.a >= CoveringAlpha;
}

/// A place on the canvas, and when it is drawn.
struct Layer {
    Engine::Rect box;
    size_t order;
};
struct Label {
    std::string name;
    Layer layer;
};
/// The texts in sight, and the images that could hide what lies below them.
struct Drawing {
    std::vector<Label> labels;
    std::vector<Layer> covers;

    bool Hides(const Engine::Rect& place, size_t below, size_t above) const {
        return std::ranges::any_of(covers, [&](const Layer& cover) {
            return cover.order > below && cover.order < above && cover.box.Intersection(place) == place;
        });
    }
};

inline Drawing Draw() {
    Drawing drawing;
    size_t order = 0;
    Engine::Canvas::VisitInOrder([&](Engine::Object& object, const Engine::DrawState& state) {
        ++order;
        if (const Engine::Ref<Engine::Image> image = object.Get<Engine::Image>(); image && Covers(*image, state)) {
            drawing.covers.push_back({state.transform.Bounds(state.rect).Intersection(state.clip), order});
        }
        const Engine::Ref<Engine::Text> label = object.Get<Engine::Text>();
        if (!label || !label->Shown() || label->text.empty() || label->color.a * state.tint.a <= 0) {
            return;
        }
        if (const Engine::Rect box = DrawnBox(*label, state); !box.Empty()) {
            drawing.labels.push_back({fmt::format("{} \"{}\"", object.Path(), label->PlainText()), {box, order}});
        }
    });
    return drawing;
}

/// The texts in sight that lie over one another. One line for each pair, with their paths.
inline std::vector<std::string> Overlaps() {
    const Drawing drawing = Draw();
    std::vector<std::string> overlaps;
    for (auto below = drawing.labels.begin(); below != drawing.labels.end(); ++below) {
        for (auto above = below + 1; above != drawing.labels.end(); ++above) {
            const Engine::Rect shared = below->layer.box.Intersection(above->layer.box);
            const float smaller = std::min(below->layer.box.Area(), above->layer.box.Area());
            if (!shared.Empty() && shared.Area() > OverlapShare * smaller &&
                !drawing.Hides(shared, below->layer.order, above->layer.order)) {
                overlaps.push_back(fmt::format("{} lies over {}", above->name, below->name));
            }
        }
    }
    return overlaps;
}

}  // namespace Legibility
