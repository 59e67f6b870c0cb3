/*
 * Shows a web page over part of a game window. Opening loads the window if there is none, then
 * Start measures the page area, fits the web view to it and loads the configured address. Load
 * events drive the failure notice, and a message from the page can open an address outside it.
 * Pausing and such messages hide the page, and DelayShow brings it back. Closing destroys the
 * window.
 */
#include "ui/entry/AnnouncementView.h"

#include "engine/services/Address.h"
#include "engine/services/Backend.h"
#include "framework/platform/ClientApi.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/PrefabResource.h"

TEMPLATE_BEHAVIOUR(AnnouncementView, Behaviour, webView, WebSize, emptyNotice, failedNotice, backButton, forwardButton,
                   OnBack, OnForward, OnClose);

namespace {

constexpr float ShowAgainSeconds = 0.2f;

}  // namespace

void AnnouncementView::OpenAnnouncementView() {
    // OnClose empties the reference, so a window is loaded only when none is open; otherwise the
    // steps below place and load the page again in the same one.
    if (!_instance) {
        _instance = PrefabResource::Load<AnnouncementView>("AnnouncementView", MainUI()->dialogView);
    }
    MainUI()->ShowDialogViewMask(true);
    _instance->SetActive(true);
    _instance->Start();
}

void AnnouncementView::Start() {
    const Vec2 screen = Engine::Backend::Current().ScreenSize();
    const Rect rect = RectTransformToScreenSpace(WebSize);
    Log::Debug("Screen       {} {}", screen.x, screen.y);
    Log::Debug("Camera       {} {}", screen.x, screen.y);
    Log::Debug("Announcement {} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    // The insets are distances from the screen's edges, in the order top, left, bottom, right. On
    // a 1000 by 800 screen, an area from (100, 50) to (900, 700) gives 100, 100, 50, 100.
    webView->SetInsets(static_cast<int>(screen.y - rect.max.y), static_cast<int>(rect.min.x),
                       static_cast<int>(rect.min.y), static_cast<int>(screen.x - rect.max.x));
    webView->Show();

    const std::string& URL = ClientApi::AnnouncementUrl();
    emptyNotice->SetActive(URL.empty());
    if (!URL.empty()) {
        Load(URL);
    }
}

Rect AnnouncementView::RectTransformToScreenSpace(const Ref<Object>& area) {
    const Vec2 screen = Engine::Backend::Current().ScreenSize();
    const Vec2 scale{screen.x / Engine::CanvasSize.x, screen.y / Engine::CanvasSize.y};
    const Rect local = area->LocalRect();
    // World positions are first counted from the canvas's lower left corner, then scaled per axis.
    // With a scale of 2, a point 300 units from the left edge lands at pixel 600.
    const Vec2 one = (area->WorldTransform() * local.min - Engine::CanvasRect.min) * scale;
    const Vec2 other = (area->WorldTransform() * local.max - Engine::CanvasRect.min) * scale;
    // A mirrored area swaps its corners, so they are sorted to keep min below max.
    return {{std::min(one.x, other.x), std::min(one.y, other.y)}, {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

void AnnouncementView::Load(const std::string& url) {
    const bool hasScheme = url.find("https://") != std::string::npos || url.find("http://") != std::string::npos;
    webView->Load(hasScheme ? url : "https://" + url);
}

void AnnouncementView::OnCreated() {
    webView->onMessage = [this](const Engine::WebView::Message& message) { OnMessage(message); };
    webView->onLoadBegin.Add(this, [this](const std::string& url) {
        currentURL = url;
        // A new load takes back the notice of an earlier failure.
        failedNotice->SetActive(false);
    });
    webView->onLoadFailed.Add(this, [this](const std::string&) { failedNotice->SetActive(true); });
}

void AnnouncementView::OnFrame() {
    backButton->SetActive(webView->CanGoBack());
    forwardButton->SetActive(webView->CanGoForward());
}

void AnnouncementView::OnPaused(bool paused) {
    Log::Debug("announcements at {}: {}", currentURL, paused ? "paused" : "resumed");
    if (paused) {
        // A show still pending from DelayShow would otherwise bring the page up during the pause.
        StopAllSequences();
        webView->Hide();
    } else {
        DelayShow();
    }
}

void AnnouncementView::OnMessage(const Engine::WebView::Message& message) {
    if (message.path != "URL" || !message.arguments.contains("href")) {
        return;
    }
    webView->Hide();
    Engine::Address::Open("https://" + message.arguments.at("href"));
    DelayShow();
}

void AnnouncementView::DelayShow() {
    After(ShowAgainSeconds, [this] { webView->Show(); });
}

void AnnouncementView::OnClose() {
    MainUI()->ShowDialogViewMask(false);
    SetActive(false);
    _instance = {};
    object->Destroy();
    Assets::ReleaseUnused();
}
