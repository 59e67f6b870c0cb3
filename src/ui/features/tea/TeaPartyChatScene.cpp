/*
 * Seats the companions' portraits, dims those who are not speaking and fades the scene as a whole.
 * The host, at position 0, has no seat here, so talker 1 sits in holder 0 and talker 4 in holder
 * 3. Fades run as sequences of this object.
 */
#include "ui/features/tea/TeaPartyChatScene.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TeaPartyChatScene, Behaviour, SwordImageObj, seats);

namespace {

constexpr auto CompanionPose = "allbust_morden";
constexpr int FadeSteps = 20;
constexpr double FadeStepSeconds = 0.02;

}  // namespace

void TeaPartyChatScene::UIUpdate(const std::vector<const CARD_CONFIG*>& cardItems) {
    seats->SetActive(true);
    // Adding to i instead of subtracting from size() keeps an empty list from wrapping the bound.
    for (size_t i = 0; i + 1 < cardItems.size(); ++i) {
        Spriter::LoadSwordImage(SwordImageObj.at(i), CompanionPose, cardItems[i + 1]->CodeName, Colors::White, true);
    }
}

void TeaPartyChatScene::LightSpeaker(size_t talker) {
    for (size_t i = 0; i < SwordImageObj.size(); ++i) {
        if (const Ref<Object> portrait = Spriter::PortraitIn(SwordImageObj[i])) {
            portrait->At<Image>("Image")->color = i + 1 == talker ? Colors::White : Colors::Grey;
        }
    }
}

void TeaPartyChatScene::OnClear() {
    seats->SetActive(false);
    for (const Ref<Object>& holder : SwordImageObj) {
        holder->DestroyChildren();
    }
}

void TeaPartyChatScene::Fade(bool fadeIn, Callback then) {
    StopFade();
    Start(RunFade(fadeIn, std::move(then)));
}

void TeaPartyChatScene::StopFade() {
    // The callback of a stopped fade never runs, on which SeceneSel::BringIn relies.
    StopAllSequences();
    object->alpha = 1;
}

Sequence TeaPartyChatScene::RunFade(bool fadeIn, Callback then) {
    // Both ends are included, so 21 steps of 0.02 s take about 0.42 s. On step 5 a fade-in stands
    // at 5 / 20 = 0.25 and a fade-out at 0.75.
    for (int step = 0; step <= FadeSteps; ++step) {
        object->alpha = static_cast<float>(fadeIn ? step : FadeSteps - step) / FadeSteps;
        co_await Seconds(FadeStepSeconds);
    }
    if (then) {
        then();
    }
}
