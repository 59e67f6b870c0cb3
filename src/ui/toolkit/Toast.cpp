/*
 * Shows a notice whose opacity follows the clock: Show sets the begin and end times, and OnFrame
 * derives the alpha from them until the end has passed.
 */
#include "ui/toolkit/Toast.h"

#include "engine/core/Utf8.h"

TEMPLATE_BEHAVIOUR(Toast, Behaviour, MessageText, MessageShowTime, MessageFadeTime);

void Toast::Show(const std::string& text) {
    MessageText->text = Engine::Utf8::Shorten(text, ToastTextLength);
    MessageBegin = Time::Now();
    MessageEnd = MessageBegin + MessageShowTime + MessageFadeTime;
    object->alpha = 1;
    SetActive(true);
}

void Toast::OnFrame() {
    const double now = Time::Now();
    if (MessageEnd < now) {
        SetActive(false);
        return;
    }
    // With both times at 5, second 2 and second 8 each give 2 / 5 = 0.4.
    const double fromNearerEnd = std::min(now - MessageBegin, MessageEnd - now);
    object->alpha = std::min(1.f, static_cast<float>(fromNearerEnd) / MessageFadeTime);
}
