#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/drawing/Canvas.h"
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

}  // namespace Legibility
