/*
 * Loads the next scene in the background behind a counter that climbs by at most one per frame.
 * The scene's name travels through the preferences, since LeaveFor runs before this screen exists.
 */
#include "ui/entry/LoadPanel.h"

#include "ui/toolkit/PrefKeys.h"

TEMPLATE_BEHAVIOUR(LoadPanel, Behaviour, LodingNumSprite, BaiFenSprite, TiShiSprite, TiShiImage, JinDuImage, bar);

namespace {

constexpr int Complete = 100;
/// A background load holds here until it may activate.
constexpr float Loaded = 0.9f;

}  // namespace

void LoadPanel::LeaveFor(std::string_view scene) {
    Preferences::SetString(PrefKeys::SceneName, scene);
    Scenes::Load("Loading");
}

void LoadPanel::OnFirstFrame() {
    Start(loadScene(Preferences::GetString(PrefKeys::SceneName)));
    TiShiImage->sprite = TiShiSprite.at(Random::Stream("tips").Range(0, static_cast<int>(TiShiSprite.size())));
}

Sequence LoadPanel::loadScene(std::string sceneName) {
    const auto load = Scenes::LoadInBackground(std::move(sceneName));
    // Without this the new scene could take over before the counter reaches 100.
    load->allowActivation = false;
    for (int shown = 0; shown < Complete;) {
        // Progress stops at Loaded until activation is allowed, so from there the counter runs on
        // freely. At progress 0.5 it waits at 50.
        if (load->progress >= Loaded || shown < static_cast<int>(load->progress * Complete)) {
            JinDu(++shown);
        }
        co_await EndOfFrame();
    }
    load->allowActivation = true;
}

void LoadPanel::JinDu(int num) {
    const std::string digits = std::to_string(num);
    // The extra slot holds the percent sign: 7 fills two images, 100 all four. The count never
    // falls, so no slot needs hiding again.
    for (size_t slot = 0; slot <= digits.size(); ++slot) {
        JinDuImage.at(slot)->sprite = slot < digits.size() ? LodingNumSprite.at(digits[slot] - '0') : BaiFenSprite;
        JinDuImage.at(slot)->SetActive(true);
    }
    bar->SetValue(static_cast<float>(num) / Complete);
}
