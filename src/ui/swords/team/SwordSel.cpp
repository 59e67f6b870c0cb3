/*
 * Shows one sword in one of five poses and lets the player buy its outfit. The two UIUpdate
 * overloads that take a record store it with its mode, then hand over to the third, which keeps
 * the config and calls SetIndex. SetIndex does the redrawing: it loads the portrait with a tint
 * taken from IsOpen and IsForSale, then has LayOut place it, and SetIsFull goes through it too.
 * Unlock pays at once or asks first, and both ways end in Unlocking, which tells the server.
 */
#include "ui/swords/team/SwordSel.h"

#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/DragWidgets.h"
#include "ui/toolkit/widgets/SmallEffects.h"

TEMPLATE_BEHAVIOUR(SwordSel, Behaviour, Sword, unlockAudio, unlockEffect, verticalC, horizontalC, lineIndicies_ver,
                   lineIndicies_hor, unlockBtn, leftBtn, rightBtn, emptyImage, swordImageObj, unlockText,
                   silhouetteGlow, beginBtn, turnsInFullView, OnClickLeft, OnClickRight, OnClickBack, OnPointerClick,
                   Unlock);

namespace {

// The order is the pose index: Casual must stay at CasualPose (3) and Ultimate at AwakenedPose
// (4), and the page dots follow it too.
constexpr std::array StateNames = {Pose::Stand, Pose::Fight, Pose::Dying, Pose::Casual, Pose::Ultimate};
constexpr int PoseCount = static_cast<int>(StateNames.size());

struct Placement {
    Vec2 position;
    float depth;
    float rotation;
    Vec2 size;
};

constexpr Placement Upright{{-435, 0}, 0, 0, {768, 1024}};
constexpr Placement FullWide{{-370, 0}, 650, 90, {1536, 2048}};
constexpr Placement FullNarrow{{-300, 0}, 750, 90, {1536, 2048}};
constexpr Placement FullStanding{{0, 0}, 800, 0, {1536, 2048}};
// A room of 1920 by 1080 is wide, as 1920 exceeds 1.38 * 1080 = 1490.4; one of 1024 by 768 is not,
// as 1.38 * 768 = 1059.84.
constexpr float WideAspect = 1.38f;
constexpr float TurnSeconds = 0.3f;
constexpr int FadeFrames = 25;

std::string OutfitQuestion(uint32_t price) {
    return fmt::format("{}{}符", GameText::EnableCardTeaParty, price);
}

void SelectDot(const std::vector<Ref<LineIndex>>& dots, int pose) {
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i]->Selected(static_cast<int>(i) == pose);
    }
}

}  // namespace

void SwordSel::UIUpdate(std::shared_ptr<CARD_DATA> card, const CARD_CONFIG* config, int pose) {
    // Turns the paging buttons and the upright dots off. SetIndex brings back the portrait, the
    // glow and the unlock button as needed, but not those, so an owned sword shows without paging.
    SetSwordIsNotSelected(true);
    mode = Mode::DisableSwitch;
    CardData = std::move(card);
    UIUpdate(config, pose);
}

void SwordSel::UIUpdate(std::shared_ptr<ILLUCARD_DATA> entry, const CARD_CONFIG* config, int pose) {
    mode = Mode::EnableSwitch;
    IlluCardData = std::move(entry);
    UIUpdate(config, pose);
}

// Mode and record must be set before this runs, because SetIndex reads both to choose tint and
// sale.
void SwordSel::UIUpdate(const CARD_CONFIG* config, int pose) {
    CardCfg = config;
    if (config) {
        unlockText->text = OutfitQuestion(config->LoungewarePrice);
    }
    SetIndex(pose);
}

