/*
 * Paints the pictures that a recipe's kind lists, each as a complete SVG document. Traits are
 * layered from the common palette through the kind and the recipe to the picture. Each picture has
 * its own canvas, so marks and definitions are not shared between files. Drawing must come before
 * framing, which may need a mark, and before the definitions are read.
 */
#include "painter/Picture.h"

#include <fmt/core.h>

#include <stdexcept>

#include "painter/Canvas.h"
#include "painter/Element.h"

namespace Painter {
namespace {

/// The placement that makes the picture's `view` ("left top width", from its `focus` mark) fill its width.
Placement Framing(const Element& picture, const Canvas& canvas, double width) {
    // For a width of 200 and a view of "10 20 50" without a focus, the scale is 4 and the shift is
    // (-40, -80), which brings the view's corner to the origin.
    const std::vector<double> view = picture.Numbers("view");
    const Point focus = picture.Has("focus") ? canvas.Mark(picture.Text("focus")) : Point();
    const double scale = width / view.at(2);
    return {(focus + Point{view[0], view[1]}) * -scale, 0, scale};
}

Picture Paint(const Library& library, pugi::xml_node node, const Traits& recipe) {
    Canvas canvas(library);
    const Traits traits = TraitsOf(node, recipe);
    // The picture's own attributes are expanded with the recipe's traits, while the pieces also
    // see the layer that those attributes form.
    const Element picture(node, recipe, canvas);
    const std::vector<double> size = picture.Numbers("size");
    const double width = size.at(0);
    const double height = size.at(1);

    // Drawn first because `Framing` looks up the focus mark, and `Mark` throws until it has been
    // drawn.
    std::string drawing = canvas.DrawPiece(picture.Text("piece"), traits);
    if (picture.Has("view")) {
        drawing = canvas.Place(drawing, {Framing(picture, canvas, width)});
    }
    // Placed in front of the text so that it is painted beneath. It is added after the framing, so
    // the view does not move or scale it.
    drawing = canvas.DrawPiece(picture.Text("under", "none"), traits) + drawing;
    if (picture.Has("clip")) {
        const std::string id =
            canvas.Define("clipPath", '>' + canvas.DrawPiece(picture.Text("clip"), traits) + "</clipPath>\n");
        drawing = fmt::format("<g clip-path=\"url(#{})\">\n{}</g>\n", id, drawing);
    }
    drawing += canvas.DrawPiece(picture.Text("over", "none"), traits);

    // The definitions are read last, since any of the drawing calls above may have added to them.
    return {picture.Text("file"),
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                        R"(fill="none" stroke-linecap="round" stroke-linejoin="round">)"
                        "\n<defs>\n{2}</defs>\n{3}</svg>\n",
                        width, height, canvas.Definitions(), drawing)};
}

}  // namespace

std::vector<Picture> PaintRecipe(const Library& library, pugi::xml_node recipe) {
    try {
        const pugi::xml_node kind = library.Get("kind", recipe.attribute("kind").value());
        const Traits none;
        const Traits common = TraitsOf(library.Get("palette", "common"), none);
        const Traits ofKind = TraitsOf(kind, common);
        const Traits traits = TraitsOf(recipe, ofKind);
        std::vector<Picture> pictures;
        for (const pugi::xml_node picture : kind.children("picture")) {
            // Conditions are tested against the recipe's traits, before the picture's own
            // attributes are layered on.
            if (traits.Satisfies(picture.attribute("if").value())) {
                pictures.push_back(Paint(library, picture, traits));
            }
        }
        return pictures;
    } catch (const std::exception& error) {
        // One failing picture abandons the whole recipe; the id is added so that the message tells
        // which recipe it was.
        throw std::runtime_error(fmt::format("recipe {}: {}", recipe.attribute("id").value(), error.what()));
    }
}

}  // namespace Painter
