#include "engine/desktop/WebPage.h"

#include "engine/desktop/PageHost.h"

namespace Engine::Desktop {
namespace {

/// Canvas units to one of the page's pixels, which makes its default text as large as the game's body text.
constexpr float Zoom = 2;

constexpr const char* DefaultStyle = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center,
article, section, header, footer, main, nav, figure { display: block; }
head, title, meta, link, style, script, template { display: none; }
html { color: #2A2024; line-height: 1.5; }
body { margin: 8px; }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4 { margin: 0.5em 0; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.25em; }
h3 { font-size: 1.125em; }
small { font-size: 0.8125em; }
ul, ol, dd, blockquote { padding-left: 2em; }
li { display: list-item; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
a { color: #1F6C9C; text-decoration: underline; }
u { text-decoration: underline; }
br { display: block; }
pre { white-space: pre; }
center, th { text-align: center; }
hr { margin: 0.5em 0; border-top: 1px solid #D6C48E; }
img { display: inline-block; max-width: 100%; }
table { display: table; border-spacing: 2px; }
thead, tbody, tfoot { display: table-row-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; }
)css";

class WebPage final : public PageSurface, public PaintedSurface {
public:
    WebPage(std::string html, std::string address) : html(std::move(html)), host(std::move(address)) {
        context.load_master_stylesheet(DefaultStyle);
    }

    bool Update(Vec2 size) override {
        if (!host.Receive() && document && size == viewSize) {
            return false;
        }
        viewSize = size;
        host.viewSize.width = PagePixels(size.x);
        host.viewSize.height = PagePixels(size.y);
        document = litehtml::document::createFromUTF8(html.c_str(), &host, &context);
        document->render(host.viewSize.width);
        return true;
    }

    float Height() const override { return static_cast<float>(document->height()) * Zoom; }

    std::string LinkAt(Vec2 point) override {
        const int x = PagePixels(point.x);
        const int y = PagePixels(point.y);
        auto element = document->root()->get_element_by_point(x, y, x, PagePixels(point.y - scroll));
        while (element && std::string_view(element->get_tagName()) != "a") {
            element = element->parent();
        }
        return element ? element->get_attr("href", "") : "";
    }

    Bitmap Paint(Vec2 size) override {
        return Bitmap::Paint(size, [&](cairo_t* cairo) {
            const litehtml::position view(0, 0, host.viewSize.width + 1, host.viewSize.height + 1);
            cairo_scale(cairo, Zoom * size.x / viewSize.x, Zoom * size.y / viewSize.y);
            document->draw(reinterpret_cast<litehtml::uint_ptr>(cairo), 0, -PagePixels(scroll), &view);
        });
    }

private:
    static int PagePixels(float canvasUnits) { return static_cast<int>(canvasUnits / Zoom); }

    std::string html;
    Vec2 viewSize;
    PageHost host;
    litehtml::context context;
    litehtml::document::ptr document;
};

}  // namespace

std::shared_ptr<PageSurface> OpenWebPage(const std::string& html, const std::string& address) {
    return std::make_shared<WebPage>(html, address);
}

}  // namespace Engine::Desktop