void SwordSel::SetIndex(int pose) {
    SetSwordIsNotSelected(!CardCfg);
    if (!CardCfg) {
        return;
    }
    // Wraps to the other end, not by remainder: from 4 a step right gives 5 and so 0, from 0 a
    // step left gives -1 and so 4, but 7 would also give 0.
    if (pose >= PoseCount) {
        pose = 0;
    } else if (pose < 0) {
        pose = PoseCount - 1;
    }
    SelectDot(lineIndicies_ver, pose);
    SelectDot(lineIndicies_hor, pose);
    const Ref<Image> portrait = Spriter::LoadSwordImage(swordImageObj, StateNames.at(static_cast<size_t>(pose)),
                                                        CardCfg->CodeName, TintOf(pose));
    if (mode == Mode::EnableSwitch && IsOpen(pose)) {
        portrait->hide = "seal";  // The book has no landscape for the emblem to cover.
    }
    silhouetteGlow->SetActive(TintOf(pose) == Colors::Black);
    unlockBtn->SetActive(IsForSale(pose));
    LayOut();
    // Fades only when the pose differs from the last one, so a redraw for the full view does not
    // flicker. It comes after the load, so that the fade gets the new portrait.
    if (std::exchange(_index, pose) != pose) {
        Start(FadeIn(Spriter::PortraitIn(swordImageObj)));
    }
}

void SwordSel::LayOut() {
    verticalC->SetActive(!_isFull);
    horizontalC->SetActive(_isFull);

    const Vec2 room = object->Size();
    const Placement& turned = room.x > WideAspect * room.y ? FullWide : FullNarrow;
    const Placement& full = turnsInFullView ? turned : FullStanding;
    const Placement& placement = _isFull ? full : Upright;
    swordImageObj->Get<DragStretch>()->SetEnabled(_isFull);
    // Ends a turn still under way before the new one starts. Position, size and depth jump at
    // once; only the rotation is eased.
    Tween::Stop(swordImageObj);
    swordImageObj->SetLocalPosition(placement.position);
    swordImageObj->SetSize(placement.size);
    swordImageObj->depth = placement.depth;
    Tween::RotateTo(swordImageObj, placement.rotation, TurnSeconds);
}

// The first three poses are open to everyone. An owned sword also counts its awakened pose as open
// whatever IsOpenEx says; the book checks the entry's flag for each of the last two. Without a
// record those two are closed.
bool SwordSel::IsOpen(int pose) const {
    if (pose < CasualPose) {
        return true;
    }
    if (mode == Mode::DisableSwitch) {
        return CardData && (pose == AwakenedPose || CardData->IsOpenTeaParty);
    }
    return IlluCardData && (pose == AwakenedPose ? IlluCardData->IsOpenEx : IlluCardData->IsOpenTeaParty);
}

// For an owned sword IsOpen fails only at the casual pose without its outfit, so that is the one
// pose ever for sale.
bool SwordSel::IsForSale(int pose) const {
    return mode == Mode::DisableSwitch && CardData && !IsOpen(pose);
}

Color SwordSel::TintOf(int pose) const {
    if (IsOpen(pose)) {
        return Colors::White;
    }
    return IsForSale(pose) ? Colors::Grey : Colors::Black;
}

// Takes 26 steps, from alpha 0 at frame 0 through 0.2 at frame 5 to exactly 1 at frame 25. The
// portrait is tested before each step, as it may be gone after a wait.
Sequence SwordSel::FadeIn(Ref<Object> portrait) {
    for (int frame = 0; frame <= FadeFrames && portrait; ++frame) {
        portrait->alpha = static_cast<float>(frame) / FadeFrames;
        co_await NextFrame();
    }
}

void SwordSel::SetIsFull(bool full) {
    _isFull = full;
    SetIndex(_index);
}

void SwordSel::SetEnableSwitch(bool enable) {
    _enableSwitch = enable;
    horizontalC->SetActive(enable && _isFull);
    verticalC->SetActive(enable && !_isFull);
}

void SwordSel::SetEnableClick(bool enable) {
    _enableClick = enable;
    // Must come before the dots are hidden below: SetIndex runs LayOut, which shows verticalC
    // again in the upright view.
    if (enable && _index != CasualPose) {
        SetIndex(CasualPose);
    }
    verticalC->SetActive(!enable);
    if (enable) {
        SetSwordClr(Colors::White);
    }
}

