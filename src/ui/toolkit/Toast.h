#pragma once

#include "ui/toolkit/EngineNames.h"

/// A short notice that fades in and out by itself. A longer one is cut to this many characters.
inline constexpr size_t ToastTextLength = 100;

/// A short notice that fades in and out by itself.
class Toast : public Behaviour {
public:
    /// Replaces the notice being shown, and starts over.
    void Show(const std::string& text);

private:
    friend Engine::TemplateAccess<Toast>;

    void OnFrame() override;

    Ref<Text> MessageText;
    /// Seconds until the fade-out begins, and the length of each fade.
    float MessageShowTime = 5;
    float MessageFadeTime = 5;
    double MessageBegin = 0;
    double MessageEnd = 0;
};
