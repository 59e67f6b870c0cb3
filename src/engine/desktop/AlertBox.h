#pragma once

#include <string>
#include <vector>

#include "engine/drawing/DrawList.h"

namespace Engine::Desktop {

class Bitmap;

/// The box that tells the player why the game cannot go on: a sentence in the game's language, the detail below it, and
/// a button to close it. It grows to hold its texts, in pixels of the box.
class AlertBox {
public:
    struct Text {
        Vec2 corner;
        TextBlock block;
    };

    /// Leaves the sentence out, and labels the button in English, where no font has the sentence's characters.
    AlertBox(const std::string& sentence, const std::string& detail);

    Vec2 Size() const { return size; }
    const Rect& Button() const { return button; }
    /// From the top down, with the button's label last.
    const std::vector<Text>& Texts() const { return texts; }
    Bitmap Paint() const;

private:
    /// Wraps the block within the box, from `top` down; returns where it ends.
    float Add(TextBlock block, float top);

    std::vector<Text> texts;
    Rect button;
    Vec2 size;
};

}  // namespace Engine::Desktop
