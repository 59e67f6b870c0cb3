#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/drawing/Surfaces.h"
#include "engine/input/Input.h"
#include "engine/services/Http.h"

namespace Engine {

/// A web page in its object's rectangle, scrolled by drag and wheel. It runs no scripts and reads no local files.
class WebView : public Behaviour, public ClickHandler, public DragHandler, public WheelHandler {
public:
    /// What a page says to the game with a link such as "game://path?name=value": any scheme but the web's will do.
    struct Message {
        std::string path;
        std::map<std::string, std::string> arguments;
    };

    /// These give the address.
    Signal<std::string> onLoadBegin;
    Signal<std::string> onLoaded;
    Signal<std::string> onLoadFailed;
    std::function<void(const Message&)> onMessage;

    /// Takes http and https only. The old page stays until the new one has come.
    void Load(const std::string& address);
    /// Shows a page of the game's own, outside the history.
    void LoadHtml(const std::string& html);
    /// Does what a click on a link to `link` does.
    void Follow(const std::string& link);

    bool CanGoBack() const { return current > 0; }
    bool CanGoForward() const { return current + 1 < history.size(); }
    void GoBack();
    void GoForward();

    /// A hidden view keeps its page and goes on loading, but is neither drawn nor hit.
    void Show() { visible = true; }
    void Hide() { visible = false; }
    bool Visible() const { return visible; }
    bool Loading() const { return request != nullptr; }

    /// Draws the page in a fixed part of the canvas rather than over the object's rectangle: this many of the
    /// canvas's pixels on the window (`Backend::ScreenSize`) in from its top, left, bottom and right edges. The page is
    /// still drawn in the object's turn, so what the scene draws after it lies above it.
    void SetInsets(int top, int left, int bottom, int right);
    /// Where the page is, in the object's units.
    Rect PageRect() const;

    void Draw(Canvas& canvas, const DrawState& state) const override;
    bool TakesHits() const override { return visible; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { ScrollBy(event.delta.y); }
    void OnWheel(float notches) override;

private:
    void OnFrame() override;
    void Fetch(const std::string& address);
    void Arrive(const HttpRequest& reply);
    /// False if the page is refused; the last one then stays.
    bool ShowPage(const std::string& html, std::string address);
    void ScrollBy(float distance);

    std::vector<std::string> history;
    size_t current = 0;
    std::shared_ptr<HttpRequest> request;
    std::shared_ptr<PageSurface> page;
    std::string pageAddress;
    uint64_t version = 0;
    bool visible = true;
    /// On the canvas, once insets are set; it stays right when the window changes size.
    std::optional<Rect> screenArea;
};

}  // namespace Engine
