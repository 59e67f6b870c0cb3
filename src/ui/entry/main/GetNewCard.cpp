/*
 * Plays the reveal of a new sword: a particle burst behind a mask, the portrait with a short
 * bounce, then its voice, name and dialogue. `Show` resets the view, fills it from the sword's
 * configuration and starts the timed sequence. Taps are ignored until that sequence ends, about
 * 4.2 seconds later. `Close` clears the view and, at the right point of the tutorial, moves the
 * guide on.
 */
#include "ui/entry/main/GetNewCard.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GetNewCard, ZarnBehaviour, newSwordParticle, _cardNamePanel, _mask, stars, bg, dialog, cardImage,
                   nameText, NewSwordAudio, GetSwordAudio);

namespace {

constexpr double BurstSeconds = 2.75;
constexpr double ParticleRiseTime = 2.9;
constexpr Vec2 ParticlesRisen{0, 520};
constexpr float EntryScale = 1.4f;
constexpr float BounceScale = 1.3f;
constexpr float RestScale = 1.2f;

void FinishForgeTutorial() {
    const auto toTeams = [] {
        MainUI()->PointAtBackButton();
        GuideStates::Set(GuideStates::Team);
    };
    Guide()->Talk(MainUI().Pointer(), GameText::ForgeTalkerContents7, Side::None, toTeams);
    if (const Ref<Object> smith = MainUIManager::SmithFigure()) {
        Guide()->ShowObj(smith, false);
    }
}

}  // namespace

void GetNewCard::Show(uint32_t itemId, Callback clickFun, bool isHaveTopBar) {
    // The copy has to come before the move on the next line, which may leave `clickFun` empty.
    clickFunction = clickFun;
    dialog->OnFinishFun = std::move(clickFun);
    // Ends a reveal that is still running, which could otherwise enable the tap too early for this
    // sword.
    StopAllSequences();
    SetActive(true);
    if (isHaveTopBar) {
        MainUI()->ShowTopBar(false, false);
    }
    Sound::PlayEffect(NewSwordAudio);

    dialog->SetActive(false);
    _cardNamePanel->SetActive(false);
    ShowSword(false);
    const CARD_CONFIG* sword = Game::Content().GetCardConfig(itemId);
    // With nothing to reveal, the player can go on at once.
    enableClickFun = sword == nullptr;
    if (sword) {
        Prepare(*sword);
        Start(Reveal(sword));
    }
}

void GetNewCard::Prepare(const CARD_CONFIG& sword) {
    Spriter::LoadSwordImage(cardImage, Pose::Stand, sword.CodeName);
    nameText->text = sword.Name;
    stars->Show(sword.ItemRarity);
    // Integer division pairs the stars: 1 and 2 give grade 0, 3 and 4 give 1, 5 and 6 give 2.
    const int grade = (StarsOf(sword.ItemRarity) - 1) / 2;
    for (int i = 0; i < bg->ChildCount(); ++i) {
        bg->Child(i)->SetActive(i == grade);
    }
    newSwordParticle->Play();
    // An earlier reveal may have left this object at `ParticlesRisen`.
    At("Follow")->anchoredPosition = {};
    After(ParticleRiseTime, [this] { At("Follow")->anchoredPosition = ParticlesRisen; });
}

void GetNewCard::ShowSword(bool shown) {
    _mask->SetActive(!shown);
    cardImage->SetActive(shown);
}

// The pointer is used after several waits, so the configuration must outlive the sequence.
Sequence GetNewCard::Reveal(const CARD_CONFIG* sword) {
    co_await Seconds(BurstSeconds);
    cardImage->SetActive(true);
    cardImage->scale = {EntryScale, EntryScale};
    // The shrinking takes 0.75 seconds, the sum of the next two waits; its first 0.05 seconds pass
    // with the mask still up.
    ScalePortrait(RestScale, 0.75f);
    co_await Seconds(0.05);
    ShowSword(true);
    co_await Seconds(0.7);
    ScalePortrait(BounceScale, 0.02f);
    co_await Seconds(0.015);
    ScalePortrait(RestScale, 0.02f);
    co_await Seconds(0.015);

    Sound::PlayVoice(GetSwordAudio, sword->CodeName, "get");
    _cardNamePanel->SetActive(true);
    co_await Seconds(0.2);
    dialog->SetActive(true);
    dialog->Names = {sword->Name};
    dialog->SetContents({sword->Dialogue});
    co_await Seconds(0.5);
    enableClickFun = true;
}

void GetNewCard::ScalePortrait(float scale, float seconds) {
    Tween::ScaleTo(cardImage, {scale, scale}, seconds);
}

void GetNewCard::OnPointerClick(const PointerEvent&) {
    // Runs a copy, because the action may call `Show`, which replaces `clickFunction`.
    if (const Callback action = clickFunction; enableClickFun && action) {
        action();
    }
}

void GetNewCard::Close(bool isHaveTopBar) {
    newSwordParticle->Clear();
    SetActive(false);
    if (isHaveTopBar) {
        MainUI()->ShowTopBar(true, true);
    }
    // `FinishForgeTutorial` talks through the main screen, so it needs one to exist.
    if (MainUI() && GuideStates::IsAt(GuideStates::Forge1)) {
        FinishForgeTutorial();
    }
}
