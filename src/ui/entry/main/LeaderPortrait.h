#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class TouchCard;

/// Shows the first member of the first team that has one, in the pose that suits it: standing, awakened or wounded.
class LeaderPortrait : public ZarnBehaviour {
public:
    void ShowSwordImage();
    /// Between the standing and the awakened pose.
    void SwitchButtonClick();
    /// Fades from the wounded pose to the one that the player has chosen.
    void Recover();

    /// For the first talks: keeps the leader out of sight, and then fades it in with its greeting.
    void Hide();
    const CARD_CONFIG& Introduce();

    void HideSwitchButton() { SwitchButtonObj->SetActive(false); }
    /// Only an awakened sword has a second pose.
    void OfferSwitchButton() { SwitchButtonObj->SetActive(_isShowSwitchButton); }

private:
    friend Engine::TemplateAccess<LeaderPortrait>;

    void ShowCardInfo(std::shared_ptr<CARD_DATA> cardData);
    void ShowCardSprite();
    bool IsBadlyWounded() const;
    const char* ChosenPose() const;
    void FadeTo(const char* pose, const Ref<Object>& from);

    Ref<TouchCard> SwordImage;
    Ref<Button> SwitchButtonObj;
    /// The switch button's faces: offering the awakened pose, and offering the standing one.
    std::array<Sprite, 2> SwitchSprit;
    Ref<Text> nameText;
    Ref<Image> head;

    bool _isShowSwitchButton = false;
    const CARD_CONFIG* ShowedCardConfig = nullptr;
    std::shared_ptr<CARD_DATA> ShowedCardData;
    uint16_t MainTeamIndex = 0;
    SequenceId fading{};
};
