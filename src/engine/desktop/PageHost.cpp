/*
 * Answers litehtml's questions about sizes and draws its text, boxes and pictures with cairo.
 * Pictures and style sheets share one table of resources: `Fetch` enters an address and starts its
 * download, `Receive` collects the reply, and `Picture` decodes the bytes when they are first
 * needed. Until then a picture measures 0 by 0 and is not drawn.
 */
#include "engine/desktop/PageHost.h"

#include <numbers>

#include "engine/core/Utf8.h"
#include "engine/desktop/Pictures.h"
#include "engine/desktop/Typesetter.h"
#include "engine/services/Address.h"
#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

constexpr size_t MaxResources = 32;
constexpr int LargestFont = 200;
/// About two screenfuls: 16 MB for each of a page's pictures.
constexpr uint64_t MostPixels = 2048 * 2048;

cairo_t* CairoOf(litehtml::uint_ptr context) {
    return reinterpret_cast<cairo_t*>(context);
}

Color ColorOf(const litehtml::web_color& color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

void FillBox(cairo_t* cairo, const litehtml::position& box, const litehtml::web_color& color) {
    SetSource(cairo, ColorOf(color));
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_fill(cairo);
}

}  // namespace

bool PageHost::Receive() {
    bool received = false;
    for (auto& [source, resource] : resources) {
        if (resource.request && resource.request->done) {
            // Taking the request out means that each reply is collected once. A failed download
            // leaves empty bytes and is not tried again, as `Fetch` starts a request only for a
            // new entry.
            const auto reply = std::exchange(resource.request, {});
            resource.bytes = reply->error.empty() ? std::move(reply->body) : "";
            received = true;
        }
    }
    return received;
}

PageHost::Resource& PageHost::Fetch(const std::string& source) {
    const auto [entry, added] = resources.try_emplace(Address::Resolve(address, source));
    // The 33rd address and those after it still get an entry, but no download, so they stay empty.
    if (added && resources.size() <= MaxResources && Address::IsWeb(entry->first)) {
        entry->second.request = Http::Get(entry->first);
    }
    return entry->second;
}

const Bitmap* PageHost::Picture(const std::string& source) {
    Resource& resource = Fetch(source);
    if (!resource.picture && !resource.bytes.empty()) {
        try {
            // The bytes are taken out before decoding, so a picture that fails is logged once and
            // not decoded again on the next call. The temporary string lives until `Decode`
            // returns.
            resource.picture = Pictures::Decode(std::exchange(resource.bytes, {}), MostPixels);
        } catch (const std::runtime_error& error) {
            Log::Warning("The page's picture {} is left out: {}", source, error.what());
        }
    }
    return resource.picture ? &*resource.picture : nullptr;
}

TextBlock PageHost::Block(const char* text, Font font) const {
    return {.text = Utf8::Encode(Utf8::Decode(text)), .fontSize = styles.at(font - 1).size};
}

// Face, weight and slant are ignored. The ascent is the whole font size and the descent is what
// remains of the line height, so the two add up to it. The number returned is the new style's
// place counted from 1, hence the `font - 1` wherever a style is looked up.
PageHost::Font PageHost::create_font(const char*, int size, int, litehtml::font_style, unsigned decoration,
                                     litehtml::font_metrics* metrics) {
    size = std::clamp(size, 1, LargestFont);
    metrics->height = static_cast<int>(TextBlock().lineHeight * static_cast<float>(size));
    metrics->ascent = size;
    metrics->descent = metrics->height - size;
    metrics->x_height = size / 2;
    styles.push_back({static_cast<float>(size), (decoration & litehtml::font_decoration_underline) != 0});
    return styles.size();
}

int PageHost::text_width(const char* text, Font font) {
    return static_cast<int>(std::lround(Typesetter::Instance().Measure(Block(text, font)).x));
}

void PageHost::draw_text(Context context, const char* text, Font font, litehtml::web_color color,
                         const litehtml::position& place) {
    cairo_t* cairo = CairoOf(context);
    TextBlock block = Block(text, font);
    block.color = ColorOf(color);
    cairo_save(cairo);
    cairo_translate(cairo, place.x, place.y);
    Typesetter::Instance().Paint(cairo, block);
    cairo_restore(cairo);
    if (styles.at(font - 1).underlined) {
        // `cairo_restore` does not bring back the earlier path, and whatever the text left there
        // would be filled along with the underline. With a box from 10 to 30, the line takes the
        // row at 29.
        cairo_new_path(cairo);
        FillBox(cairo, {place.x, place.bottom() - 1, place.width, 1}, color);
    }
}

// Draws a filled disc whatever kind of marker the page asks for.
void PageHost::draw_list_marker(Context context, const litehtml::list_marker& marker) {
    cairo_t* cairo = CairoOf(context);
    const double radius = marker.pos.width / 2.0;
    SetSource(cairo, ColorOf(marker.color));
    cairo_new_path(cairo);
    cairo_arc(cairo, marker.pos.x + radius, marker.pos.y + radius, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

void PageHost::get_image_size(const char* source, const char*, litehtml::size& size) {
    const Bitmap* picture = Picture(source);
    size.width = picture ? picture->width : 0;
    size.height = picture ? picture->height : 0;
}

// The picture goes over the colour, once, stretched to the size given; it is not repeated.
void PageHost::draw_background(Context context, const litehtml::background_paint& background) {
    FillBox(CairoOf(context), background.clip_box, background.color);
    if (const Bitmap* picture = background.image.empty() ? nullptr : Picture(background.image)) {
        const Vec2 corner(background.position_x, background.position_y);
        const Vec2 size(background.image_size.width, background.image_size.height);
        Pictures::Stretch(CairoOf(context), *picture, {corner, corner + size});
    }
}

// Each visible style is drawn as a solid bar, and rounded corners are ignored. The sides run the
// full height and come last, so they cover the corners of the top and bottom bars.
void PageHost::draw_borders(Context context, const litehtml::borders& borders, const litehtml::position& place, bool) {
    const auto side = [context](const litehtml::border& border, const litehtml::position& box) {
        if (border.style > litehtml::border_style_hidden) {
            FillBox(CairoOf(context), box, border.color);
        }
    };
    side(borders.top, {place.x, place.y, place.width, borders.top.width});
    side(borders.bottom, {place.x, place.bottom() - borders.bottom.width, place.width, borders.bottom.width});
    side(borders.left, {place.x, place.y, borders.left.width, place.height});
    side(borders.right, {place.right() - borders.right.width, place.y, borders.right.width, place.height});
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewSize.width;
    media.height = media.device_height = viewSize.height;
}

}  // namespace Engine::Desktop
