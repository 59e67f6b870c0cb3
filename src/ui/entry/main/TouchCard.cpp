/*
 * Counts the drag events of one stroke and, past a threshold, plays the leader's voice; a wounded
 * leader then recovers. `Show` must have supplied the leader first, and it also sets the flag that
 * lets a touch start `Respond`.
 */
#include "ui/entry/main/TouchCard.h"

#include "ui/entry/main/LeaderPortrait.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TouchCard, ZarnBehaviour, leader, sparkles);

namespace {

constexpr int StrokeSteps = 30;
constexpr double PauseBeforeRecovery = 0.5;
constexpr double SelfRecoverySeconds = 50;

}  // namespace

void TouchCard::Show(const CARD_CONFIG& sword, bool wounded) {
    DuiZhangConfig = &sword;
    isZhongShang = wounded;
    isPlayerTouchAudio = true;
}

void TouchCard::OnDrag(const PointerEvent&) {
    // The 31st event of a drag starts the answer; the flag then holds off further ones until the
    // voice has ended.
    if (++touchTime > StrokeSteps && isPlayerTouchAudio) {
        isPlayerTouchAudio = false;
        Start(Respond());
    }
}

Sequence TouchCard::Respond() {
    sparkles->Play();
    DuiZhangAudio->clip = PickVoice();
    Sound::PlayVoice(DuiZhangAudio);
    co_await Seconds(DuiZhangAudio->clip.Length());
    if (isZhongShang) {
        co_await Seconds(PauseBeforeRecovery);
        isZhongShang = false;
        leader->Recover();
    }
    isPlayerTouchAudio = true;
    // Counted anew, or a drag still going on would start the next voice at once.
    touchTime = 0;
}

AudioClip TouchCard::PickVoice() const {
    if (isZhongShang) {
        return Sound::FindVoice(DuiZhangConfig->CodeName, "recover");
    }
    std::vector<AudioClip> voices;
    for (const auto* line : {"touch1", "touch2", "touch3", "touch4"}) {
        if (const AudioClip voice = Sound::FindVoice(DuiZhangConfig->CodeName, line)) {
            voices.push_back(voice);
        }
    }
    if (voices.empty()) {
        return {};
    }
    return voices[static_cast<size_t>(Random::Stream("touch voices").Range(0, static_cast<int>(voices.size())))];
}

void TouchCard::HuiFu() {
    Schedule(SelfRecoverySeconds, [this] {
        // Tested when the delay ends, so a leader already healed by touch is left alone.
        if (isZhongShang) {
            leader->Recover();
        }
    });
}
