/*
 * Reads a storyboard, draws each layer's SVG once into a picture at the output's resolution, and
 * composes a frame for a given time out of those pictures. Positions and boxes are in units of the
 * stage and are multiplied by `pixelsPerUnit` on the way to pixels. Frames do not depend on one
 * another, so they may be asked for in any order; only the tracks' values at the given time
 * differ.
 */
#include "title/Storyboard.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace Title {
namespace {

using Context = Owned<cairo_t, cairo_destroy>;

constexpr double StageWidth = 1920;
constexpr double StageHeight = 1080;
constexpr double Degree = std::numbers::pi / 180;

// Reads four numbers separated by spaces. SVG would also allow commas in a `viewBox`, but here
// they stop the reading and throw, as does a missing box.
cairo_rectangle_t ReadBox(pugi::xml_node layer) {
    cairo_rectangle_t box;
    std::istringstream stream(layer.attribute("box").value());
    if (!(stream >> box.x >> box.y >> box.width >> box.height)) {
        throw std::runtime_error("a layer's box is \"left top width height\"");
    }
    return box;
}

/// The layer's children as a document of their own, with the scenery's symbols in reach.
std::string SvgOf(pugi::xml_node layer) {
    std::ostringstream drawing;
    for (const pugi::xml_node child : layer.children()) {
        child.print(drawing);
    }
    // The box serves as the `viewBox`, so its top left corner falls on the picture's first pixel
    // and coordinates in the layer may be negative.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" viewBox="{}"
                stroke-linecap="round" stroke-linejoin="round">
             <xi:include href="symbols.xml"/><xi:include href="buildings.xml"/><xi:include href="things.xml"/>
             <xi:include href="light/moon.xml"/>{}</svg>)",
        layer.attribute("box").value(), drawing.str());
}

Surface Rasterise(const std::string& svg, const std::filesystem::path& folder, const RsvgRectangle& viewport) {
    // The stream reads the string's own memory without copying it, so `svg` must outlive the
    // stream.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    // No such file need exist: its path is only the base from which the includes are resolved.
    // librsvg loads only files in the base's folder or below it, so the scenery has to lie there.
    const Owned<GFile, g_object_unref> base(g_file_new_for_path((folder / "layer.svg").c_str()));
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &failure));

    // The surface is rounded up to whole pixels while the viewport keeps its fractions, so nothing
    // is cut off and the scale stays exact. A box 400 wide at a scale of 2/3 is drawn 266.67 wide
    // on 267 pixels; what is not covered stays transparent.
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(viewport.width)),
                                               static_cast<int>(std::ceil(viewport.height))));
    const Context context(cairo_create(picture.get()));
    // Loading and rendering report through the same `failure`, and a failed load skips the
    // rendering. The exception copies the message before the error is freed.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure)) {
        const Owned<GError, g_error_free> error(failure);
        throw std::runtime_error(error->message);
    }
    return picture;
}

}  // namespace

Storyboard::Storyboard(const std::filesystem::path& file, const std::filesystem::path& scenery) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(fmt::format("byte {}: {}", result.offset, result.description()));
    }
    const pugi::xml_node root = document.document_element();
    width = root.attribute("width").as_int();
    // The scale must be known before the layers are read, since `ReadLayer` draws them at it. The
    // file gives only the width: 1280 makes the scale 2/3 and the height 720.
    pixelsPerUnit = width / StageWidth;
    height = static_cast<int>(std::lround(StageHeight * pixelsPerUnit));
    duration = root.attribute("seconds").as_double();
    for (const pugi::xml_node node : root.children("layer")) {
        layers.push_back(ReadLayer(node, scenery));
    }
}

Surface Storyboard::Frame(double seconds) const {
    Surface frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    const Context context(cairo_create(frame.get()));
    // Layers are painted in the order of the file, so later ones cover earlier ones. A new surface
    // is black where none reaches.
    for (const Layer& layer : layers) {
        Paint(context.get(), layer, seconds);
    }
    // Whoever takes the frame may read its pixels directly, which cairo allows only after a flush.
    cairo_surface_flush(frame.get());
    return frame;
}

Storyboard::Layer Storyboard::ReadLayer(pugi::xml_node node, const std::filesystem::path& scenery) const {
    // A layer without these attributes stays where it was drawn, unturned, at full size and
    // opaque.
    const auto track = [node](const char* name, const char* fallback) {
        return Track(node.attribute(name).as_string(fallback));
    };
    const cairo_rectangle_t box = ReadBox(node);
    return {.box = box,
            .picture = Rasterise(SvgOf(node), scenery, {0, 0, box.width * pixelsPerUnit, box.height * pixelsPerUnit}),
            .x = track("x", "0"),
            .y = track("y", "0"),
            .angle = track("angle", "0"),
            .scale = track("scale", "1"),
            .opacity = track("opacity", "1")};
}

void Storyboard::Paint(cairo_t* context, const Layer& layer, double seconds) const {
    const double opacity = layer.opacity.At(seconds);
    const double scale = layer.scale.At(seconds);
    // Besides saving work, this keeps a scale of zero from cairo, which would put the context into
    // an error state and ignore the layers after it.
    if (opacity <= 0 || scale <= 0) {
        return;
    }
    // The previous layer's transformation is still set. Those below act on the picture in reverse
    // order: it is scaled, then turned, then moved, so `x` and `y` are not affected by scale or
    // angle.
    cairo_identity_matrix(context);
    cairo_translate(context, layer.x.At(seconds) * pixelsPerUnit, layer.y.At(seconds) * pixelsPerUnit);
    cairo_rotate(context, layer.angle.At(seconds) * Degree);
    cairo_scale(context, scale, scale);
    // Placing the picture by its box makes the layer's own origin the pivot, not the picture's
    // corner. A box "-100 -50 200 100" turns about its middle. The filter belongs to the source,
    // so it has to be set again after this call.
    cairo_set_source_surface(context, layer.picture.get(), layer.box.x * pixelsPerUnit, layer.box.y * pixelsPerUnit);
    // The default filter is many times slower when it shrinks a picture.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, opacity);
}

}  // namespace Title