// Works one way for the controls: an empty place turns them off, but a sword does not turn them on
// here.
void SwordSel::SetSwordIsNotSelected(bool empty) {
    _swordIsNotSelected = empty;
    emptyImage->SetActive(empty);
    swordImageObj->SetActive(!empty);
    if (!empty) {
        return;
    }
    for (const Ref<Object>& control : {silhouetteGlow, unlockBtn, leftBtn, rightBtn}) {
        control->SetActive(false);
    }
    for (const Ref<LineIndex>& dot : lineIndicies_ver) {
        dot->SetActive(false);
    }
}

void SwordSel::SetSwordClr(Color color) {
    if (const Ref<Object> portrait = Spriter::PortraitIn(swordImageObj)) {
        portrait->At<Image>("Image")->color = color;
    }
}

void SwordSel::OnHidden() {
    if (Sword) {
        Sword->Destroy();
    }
    // Hiding ends a fade where it stands.
    if (const Ref<Object> portrait = swordImageObj ? Spriter::PortraitIn(swordImageObj) : nullptr) {
        portrait->alpha = 1;
    }
}

void SwordSel::OnClickBack() {
    // Switches before reporting, so OnClickFun already sees the new IsFull.
    SwitchFull();
    ReportClick();
}

void SwordSel::OnPointerClick() {
    if (enableFull && !_isFull) {
        SetIsFull(true);
    }
    ReportClick();
}

void SwordSel::ReportClick() const {
    if (_enableClick && OnClickFun) {
        OnClickFun();
    }
}

bool SwordSel::IsInTutorial() const {
    return beginBtn && SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstTeaParty);
}

void SwordSel::Unlock(bool ask) {
    if (!CardData || CardData->Uuid.IsEmpty()) {
        return;
    }
    const uint32_t price = Prices::Outfit(*CardData);
    // Skips the question only if the money suffices; a price equal to the money does. A player who
    // is short gets the question even when `ask` is false.
    if (!ask && Game::Player()->Money >= price) {
        Unlocking();
        return;
    }
    const Callback unlock = WhileAlive([this] {
        GuideToBegin();
        Unlocking();
    });
    const bool canPay =
        MainUI()->AskToPay(OutfitQuestion(price), price, unlock, WhileAlive([this] { AskAgain(); })).canPay;
    if (!IsInTutorial()) {
        return;
    }
    if (canPay) {
        Guide()->TalkThenPoint(GameText::TeaPartyTalkerContents5, Side::Left, MainUI()->panelConfirm->At("Confirm"));
    } else {
        // The tutorial cannot go on without the purchase, so it is marked as done instead of
        // waiting for it.
        Guide()->End();
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstTeaParty, SelfPlayerPrefs::Done);
    }
}

void SwordSel::TakeUpTutorial() {
    if (!IsInTutorial() || !CardData) {
        return;
    }
    // A visible unlock button means that the outfit is still to be bought.
    if (unlockBtn->ActiveInScene()) {
        Guide()->TalkThenPoint(GameText::TeaPartyTalkerContents4, Side::Left, unlockBtn);
    } else {
        Guide()->TalkThenPoint(GameText::TeaPartyTalkerContents7, Side::Left, beginBtn);
    }
}

void SwordSel::AskAgain() {
    if (IsInTutorial()) {
        Guide()->DeleteObj();
        Guide()->ShowObj(unlockBtn, true);
    }
}

void SwordSel::GuideToBegin() {
    if (IsInTutorial()) {
        Guide()->Talk(this, GameText::TeaPartyTalkerContents6, Side::Right,
                      [this] { Guide()->TalkThenPoint(GameText::TeaPartyTalkerContents7, Side::Left, beginBtn); });
    }
}

// Needs CardData, which Unlock has checked. The flag that IsOpen reads is not changed here, so the
// pose keeps its grey tint until the record is updated and drawn again.
void SwordSel::Unlocking() {
    Sound::PlayEffect(unlockAudio);
    unlockEffect->Play();
    Game::Server().EnableTeaParty(CardData->Uuid);
    MainUI()->BeginWaitSendMessage();
}
