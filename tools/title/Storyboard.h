#pragma once

#include <cairo.h>

#include <filesystem>
#include <pugixml.hpp>
#include <vector>

#include "title/Owned.h"
#include "title/Track.h"

namespace Title {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Layers of SVG, each drawn once and then moved, turned, scaled and faded over a stage of 1920 × 1080.
/// docs/art.md describes the file.
class Storyboard {
public:
    /// `scenery` is the folder whose symbols and pictures the layers use. Throws on a faulty file.
    Storyboard(const std::filesystem::path& file, const std::filesystem::path& scenery);

    int Width() const { return width; }
    int Height() const { return height; }
    double Seconds() const { return duration; }
    Surface Frame(double seconds) const;

private:
    struct Layer {
        /// The part of the layer's own plane that `picture` shows.
        cairo_rectangle_t box;
        Surface picture;
        Track x;
        Track y;
        Track angle;
        Track scale;
        Track opacity;
    };

    Layer ReadLayer(pugi::xml_node node, const std::filesystem::path& scenery) const;
    void Paint(cairo_t* context, const Layer& layer, double seconds) const;

    int width = 0;
    int height = 0;
    double pixelsPerUnit = 1;
    double duration = 0;
    std::vector<Layer> layers;
};

}  // namespace Title
