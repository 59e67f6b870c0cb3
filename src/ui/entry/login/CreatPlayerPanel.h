#pragma once

#include "ui/entry/login/PlayerNames.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// Character creation: a name, and then one of five starting swords.
class CreatPlayerPanel : public ZarnBehaviour {
private:
    friend Engine::TemplateAccess<CreatPlayerPanel>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Confirms (QueDing) the name.
    void QueDingButtonClick();
    void RandomButtonClick();
    void CreatAvatarCompleted();
    void NotifyMessage(int NotifyCode, const std::string& NotifyMsg);

    /// The left arrow shows the next sword, as a swipe to the left does.
    void LeftButtonClick() { Turn(1); }
    void RightButtonClick() { Turn(-1); }
    void Turn(int step);
    void FollowSwipe();
    Sequence SwitchCard(uint16_t cardId);
    void ShowCardInfo(uint16_t cardId);
    void PlayCardAudio();
    void OkButtonClick();

    Ref<Object> InputPlayerNamePanel;
    Ref<InputField> InputPlayerName;
    /// The sword's name, and the two copies of the next name that the switch animates.
    Ref<Text> CardName1Text;
    Ref<Text> CardName2Text;
    Ref<Text> CardNameCopyText;
    Ref<Text> CardIntroduceText;
    /// The credit for the sword's voice (ShengYou).
    Ref<Text> ShengYouText;
    Ref<Object> SwordImage;
    Ref<Object> SwordFightImage;

    PlayerNames names;
    std::vector<uint16_t> CardIds;
    int _selectCardIndice = 0;
    uint16_t _selectCardId = 0;
    /// The frames since a swipe last turned the page.
    int _waitTime = std::numeric_limits<int>::max();
    /// The sword is chosen: enter the game once the server has answered.
    bool _isEnterGame = false;
};
