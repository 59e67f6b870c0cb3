#pragma once

#include "engine/widgets/WebView.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The window with the operator's announcement page.
class AnnouncementView : public Behaviour {
public:
    /// Opens the window, or loads the page afresh in the open one.
    static void OpenAnnouncementView();
    static Ref<AnnouncementView> Instance() { return _instance; }

    /// An address with no scheme is taken as https.
    void Load(const std::string& url);
    /// The area's rectangle in the screen's pixels, from its lower left corner.
    static Rect RectTransformToScreenSpace(const Ref<Object>& area);

private:
    friend Engine::TemplateAccess<AnnouncementView>;

    void OnCreated() override;
    void OnFrame() override;
    void OnPaused(bool paused) override;

    /// Places the page over the window's page area, and loads it.
    void Start();
    void OnMessage(const Engine::WebView::Message& message);
    void DelayShow();
    void OnBack() { webView->GoBack(); }
    void OnForward() { webView->GoForward(); }
    void OnClose();

    static inline Ref<AnnouncementView> _instance;

    Ref<Engine::WebView> webView;
    /// The part of the window that the page covers.
    Ref<Object> WebSize;
    /// Stand in for the page when there is none, and when it cannot be fetched.
    Ref<Object> emptyNotice;
    Ref<Object> failedNotice;
    Ref<Button> backButton;
    Ref<Button> forwardButton;
    std::string currentURL;
};
