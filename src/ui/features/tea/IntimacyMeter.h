#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The host's intimacy on two bars: one jumps to a new value, and the other climbs after it.
class IntimacyMeter : public Behaviour {
public:
    /// At once. Null is no host.
    void Show(const CARD_DATA* host);
    /// Climbs from the value last given, if the meter is shown. `whenFilled` runs if this change fills it.
    void Raise(const CARD_DATA& host, Callback whenFilled);
    /// The next climb starts from nothing.
    void Forget() { _previousIntimacyPercent = 0; }

private:
    friend Engine::TemplateAccess<IntimacyMeter>;

    void ShowFigures(const CARD_DATA* host);
    Sequence FloatIntimacy(float target, float previous, Callback whenFilled);

    /// The bar that climbs, and the one that jumps.
    Ref<Slider> intimacyExp;
    Ref<Slider> upperIntimacyExp;
    Ref<Text> amountText;
    /// The names of the stages, which divide the bar evenly; those beyond the host's level are faint.
    std::vector<Ref<Object>> stages;

    SequenceId floatIntimacyCor{};
    float _previousIntimacyPercent = 0;
};
