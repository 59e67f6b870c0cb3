/*
 * Declares the host through which litehtml lays out and paints a page. Its owner sets `viewSize`,
 * from which both the client rectangle and the media features are taken, and calls `Receive` to
 * collect downloads. Fonts and resources are only ever added, so they last as long as the host.
 */
#pragma once

#include <litehtml/litehtml.h>

#include <map>

#include "engine/desktop/Bitmap.h"
#include "engine/drawing/DrawList.h"
#include "engine/services/Http.h"

namespace Engine::Desktop {

/// What litehtml asks of its host: text, boxes, pictures and style sheets. Its device context is a cairo context.
class PageHost final : public litehtml::document_container {
public:
    explicit PageHost(std::string address) : address(std::move(address)) {}

    /// Takes in finished downloads; true if there was one.
    bool Receive();

    /// In the page's pixels.
    litehtml::size viewSize;

private:
    using Context = litehtml::uint_ptr;
    using Font = litehtml::uint_ptr;

    struct Style {
        float size;
        bool underlined;
    };
    // Passes through up to three states: a request under way, then its bytes, then the decoded
    // picture, for which the bytes are given up. All three empty means that the download failed,
    // was never started or could not be decoded.
    struct Resource {
        std::shared_ptr<HttpRequest> request;
        std::string bytes;
        std::optional<Bitmap> picture;
    };

    Font create_font(const char*, int size, int, litehtml::font_style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Font font) override;
    void draw_text(Context context, const char* text, Font font, litehtml::web_color color,
                   const litehtml::position& place) override;
    // Whole pixels, rounded down: 12 points give 16, and 10 give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "serif"; }
    void draw_list_marker(Context context, const litehtml::list_marker& marker) override;
    // Starts the download as soon as the page names the picture, ahead of the first question about
    // its size.
    void load_image(const char* source, const char*, bool) override { Fetch(source); }
    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void draw_background(Context context, const litehtml::background_paint& background) override;
    void draw_borders(Context context, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;
    // Gives an empty sheet until the download is in. The bytes are copied, not taken, so the sheet
    // can be asked for again.
    void import_css(std::string& text, const std::string& source, std::string&) override { text = Fetch(source).bytes; }
    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, viewSize.width, viewSize.height};
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "zh"; }

    // What these pages do without.
    void delete_font(Font) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    // An empty pointer leaves litehtml to make its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return {};
    }

    Resource& Fetch(const std::string& source);
    // Null while there is nothing to show. The pointer stays good, since map entries do not move
    // and a decoded picture is not replaced.
    const Bitmap* Picture(const std::string& source);
    TextBlock Block(const char* text, Font font) const;

    std::string address;
    /// A font is its place in this list, from 1.
    std::vector<Style> styles;
    std::map<std::string, Resource> resources;
};

}  // namespace Engine::Desktop
