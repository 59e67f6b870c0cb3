#pragma once

#include "ui/toolkit/Sound.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The player panel. Its two tabs hold the player's profile and the sound settings.
class PlayerInfoAndSetPanel : public ZarnBehaviour {
public:
    void UpdateAvatar();
    void UpdateBattle();

    void PlayerInfoButtonClick() { ShowTab(true); }
    void OptionsButtonClick() { ShowTab(false); }
    /// Sends the battle slogan.
    void OkButtonClick();
    /// Switches (QieHuan) the account.
    void QieHuanButtonClick();
    /// Switches a kind of sound (ShengYin) on or off: 1 music, 2 effects, 3 voices.
    void ShengYinButtonClick(int ShengYinId);

private:
    friend Engine::TemplateAccess<PlayerInfoAndSetPanel>;

    void OnCreated() override;
    void Close();
    void ShowTab(bool profile);
    void SetUpSound(Sound::Kind kind);
    void ShowSwitch(Sound::Kind kind);

    Ref<Toggle> _playerInfoButton;
    Ref<Toggle> _optionsButton;
    Ref<Object> PlayerInfoObj;
    Ref<Object> OptionsObj;

    Ref<Text> _playerName;
    Ref<Text> _playerLevel;
    Ref<Slider> _playerSlider;
    Ref<Text> _creatTimeText;
    /// The caps of gold (Jin), jade (Yu), glue (Jiao) and lacquer (Qi).
    Ref<Text> _jinNumberText;
    Ref<Text> _yuNumberText;
    Ref<Text> _jiaoNumberText;
    Ref<Text> _qiNumerText;
    /// The rows of the story's fights and of those against players, which do not exist.
    Ref<Object> pveRecord;
    Ref<Object> pvpRecord;
    /// The battle slogan (XuanYan).
    Ref<InputField> InputXuanYanText;
    Ref<Object> QieHuanButton;

    /// By kind of sound.
    std::array<Ref<Button>, 3> soundButtons;
    std::array<Ref<Slider>, 3> soundSliders;
    /// The faces of a sound button: on and off.
    std::array<Sprite, 2> ShengYinButtonSprite;
};
