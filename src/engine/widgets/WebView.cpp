/*
 * Fetches web pages, keeps a back and forward history, and draws and scrolls the page it has.
 * Load, GoBack and GoForward go through Fetch; OnFrame picks up the finished reply and hands it to
 * Arrive, which shows it or reports the failure. Follow sends web links to Load and other links
 * with a scheme to onMessage.
 */
#include "engine/widgets/WebView.h"

#include "engine/drawing/Canvas.h"
#include "engine/services/Address.h"
#include "engine/services/Backend.h"
#include "engine/services/Log.h"
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

constexpr float WheelStep = 120;
constexpr std::string_view SchemeEnd = "://";

/// Takes what stands before `separator`, and the separator, off the front of `text`.
std::string TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and size + 1 would reach past the end, hence
    // the min.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return std::string(taken);
}

WebView::Message ParseMessage(std::string_view text) {
    // Splitting comes before unescaping, so an escaped separator stays inside its name or value.
    // "shop?id=7&new" gives the path "shop", id as "7" and new as an empty value; a repeated name
    // keeps its last value.
    WebView::Message message{Address::Unescape(TakeUntil(text, '?'))};
    while (!text.empty()) {
        const std::string argument = TakeUntil(text, '&');
        std::string_view value = argument;
        const std::string name = TakeUntil(value, '=');
        message.arguments[Address::Unescape(name)] = Address::Unescape(value);
    }
    return message;
}

/// An empty reply, or the bare null that a failed page script answers, has nothing to show.
bool IsBlank(std::string_view body) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = body.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return true;
    }
    return body.substr(first, body.find_last_not_of(Blanks) + 1 - first) == "null";
}

}  // namespace

void WebView::Load(const std::string& address) {
    if (!Address::IsWeb(address)) {
        Log::Warning("Not loading \"{}\": it is not a web address", address);
        onLoadFailed(address);
        return;
    }
    if (history.empty() || history[current] != address) {
        // Entries ahead of the current one are dropped: at A in A, B, C, loading D leaves A, D
        // with current at 1. Loading the current address again adds nothing.
        history.resize(history.empty() ? 0 : current + 1);
        current = history.size();
        history.push_back(address);
    }
    Fetch(address);
}

void WebView::LoadHtml(const std::string& html) {
    // A reply still on its way would otherwise replace this page when it came.
    request.reset();
    if (!ShowPage(html, {})) {
        onLoadFailed({});
    }
}

void WebView::Follow(const std::string& link) {
    const std::string address = Address::Resolve(pageAddress, link);
    const size_t schemeEnd = address.find(SchemeEnd);
    if (Address::IsWeb(address)) {
        Load(address);
    } else if (schemeEnd != std::string::npos && onMessage) {
        onMessage(ParseMessage(address.substr(schemeEnd + SchemeEnd.size())));
    }
}

void WebView::GoBack() {
    if (CanGoBack()) {
        Fetch(history[--current]);
    }
}

void WebView::GoForward() {
    if (CanGoForward()) {
        Fetch(history[++current]);
    }
}

void WebView::SetInsets(int top, int left, int bottom, int right) {
    const Vec2 screen = Backend::Current().ScreenSize();
    const Vec2 scale{CanvasSize.x / screen.x, CanvasSize.y / screen.y};
    // y grows upwards on the canvas, so the bottom inset moves min and the top inset moves max.
    screenArea = Rect{CanvasRect.min + Vec2(left, bottom) * scale, CanvasRect.max - Vec2(right, top) * scale};
}

Rect WebView::PageRect() const {
    if (!screenArea) {
        return object->LocalRect();
    }
    const Transform toLocal = object->WorldTransform().Inverse();
    const Vec2 one = toLocal * screenArea->min;
    const Vec2 other = toLocal * screenArea->max;
    return {{std::min(one.x, other.x), std::min(one.y, other.y)}, {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

void WebView::Draw(Canvas& canvas, const DrawState& state) const {
    if (visible && page) {
        DrawState placed = state;
        placed.rect = PageRect();
        canvas.Add(SurfaceDraw{page, version}, placed);
    }
}

void WebView::OnPointerClick(const PointerEvent& event) {
    if (!page) {
        return;
    }
    const Rect rect = PageRect();
    const Vec2 local = object->WorldTransform().Inverse() * event.position;
    // The page measures down from its top: with max.y 300, a click at y 250 and scroll 100, the
    // link is sought at 150.
    if (const std::string link = page->LinkAt({local.x - rect.min.x, rect.max.y - local.y + page->scroll});
        !link.empty()) {
        Follow(link);
    }
}

void WebView::OnWheel(float notches) {
    ScrollBy(-notches * WheelStep);
}

void WebView::OnFrame() {
    if (request && request->done) {
        // The request is cleared before any handler runs, so a load started from onLoaded is kept.
        Arrive(*std::exchange(request, {}));
    }
    if (page && page->Update(PageRect().Size())) {
        // Scrolling by nothing clamps the old position to the page's present height and raises
        // version.
        ScrollBy(0);
    }
}

void WebView::Fetch(const std::string& address) {
    request = Http::Get(address);
    onLoadBegin(address);
}

void WebView::Arrive(const HttpRequest& reply) {
    if (!reply.error.empty()) {
        Log::Warning("The page {} did not load: {}", reply.url, reply.error);
        onLoadFailed(reply.url);
        return;
    }
    if (IsBlank(reply.body)) {
        Log::Warning("The page {} is empty", reply.url);
        onLoadFailed(reply.url);
        return;
    }
    if (ShowPage(reply.body, reply.url)) {
        onLoaded(reply.url);
    } else {
        onLoadFailed(reply.url);
    }
}

bool WebView::ShowPage(const std::string& html, std::string address) {
    try {
        // When OpenPage throws, neither page nor pageAddress has changed, so links still resolve
        // against the page on show.
        page = Backend::Current().OpenPage(html, address);
    } catch (const std::runtime_error& error) {
        Log::Warning("The page {} is not shown: {}", address, error.what());
        return false;
    }
    pageAddress = std::move(address);
    if (page) {
        page->Update(PageRect().Size());
    }
    return true;
}

void WebView::ScrollBy(float distance) {
    if (page) {
        // A page 1000 high in a rectangle 400 high scrolls from 0 to 600; the inner max keeps a
        // shorter page at 0.
        page->scroll = std::clamp(page->scroll + distance, 0.f, std::max(0.f, page->Height() - PageRect().Size().y));
        ++version;
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::WebView, Engine::Behaviour, onLoadBegin, onLoaded, onLoadFailed, GoBack, GoForward);
