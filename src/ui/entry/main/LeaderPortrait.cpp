/*
 * Shows the team leader's portrait on the main page and picks its pose. A wound is remembered in
 * the preferences by health and code name, and shows if it belongs to this leader and to the team
 * that fought last. Otherwise the pose follows the face of the switch button. Pose changes by
 * button, recovery and introduction share one fade, which disables the button when it starts.
 */
#include "ui/entry/main/LeaderPortrait.h"

#include "ui/entry/main/MainPageTutorial.h"
#include "ui/entry/main/TouchCard.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(LeaderPortrait, ZarnBehaviour, SwordImage, SwitchButtonObj, SwitchSprit, nameText, head,
                   SwitchButtonClick);

namespace {

/// A leader with less than this share of its health is shown wounded.
constexpr float WoundedShare = 0.4f;

}  // namespace

void LeaderPortrait::ShowSwordImage() {
    // Reset first, so that the button stays hidden if no team has a member.
    _isShowSwitchButton = false;
    HideSwitchButton();
    for (uint16_t team = 0; team < AVATAR_DATA::TeamCount; ++team) {
        if (const auto members = Game::Data().GetTeamCards(team); !members.empty()) {
            // Must be set before `ShowCardInfo`, which leads to `IsBadlyWounded`, where the team
            // is compared.
            MainTeamIndex = team;
            ShowCardInfo(members.front());
            return;
        }
    }
}

void LeaderPortrait::ShowCardInfo(std::shared_ptr<CARD_DATA> cardData) {
    ShowedCardData = std::move(cardData);
    ShowedCardConfig = &Game::Content().RequireCardConfig(ShowedCardData->ItemId);
    _isShowSwitchButton = ShowedCardData->CurIntimacy >= ShowedCardConfig->IntimacyMax;
    OfferSwitchButton();
    nameText->text = ShowedCardConfig->Name;
    head->sprite = Spriter::GetSprite(ShowedCardConfig->CodeName);
    ShowCardSprite();
}

void LeaderPortrait::ShowCardSprite() {
    // `FadeTo` disabled the button, and a fade stopped halfway may not have enabled it again, so
    // the next line does.
    Stop(fading);
    SwitchButtonObj->interactable = true;
    const bool wounded = IsBadlyWounded();
    SwordImage->Show(*ShowedCardConfig, wounded);
    Spriter::LoadSwordImage(SwordImage->object, wounded ? Pose::Dying : ChosenPose(), ShowedCardConfig->CodeName);
    // A leader not shown as wounded clears the record, including one that belongs to another
    // sword.
    if (!wounded) {
        Preferences::SetInt(PrefKeys::DuiZhangHp, PrefKeys::NoWound);
        Preferences::Delete(PrefKeys::DuiZhangCodeName);
    } else if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstMoDao)) {
        MainPageTutorial::MoDaoGuide();
    }
}

bool LeaderPortrait::IsBadlyWounded() const {
    if (Preferences::GetString(PrefKeys::DuiZhangCodeName) != ShowedCardConfig->CodeName ||
        MainTeamIndex != Require(Game::Data().battleData()).Last_TeamId) {
        return false;
    }
    // 30 of 100 health gives 0.3 and shows the wound; 40 of 100 gives 0.4, which is not below the
    // limit. A negative stored value counts as no wound.
    const float share = static_cast<float>(Preferences::GetInt(PrefKeys::DuiZhangHp)) /
                        static_cast<float>(LiveDataCommon::CalcCardFightAttributes(*ShowedCardData, true).HP);
    return share >= 0 && share < WoundedShare;
}

const char* LeaderPortrait::ChosenPose() const {
    // The button keeps its face when the leader changes, so the flag is checked too: a sword
    // without a second pose always stands.
    return _isShowSwitchButton && SwitchButtonObj->sprite == SwitchSprit[1] ? Pose::Ultimate : Pose::Stand;
}

void LeaderPortrait::SwitchButtonClick() {
    const Ref<Object> shown = Spriter::PortraitIn(SwordImage->object);
    // The portrait object is named after its pose; a wounded leader cannot be switched.
    if (shown && shown->name == Pose::Dying) {
        return;
    }
    // The face changes first because `ChosenPose` reads it.
    SwitchButtonObj->sprite = SwitchSprit[SwitchButtonObj->sprite == SwitchSprit[0] ? 1 : 0];
    FadeTo(ChosenPose(), shown);
}

void LeaderPortrait::Recover() {
    Preferences::SetInt(PrefKeys::DuiZhangHp, PrefKeys::NoWound);
    const Ref<Object> shown = Spriter::PortraitIn(SwordImage->object);
    if (shown && shown->name == Pose::Dying) {
        FadeTo(ChosenPose(), shown);
    }
}

void LeaderPortrait::Hide() {
    SwordImage->SetActive(false);
    nameText->object->Parent()->SetActive(false);
}

const CARD_CONFIG& LeaderPortrait::Introduce() {
    // `ShowSwordImage` must have found a leader before this is called.
    if (!ShowedCardConfig) {
        throw Zarn::Error("no team has a leader");
    }
    // Removes the portrait already loaded, so that the fade below starts from nothing.
    SwordImage->object->DestroyChildren();
    SwordImage->SetActive(true);
    nameText->object->Parent()->SetActive(true);
    FadeTo(Pose::Stand, {});
    Sound::PlayVoice(SwordImage->Get<AudioSource>(), ShowedCardConfig->CodeName, "get");
    return *ShowedCardConfig;
}

void LeaderPortrait::FadeTo(const char* pose, const Ref<Object>& from) {
    // Two fades at once would work on the same portrait and button.
    Stop(fading);
    SwitchButtonObj->interactable = false;
    fading =
        Start(Spriter::SwitchSwordImage(SwordImage->object, pose, ShowedCardConfig->CodeName, from, SwitchButtonObj));
}
