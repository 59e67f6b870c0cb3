/*
 * Fades one pose of a fixed sword into another by raising one holder's alpha while lowering the
 * other's.
 */
#include "ui/swords/team/SwordTransfer.h"

#include "ui/toolkit/Spriter.h"

TEMPLATE_BEHAVIOUR(SwordTransfer, Behaviour, OneState, TwoState, Transfer);

namespace {

constexpr auto CodeName = "10001";
constexpr int Steps = 50;
constexpr double StepSeconds = 0.01;

}  // namespace

void SwordTransfer::Transfer() {
    // Otherwise two fades would write the same alphas in turn.
    StopAllSequences();
    Start(CrossFade());
}

Sequence SwordTransfer::CrossFade() {
    Spriter::LoadSwordImage(OneState, Pose::Dying, CodeName, Colors::White, true);
    Spriter::LoadSwordImage(TwoState, Pose::Fight, CodeName, Colors::White, true);
    for (int step = 0; step <= Steps; ++step) {
        // The two alphas add up to 1: step 10 gives 0.2 and 0.8.
        TwoState->alpha = static_cast<float>(step) / Steps;
        OneState->alpha = 1 - TwoState->alpha;
        co_await Seconds(StepSeconds);
    }
}
