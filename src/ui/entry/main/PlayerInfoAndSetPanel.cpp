/*
 * Shows the player's data and sound settings, and passes changes on to Sound, the game server or
 * the platform. OnCreated draws everything once and then registers UpdateAvatar and UpdateBattle,
 * which redraw their part when the data changes. Values set by code go in with Notify::No where
 * the control would otherwise report them as the player's input.
 */
#include "ui/entry/main/PlayerInfoAndSetPanel.h"

#include "engine/core/Utf8.h"
#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PlayerInfoAndSetPanel, ZarnBehaviour, _playerInfoButton, _optionsButton, PlayerInfoObj, OptionsObj,
                   _playerName, _playerLevel, _playerSlider, _creatTimeText, _jinNumberText, _yuNumberText,
                   _jiaoNumberText, _qiNumerText, pveRecord, pvpRecord, InputXuanYanText, QieHuanButton, soundButtons,
                   soundSliders, ShengYinButtonSprite, PlayerInfoButtonClick, OptionsButtonClick, OkButtonClick,
                   QieHuanButtonClick, ShengYinButtonClick, Close);

namespace {

// The order fixes the button ids: id 1 is the first entry. The button and slider arrays are
// indexed by the value of the kind itself, so those values must stay within 0 to 2.
constexpr std::array SoundKinds = {Sound::Kind::Music, Sound::Kind::Effect, Sound::Kind::Voice};

/// Music that is switched off plays on unheard; switched on, it starts if it is not playing.
void ApplyMusicSettings() {
    const Ref<AudioSource> music = MainUI()->MainAudio;
    music->SetVolume(Sound::IsOn(Sound::Kind::Music) ? Sound::Volume(Sound::Kind::Music) : 0);
    if (!music->IsPlaying()) {
        Sound::PlayMusic(music);
    }
}

void ShowRecord(const Ref<Object>& row, uint32_t wins, uint32_t losses) {
    const uint32_t fights = wins + losses;
    // Two wins and one loss make 3 fights and 66.67 percent, cut down to 66. Without fights the
    // rate is 0, which avoids a division by zero.
    const float rate = fights == 0 ? 0 : std::floor(static_cast<float>(wins) / static_cast<float>(fights) * 100);
    row->At<Text>("Zhan/ZhanText")->text = std::to_string(fights);
    row->At<Text>("Sheng/ShengText")->text = fmt::format("<color=#FFFF00>{0}</color>", wins);
    row->At<Text>("Fu/FuText")->text = fmt::format("<color=#66FF00>{0}</color>", losses);
    row->At<Text>("ShengLv/ShengLvText")->text = fmt::format("{0}%", rate);
}

}  // namespace

void PlayerInfoAndSetPanel::OnCreated() {
    // Account switching is offered on one platform only; elsewhere the button is hidden.
    QieHuanButton->SetActive(ZarnPlatform::defaultInstance().GetValue("PlatformName") == "YSDK");
    for (const Sound::Kind kind : SoundKinds) {
        SetUpSound(kind);
    }
    // Drawn once with zeros; UpdateBattle touches the story's row alone.
    ShowRecord(pvpRecord, 0, 0);
    UpdateAvatar();
    UpdateBattle();
    Game::OnUpdate<AVATAR_DATA>(this, &PlayerInfoAndSetPanel::UpdateAvatar);
    Game::OnUpdate<BATTLE_DATA>(this, &PlayerInfoAndSetPanel::UpdateBattle);
}

void PlayerInfoAndSetPanel::Close() {
    // The main screen keeps this panel and shows it again later, so it goes back to the profile
    // tab before it hides.
    PlayerInfoButtonClick();
    SetActive(false);
}

void PlayerInfoAndSetPanel::ShowTab(bool profile) {
    // Both toggles are set silently, so that a change made here does not come back as a click.
    _playerInfoButton->SetOn(profile, Notify::No);
    _optionsButton->SetOn(!profile, Notify::No);
    PlayerInfoObj->SetActive(profile);
    OptionsObj->SetActive(!profile);
}

void PlayerInfoAndSetPanel::UpdateAvatar() {
    const auto player = Game::Player();
    const AVATAR_LEVEL_CONFIG& level = Game::PlayerLevel();
    _playerName->text = player->Name.value_or("");
    _playerLevel->text = fmt::format("Lv{0}", player->Level);
    _playerSlider->SetValue(ExpShare(player->CurExp, level.UpExp));
    _creatTimeText->text = DateText(player->CreateTime);
    _jinNumberText->text = std::to_string(level.MaxRes.R1);
    _yuNumberText->text = std::to_string(level.MaxRes.R2);
    _jiaoNumberText->text = std::to_string(level.MaxRes.R3);
    _qiNumerText->text = std::to_string(level.MaxRes.R4);
}

void PlayerInfoAndSetPanel::UpdateBattle() {
    const BATTLE_DATA& story = Require(Game::Data().battleData());
    ShowRecord(pveRecord, story.PVEShengNum, story.PVEFuNum);
    // Without a stored slogan the field keeps what it holds.
    if (story.FightSlogen) {
        InputXuanYanText->SetValue(*story.FightSlogen, Notify::No);
    }
}

void PlayerInfoAndSetPanel::OkButtonClick() {
    const std::string slogan = Utf8::WithoutUnseen(InputXuanYanText->Value());
    // Writes the filtered text back, so the player sees exactly what is sent. If nothing is left
    // of it, no request goes out and no wait begins.
    InputXuanYanText->SetValue(slogan, Notify::No);
    if (!slogan.empty()) {
        Game::Server().FightSlogen(slogan);
        MainUI()->BeginWaitSendMessage();
    }
}

void PlayerInfoAndSetPanel::QieHuanButtonClick() {
    ZarnPlatform::defaultInstance().PlatformAction("SwitchAccount", "");
}

void PlayerInfoAndSetPanel::SetUpSound(Sound::Kind kind) {
    ShowSwitch(kind);
    const Ref<Slider> slider = soundSliders[static_cast<size_t>(kind)];
    // Set silently and before the listener is added, so building the panel does not store a
    // volume.
    slider->SetValue(Sound::Volume(kind), Notify::No);
    // Captures the kind by value, because the listener runs long after this method has returned.
    slider->onValueChanged.Add(this, [kind](float volume) {
        Sound::SetVolume(kind, volume);
        ApplyMusicSettings();
    });
}

void PlayerInfoAndSetPanel::ShowSwitch(Sound::Kind kind) {
    soundButtons[static_cast<size_t>(kind)]->sprite = ShengYinButtonSprite[Sound::IsOn(kind) ? 0 : 1];
}

void PlayerInfoAndSetPanel::ShengYinButtonClick(int ShengYinId) {
    // Ids outside 1 to 3 are ignored, which keeps the index below in range: id 2 gives index 1,
    // the effects.
    if (ShengYinId < 1 || ShengYinId > std::ssize(SoundKinds)) {
        return;
    }
    const Sound::Kind kind = SoundKinds[static_cast<size_t>(ShengYinId - 1)];
    Sound::SetOn(kind, !Sound::IsOn(kind));
    ShowSwitch(kind);
    ApplyMusicSettings();
}
