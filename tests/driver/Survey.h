#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

/// What a player could see and reach in the scene as it stands. Positions are canvas units from the top left corner.
namespace Survey {

struct VisibleText {
    std::string path;
    std::string text;
};

struct Control {
    std::string path;
    std::string kind;
    /// The visible texts on it, joined by spaces.
    std::string text;
    /// Where a tap reaches it.
    Engine::Vec2 position;
};

std::vector<VisibleText> Texts();
/// In drawing order; only those whose path ends in the names of `pathEnd`, if that is given.
std::vector<Control> Controls(std::string_view pathEnd = {});
/// The first object, active or not, whose path ends in the names of `pathEnd`, an active one for choice; or none.
Engine::Ref<Engine::Object> Find(std::string_view pathEnd);
/// One indented line for each object from `root` down: its name, place, size, behaviours and text.
std::vector<std::string> Tree(const Engine::Object& root);

Engine::Vec2 ToCanvas(Engine::Vec2 position);

}  // namespace Survey
