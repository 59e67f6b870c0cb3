#include "ui/entry/main/PlayerInfoAndSetPanel.h"

#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PlayerInfoAndSetPanel, ZarnBehaviour, _playerInfoButton, _optionsButton, InputXuanYanText,
                   soundButtons, soundSliders, ShengYinButtonSprite, PlayerInfoButtonClick, OptionsButtonClick,
                   OkButtonClick, QieHuanButtonClick, ShengYinButtonClick, Close);

namespace {

constexpr std::array SoundKinds = {Sound::Kind::Music, Sound::Kind::Effect, Sound::Kind::Voice};

/// Music that is switched off plays on unheard; switched on, it starts if it is not playing.
void ApplyMusicSettings() {
    const Ref<AudioSource> music = MainUI()->MainAudio;
    music->SetVolume(Sound::IsOn(Sound::Kind::Music) ? Sound::Volume(Sound::Kind::Music) : 0);
    if (!music->IsPlaying()) {
        Sound::PlayMusic(music);
    }
}

}  // namespace

void PlayerInfoAndSetPanel::OnCreated() {
    At("PlayerInfo/QieHuanButton")->SetActive(ZarnPlatform::defaultInstance().GetValue("PlatformName") == "YSDK");
    for (const Sound::Kind kind : SoundKinds) {
        SetUpSound(kind);
    }
    ShowRecord("PVP", 0, 0);
    UpdateAvatar();
    UpdateBattle();
    Game::OnUpdate<AVATAR_DATA>(this, &PlayerInfoAndSetPanel::UpdateAvatar);
    Game::OnUpdate<BATTLE_DATA>(this, &PlayerInfoAndSetPanel::UpdateBattle);
}

void PlayerInfoAndSetPanel::Close() {
    PlayerInfoButtonClick();
    SetActive(false);
}

void PlayerInfoAndSetPanel::ShowTab(bool profile) {
    _playerInfoButton->SetOn(profile, Notify::No);
    _optionsButton->SetOn(!profile, Notify::No);
    At("PlayerInfo")->SetActive(profile);
    At("Options")->SetActive(!profile);
}

void PlayerInfoAndSetPanel::UpdateAvatar() {
    const auto player = Game::Player();
    const AVATAR_LEVEL_CONFIG& level = Game::PlayerLevel();
    SetText("PlayerInfo/PlayerName", player->Name.value_or(""));
    SetText("PlayerInfo/PlayerLevel", fmt::format("Lv{}", player->Level));
    At<Slider>("PlayerInfo/ExpSlider")->SetValue(ExpShare(player->CurExp, level.UpExp));
    SetText("PlayerInfo/TimeText", DateText(player->CreateTime));
    SetText("PlayerInfo/ZiYuanXianDing/Jin/Text", level.MaxRes.R1);
    SetText("PlayerInfo/ZiYuanXianDing/Yu/Text", level.MaxRes.R2);
    SetText("PlayerInfo/ZiYuanXianDing/Jiao/Text", level.MaxRes.R3);
    SetText("PlayerInfo/ZiYuanXianDing/Qi/Text", level.MaxRes.R4);
}

void PlayerInfoAndSetPanel::UpdateBattle() {
    const BATTLE_DATA& story = Require(Game::Data().battleData());
    ShowRecord("PVE", story.PVEShengNum, story.PVEFuNum);
    if (story.FightSlogen) {
        InputXuanYanText->SetValue(*story.FightSlogen, Notify::No);
    }
}

void PlayerInfoAndSetPanel::ShowRecord(const std::string& row, uint32_t wins, uint32_t losses) {
    const std::string path = "PlayerInfo/BattleInfo/" + row;
    const uint32_t fights = wins + losses;
    const float rate = fights == 0 ? 0 : std::floor(static_cast<float>(wins) / static_cast<float>(fights) * 100);
    SetText(path + "/Zhan/ZhanText", fights);
    SetText(path + "/Sheng/ShengText", fmt::format("<color=#FFFF00>{0}</color>", wins));
    SetText(path + "/Fu/FuText", fmt::format("<color=#66FF00>{0}</color>", losses));
    SetText(path + "/ShengLv/ShengLvText", fmt::format("{0}%", rate));
}

void PlayerInfoAndSetPanel::OkButtonClick() {
    if (!InputXuanYanText->Value().empty()) {
        Game::Server().FightSlogen(InputXuanYanText->Value());
        MainUI()->BeginWaitSendMessage();
    }
}

void PlayerInfoAndSetPanel::QieHuanButtonClick() {
    ZarnPlatform::defaultInstance().PlatformAction("SwitchAccount", "");
}

void PlayerInfoAndSetPanel::SetUpSound(Sound::Kind kind) {
    ShowSwitch(kind);
    const Ref<Slider> slider = soundSliders[static_cast<size_t>(kind)];
    slider->SetValue(Sound::Volume(kind), Notify::No);
    slider->onValueChanged.Add(this, [kind](float volume) {
        Sound::SetVolume(kind, volume);
        ApplyMusicSettings();
    });
}

void PlayerInfoAndSetPanel::ShowSwitch(Sound::Kind kind) {
    soundButtons[static_cast<size_t>(kind)]->sprite = ShengYinButtonSprite[Sound::IsOn(kind) ? 0 : 1];
}

void PlayerInfoAndSetPanel::ShengYinButtonClick(int ShengYinId) {
    if (ShengYinId < 1 || ShengYinId > std::ssize(SoundKinds)) {
        return;
    }
    const Sound::Kind kind = SoundKinds[static_cast<size_t>(ShengYinId - 1)];
    Sound::SetOn(kind, !Sound::IsOn(kind));
    ShowSwitch(kind);
    ApplyMusicSettings();
}
