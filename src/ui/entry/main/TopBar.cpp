/*
 * Fills the bar from the player's record, once at creation and again at each `AVATAR_DATA` update,
 * while the title comes in separately through `UpdateTitleName`. A looping sequence makes the
 * settings button glow; its id is kept so that a restart replaces the loop.
 */
#include "ui/entry/main/TopBar.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TopBar, ZarnBehaviour, SettingButton, leftTitleText, rightTitleText, PlayDengLongAnimaton);

namespace {

constexpr auto GlowProperty = "_node_7613";
constexpr double GlowPauseSeconds = 2;
/// The glow rises from 1 to 4 in this many frames, and falls again.
constexpr int GlowSteps = 60;
constexpr float GlowPerStep = 0.05f;

}  // namespace

void TopBar::OnCreated() {
    Game::OnUpdate<AVATAR_DATA>(this, &TopBar::UpdateTopBar);
    UpdateTopBar();
}

void TopBar::UpdateTopBar() {
    const auto player = Game::Player();
    SetText("NickName", player->Name.value_or(""));
    SetText("Level", fmt::format("Lv.{}", player->Level));
    SetText("Res/R1", player->CurRes.R1);
    SetText("Res/R2", player->CurRes.R2);
    SetText("Res/R3", player->CurRes.R3);
    SetText("Res/R4", player->CurRes.R4);
    SetText("Res/R5", player->Money);
    At<Slider>("ExpSlider")->SetValue(ExpShare(player->CurExp, Game::PlayerLevel().UpExp));
}

void TopBar::UpdateTitleName(const std::string& title, bool isMainPage) {
    leftTitleText->text = Utf8::Substring(title, 0, 1);
    rightTitleText->text = Utf8::Substring(title, 1, 1);
    At("NickName")->SetActive(isMainPage);
    At("Avatar")->SetActive(isMainPage);
    Get<Animator>()->start = isMainPage ? "MainPage" : "FeatureScreen";
    Get<Animator>()->Play(Get<Animator>()->start);
}

void TopBar::EnableSettings(bool enable) {
    SettingButton->interactable = enable;
}

void TopBar::PlayDengLongAnimaton() {
    // `OnShown` comes here too, so a loop may already be running; two at once would both write the
    // glow.
    Stop(glowing);
    glowing = Start(Glow());
}

Sequence TopBar::Glow() {
    while (true) {
        co_await Seconds(GlowPauseSeconds);
        // From -60 to 60 the value climbs and falls in one loop of 121 frames: step -60 gives 1,
        // step -30 gives 1 + 30 * 0.05 = 2.5, step 0 gives 4.
        for (int step = -GlowSteps; step <= GlowSteps; ++step) {
            SettingButton->material.floats[GlowProperty] =
                1 + static_cast<float>(GlowSteps - std::abs(step)) * GlowPerStep;
            co_await NextFrame();
        }
    }
}
