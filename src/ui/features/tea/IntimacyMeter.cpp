/*
 * Shows a host's intimacy, as a fraction of its maximum, on two bars. Show sets both at once;
 * Raise starts a sequence that moves the upper bar at once and the other a little each frame. The
 * fraction last given is where the next climb starts. Both methods stop the current climb first,
 * so two never move the bar together.
 */
#include "ui/features/tea/IntimacyMeter.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(IntimacyMeter, Behaviour, intimacyExp, upperIntimacyExp, amountText, stages);

namespace {

constexpr float ClimbPerFrame = 0.003f;
constexpr float ClosedStageAlpha = 0.4f;

uint32_t FullIntimacy(const CARD_DATA& host) {
    return Game::Content().RequireCardConfig(host.ItemId).IntimacyMax;
}

float IntimacyPercent(const CARD_DATA& host) {
    return static_cast<float>(host.CurIntimacy) / static_cast<float>(FullIntimacy(host));
}

}  // namespace

void IntimacyMeter::Show(const CARD_DATA* host) {
    Stop(floatIntimacyCor);
    ShowFigures(host);
    _previousIntimacyPercent = host ? IntimacyPercent(*host) : 0;
    intimacyExp->SetValue(_previousIntimacyPercent);
    upperIntimacyExp->SetValue(_previousIntimacyPercent);
}

void IntimacyMeter::Raise(const CARD_DATA& host, Callback whenFilled) {
    Stop(floatIntimacyCor);
    ShowFigures(&host);
    const float target = IntimacyPercent(host);
    // The target is remembered before the climb ends, so a further Raise starts from it and not
    // from where the bar stood.
    const float previous = std::exchange(_previousIntimacyPercent, target);
    floatIntimacyCor = Start(FloatIntimacy(target, previous, std::move(whenFilled)));
}

void IntimacyMeter::ShowFigures(const CARD_DATA* host) {
    amountText->text = host ? fmt::format("{} / {}", host->CurIntimacy, FullIntimacy(*host)) : "";
    const float reach = host ? LiveDataCommon::GetCardLevelConfig(*host).IntimacyLimit : 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        // With four stages and a reach of 0.5, those starting at 0 and 0.25 are open and the one
        // at 0.5 is faint. Without a host the reach is 0 and all are faint.
        const float start = static_cast<float>(i) / static_cast<float>(stages.size());
        stages[i]->alpha = start < reach ? 1 : ClosedStageAlpha;
    }
}

Sequence IntimacyMeter::FloatIntimacy(float target, float previous, Callback whenFilled) {
    upperIntimacyExp->SetValue(target);
    // From 0.2 to 0.5 takes about 100 frames.
    for (float value = previous; value <= target; value += ClimbPerFrame) {
        intimacyExp->SetValue(value);
        co_await NextFrame();
    }
    // A host that was already full does not fill again, and a climb that was stopped never gets
    // here.
    if (target >= 1 && previous != target) {
        whenFilled();
    }
}
