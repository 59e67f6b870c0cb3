/*
 * Shows queued messages one after another in a single banner. Show only adds to the queue and
 * creates the banner when there is none; OnFrame does the rest as a state machine. A first message
 * fades in and is shown, a waiting one rolls in from below, and with an empty queue the banner
 * fades out until Show adds more.
 */
#include "ui/entry/AnnounceTip.h"

#include "engine/core/Utf8.h"
#include "ui/toolkit/Toast.h"

TEMPLATE_BEHAVIOUR(AnnounceTip, Behaviour, animator, tipText, floatTextFloor, floatTextSpeed);

namespace {

/// A long message starts this far in from the banner's left end.
constexpr float LeadIn = 200;
// The starting height must be a negative multiple of the step, because Roll looks for exactly 0:
// from -44 in steps of 2 it gets there after 22 frames.
constexpr float RollStep = 2;
constexpr float RolledOutY = 47;
constexpr float RollInY = -44;

}  // namespace

void AnnounceTip::Show(std::string content, Color fontColor, float showTime) {
    if (!_instance) {
        _instance = Instantiate("Prefab/UI/AnnouncementTip")->Get<AnnounceTip>();
        // A clear text has alpha 0, which the FadeOut state demands before it takes a message from
        // the queue.
        _instance->tipText->color = Colors::Clear;
    }
    tempContents.push_back({Engine::Utf8::Shorten(content, ToastTextLength), fontColor});
    _instance->BaseMessageShowTime = showTime;
}

void AnnounceTip::OnFrame() {
    switch (currentState) {
        case FSMState::FadeIn:
            return BeginShowing();
        case FSMState::Roll:
            return Roll();
        case FSMState::Show:
            Scroll();
            if (Time::Now() - messageBegin <= MessageShowTime) {
                return;
            }
            if (tempContents.empty()) {
                return Fade(FSMState::FadeOut, "AnnounceTipFadeOut");
            }
            currentState = FSMState::Roll;
            return;
        case FSMState::FadeOut:
            // A message that arrives during the fade-out waits until the old text has vanished.
            if (!tempContents.empty() && tipText->color.a == 0) {
                ApplyNextMessage();
                Fade(FSMState::FadeIn, "AnnounceTipFadeIn");
            }
            return;
    }
}

// Needs a queued message. FadeOut checks for one, and Roll is entered only when one is waiting;
// nothing else here removes any.
void AnnounceTip::ApplyNextMessage() {
    tipText->text = std::move(tempContents.front().content);
    tipText->color = tempContents.front().color;
    tempContents.pop_front();

    textWidth = tipText->Advance(tipText->text);
    tipText->object->sizeDelta.x = textWidth;
    tipText->object->anchoredPosition.x = Excess() > 0 ? Excess() / 2 + LeadIn : 0;
    // An excess of 300 at speed 100 adds 3 seconds to the base time, so longer messages stay
    // longer.
    MessageShowTime = Excess() / floatTextSpeed + BaseMessageShowTime;
}

void AnnounceTip::BeginShowing() {
    messageBegin = Time::Now();
    currentState = FSMState::Show;
}

void AnnounceTip::Scroll() {
    if (Excess() > 0) {
        const float travelled = floatTextSpeed * static_cast<float>(Time::Now() - messageBegin);
        // Runs from right to left and stops at the far end: with an excess of 300, x goes from 350
        // down to -150 and stays there.
        tipText->object->anchoredPosition.x = std::max(Excess() / 2 + LeadIn - travelled, -Excess() / 2);
    }
}

void AnnounceTip::Roll() {
    float& y = tipText->object->anchoredPosition.y;
    // The old text climbs from 0 past 47, and only then is the new one put in its place below. The
    // new text keeps climbing on later frames until it reaches 0, where its showing time starts.
    if (y > RolledOutY) {
        ApplyNextMessage();
        y = RollInY;
        return;
    }
    y += RollStep;
    if (y == 0) {
        BeginShowing();
    }
}

void AnnounceTip::Fade(FSMState state, const std::string& animation) {
    currentState = state;
    animator->Play(animation);
}
