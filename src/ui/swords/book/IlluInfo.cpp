/*
 * Shows one sword's page and slides its two panels away while the picture is in full view. The
 * home positions are recorded once at creation, and each move is computed from them, so
 * interrupted or repeated moves cannot add up to a drift.
 */
#include "ui/swords/book/IlluInfo.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/team/AttributeTable.h"
#include "ui/swords/team/SwordSel.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(IlluInfo, Behaviour, PropTabel, ContentTabel, Stars, SwordName, Presentation, attributes, swordSel,
                   OnVoice);

namespace {

constexpr float OpeningSeconds = 0.8f;
constexpr float LeavingSeconds = 1;
constexpr float ReturningSeconds = 0.6f;
// One canvas height, subtracted for one panel and added for the other, so they leave in opposite
// vertical directions.
constexpr Vec2 OffScreen{0, Engine::CanvasSize.y};

}  // namespace

void IlluInfo::OnCreated() {
    prevPropPos = PropTabel->anchoredPosition;
    prevContentPos = ContentTabel->anchoredPosition;
    swordSel->enableFull = true;
    swordSel->OnClickFun = [this] { FollowFullView(); };
}

void IlluInfo::UIUpdate(std::shared_ptr<ILLUCARD_DATA> illuCardData, const CARD_CONFIG& cardCfg) {
    // Kept as a pointer for OnVoice, so the config must outlive its use by the page, and UIUpdate
    // must come before the first voice.
    _cardCfg = &cardCfg;
    Stars->Show(cardCfg.ItemRarity);
    attributes->Show(cardCfg.FightAttributes);
    SwordName->text = cardCfg.Name;
    Presentation->text = cardCfg.Descript;
    swordSel->SetEnableSwitch(true);
    swordSel->UIUpdate(std::move(illuCardData), &cardCfg, 0);
    BringPanelsHome(OpeningSeconds);
}

void IlluInfo::FollowFullView() {
    const bool full = swordSel->IsFull();
    MainUI()->ShowTopBar(!full, !full);
    if (full) {
        Tween::MoveAnchoredTo(PropTabel, prevPropPos - OffScreen, LeavingSeconds);
        Tween::MoveAnchoredTo(ContentTabel, prevContentPos + OffScreen, LeavingSeconds);
    } else {
        BringPanelsHome(ReturningSeconds);
    }
}

void IlluInfo::BringPanelsHome(float seconds) {
    Tween::MoveAnchoredTo(PropTabel, prevPropPos, seconds);
    Tween::MoveAnchoredTo(ContentTabel, prevContentPos, seconds);
}

void IlluInfo::OnVoice() {
    Sound::PlayVoice(Get<AudioSource>(), _cardCfg->CodeName, "get");
}
