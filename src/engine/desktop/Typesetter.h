#pragma once

#include <cairo.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/desktop/Handle.h"
#include "engine/desktop/Typeface.h"
#include "engine/drawing/DrawList.h"

using PangoContext = struct _PangoContext;

namespace Engine::Desktop {

struct TextBlockHash {
    size_t operator()(const TextBlock& block) const;
};

/// Sets text in the game's typeface. It lays out in canvas units, unhinted, so lines break alike in every window.
class Typesetter {
public:
    static Typesetter& Instance();

    Vec2 Measure(const TextBlock& block);
    /// Where the lines begin, in bytes of the text.
    std::vector<size_t> LineStarts(const TextBlock& block) const;
    /// With the block's top left corner at the origin, in canvas units.
    void Paint(cairo_t* cairo, const TextBlock& block) const;
    /// See `FontsCover`.
    bool Covers(const std::string& text) const;
    /// The families of the fonts that set `text`, in order, each once for every stretch of it that it sets.
    std::vector<std::string> FamiliesOf(const std::string& text) const;

private:
    Typesetter();
    static void Release(PangoContext* context);

    Handle<PangoContext, Release> context;
    std::unordered_map<TextBlock, Vec2, TextBlockHash> measured;
};

}  // namespace Engine::Desktop
