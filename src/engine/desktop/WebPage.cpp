#include "engine/desktop/WebPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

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

/// Pages beyond these are refused before they are parsed: the parser and the layout recurse once for each level of
/// nesting, and the layout's time grows faster than the page.
constexpr size_t LargestPage = 1 << 20;
constexpr size_t DeepestPage = 100;

/// Elements that have no end, and those that the next of their kind ends: they cannot nest in their own kind, and add
/// at most a few levels to what is counted. (Tables and lists, which they need, are counted.)
const std::set<std::string_view> UncountedElements = {
    "area",   "base",  "br",    "col", "embed", "hr", "img",  "input",  "link", "meta", "param",
    "source", "track", "wbr",   "p",   "li",    "dt", "dd",   "option", "tr",   "td",   "th",
    "thead",  "tbody", "tfoot", "rb",  "rt",    "rp", "html", "head",   "body"};
/// An end tag does not reach past these to an element opened outside them.
const std::set<std::string_view> ScopeElements = {"applet", "caption",  "table", "marquee",
                                                  "object", "template", "svg",   "math"};
/// An end tag of one of these that is not the innermost closes it alone, and what was opened inside it is opened again.
const std::set<std::string_view> FormattingElements = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                                       "nobr", "s", "small", "strike", "strong", "tt",   "u"};
/// Their content is text up to their end tag.
const std::set<std::string_view> TextElements = {"script", "style",  "textarea", "title",
                                                 "xmp",    "iframe", "noembed",  "noframes"};

/// How deeply the page's elements nest, or near enough, as a parser would build them.
size_t Depth(std::string_view html) {
    std::vector<std::string> open;
    size_t deepest = 0;
    size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            at = html.find("-->", at);
            continue;
        }
        const bool ending = html.substr(at + 1, 1) == "/";
        const size_t nameStart = at + 1 + (ending ? 1 : 0);
        size_t nameEnd = nameStart;
        while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) {
            ++nameEnd;
        }
        std::string name(html.substr(nameStart, nameEnd - nameStart));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        at = html.find('>', nameEnd);
        if (name.empty() || (!ending && UncountedElements.contains(name))) {
            continue;
        }
        if (!ending) {
            open.push_back(name);
            deepest = std::max(deepest, open.size());
            if (TextElements.contains(name)) {
                at = html.find("</", at);  // Near enough: the end tag is what the text may not hold.
            }
            continue;
        }
        auto match = std::ranges::find(open.rbegin(), open.rend(), name);
        if (match == open.rend() ||
            std::any_of(open.rbegin(), match, [](const std::string& inner) { return ScopeElements.contains(inner); })) {
            continue;
        }
        const auto place = std::next(match).base();
        open.erase(place, FormattingElements.contains(name) ? std::next(place) : open.end());
    }
    return deepest;
}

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
    if (html.size() > LargestPage) {
        throw std::runtime_error(fmt::format("the page has {} bytes, more than {}", html.size(), LargestPage));
    }
    if (const size_t depth = Depth(html); depth > DeepestPage) {
        throw std::runtime_error(fmt::format("the page nests {} deep, more than {}", depth, DeepestPage));
    }
    return std::make_shared<WebPage>(html, address);
}

}  // namespace Engine::Desktop
