/*
 * Runs the screen where a host sword and a scene are picked before a tea party, from restoring the
 * last choice to handing over to the chat. The host is held as a Guid and looked up again at each
 * use, so a sword that has left the player's data leaves the place empty. SelectSword is the one
 * place that changes it, because the listeners, the stored preference and the portrait must change
 * together. Purchases go to the server, and the numbers on screen follow when TEAPART_DATA is
 * updated.
 */
#include "ui/features/tea/TeaPartyMain.h"

#include <charconv>

#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/features/tea/Awakening.h"
#include "ui/features/tea/IntimacyMeter.h"
#include "ui/features/tea/SeceneSel.h"
#include "ui/features/tea/TeaPartyChat.h"
#include "ui/features/tea/TeaSceneLock.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/PickerTutorial.h"
#include "ui/swords/team/SwordSel.h"
#include "ui/swords/team/TeamChange.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TeaPartyMain, ZarnBehaviour, swordSel, TeaPartyAudio, teaPartyChat, seceneSel, intimacy, awakening,
                   resetHour, teaPartCount, hostTag, hostName, intimacyP, ultimate, OnClickSword, FullUpTeaPartCount,
                   UnlockScene, Begin);

namespace {

using SelfPlayerPrefs::IsFirstTeaParty;

/// The last host on this device.
constexpr auto HostKey = "TeaPartySwordUuid";
// Used both for the price shown and for the count sent to the server, so the two cannot differ.
constexpr uint16_t RefillCount = 3;

/// The carousel's position at this player's last tea party.
std::string SceneKey() {
    // The player's Uuid keeps the positions of several accounts on one device apart; HostKey has
    // no such part and is shared by them.
    return "TeaPartySceneIndex" + Game::Player()->Uuid.ToString();
}

TEAPART_DATA TeaParties() {
    return Require(Game::Data().teaPartData());
}

void BuyTeaParties(uint16_t count) {
    Game::Server().FullUpTeaPartyCount(count);
    MainUI()->BeginWaitSendMessage();
}

// An empty text means that nothing has to be bought, and Begin relies on that to skip the
// question.
std::string CostText(const Prices::TeaPartyQuote& quote) {
    std::string text;
    if (quote.buysOutfit) {
        text += PriceText(GameText::TeaPartyIsNotOpen, quote.outfit);
    }
    if (quote.buysExtra) {
        text += PriceText(GameText::InsufficientTeaPartyCount, quote.extra);
    }
    return text;
}

// With no row to point at, the tutorial could not go on, so it is ended and marked as done.
void GuideToFirstRow() {
    if (const Ref<Object> row = ItemView::GetItemView()->ShownRow(0)) {
        Guide()->ShowObj(row, false);
        return;
    }
    Guide()->End();
    SelfPlayerPrefs::SetString(IsFirstTeaParty, SelfPlayerPrefs::Done);
}

}  // namespace

void TeaPartyMain::OnCreated() {
    instance = this;
    PickerTutorial::teaPartyUnlockBtn = swordSel->unlockBtn;
}

Sequence TeaPartyMain::StartUp() {
    co_await EndOfFrame();
    Sound::PlayMusic(TeaPartyAudio);
    Restore();
    intimacy->Forget();
    if (SelfPlayerPrefs::IsNotBegun(IsFirstTeaParty)) {
        // The tutorial begins at the empty place, whoever was host on this device before.
        SelectSword({});
        Guide()->TalkThenPoint(GameText::TeaPartyTalkerContents1, Side::Left, swordSel->emptyImage);
    }
    swordSel->TakeUpTutorial();
    swordSel->OnClickFun = [this] { OnClickSword(); };
    swordSel->SetEnableSwitch(false);
    swordSel->enableFull = false;

    // Draws what is already known; the server's answer to the request below comes back through the
    // listener that SelectSword registered.
    TeaPartyUpdate();
    Game::Server().UpdateTeaParty();
    MainUI()->BeginWaitSendMessage();
}

/// A preference that cannot be read counts as none.
void TeaPartyMain::Restore() {
    const std::string scene = Preferences::GetString(SceneKey());
    uint16_t position = 0;
    // On failure from_chars leaves `position` at 0, as it does for "70000", which does not fit 16
    // bits. "12x" still gives 12.
    std::from_chars(scene.data(), scene.data() + scene.size(), position);
    seceneSel->SetIndex(position);
    SelectSword(Guid::TryParse(Preferences::GetString(HostKey)).value_or(Guid{}));
}

void TeaPartyMain::Show() {
    ultimate->SetActive(false);
    SetActive(true);
    SelectSword(cardUuid);
}

void TeaPartyMain::DisplayUpgradeParticle() {
    ultimate->SetActive(true);
    Sound::PlayEffect("Music/YinXiao/heart");
}

std::shared_ptr<CARD_DATA> TeaPartyMain::Host() const {
    return cardUuid.IsEmpty() ? nullptr : Game::Data().GetCardData(cardUuid);
}

void TeaPartyMain::SelectSword(Guid uuid) {
    cardUuid = uuid;
    const auto host = Host();
    Preferences::SetString(HostKey, host ? uuid.ToString() : "");
    // This drops the tea-party listener along with the old host's, so the former is registered
    // again at once. Without the clearing, a sword no longer chosen would still call SwordUpdate.
    ClearAllListener();
    Game::OnUpdate<TEAPART_DATA>(this, &TeaPartyMain::TeaPartyUpdate);
    if (host) {
        Game::Store().AddUpdateListener(uuid, this, &TeaPartyMain::SwordUpdate);
        intimacyP->Play();
    } else {
        intimacyP->StopEmitting();
    }
    intimacy->Show(host.get());
    ShowPortrait();
}

void TeaPartyMain::ShowPortrait() {
    const auto host = Host();
    const CARD_CONFIG* config = host ? LiveDataCommon::GetCardConfig(*host) : nullptr;
    swordSel->UIUpdate(host, config, SwordSel::CasualPose);
    hostTag->SetActive(config != nullptr);
    hostName->text = config ? config->Name : "";
}

void TeaPartyMain::SwordUpdate() {
    if (const auto host = Host()) {
        // The item's id is copied, so the awakening shown is that of the sword that was raised,
        // even if the host changes before the callback runs.
        intimacy->Raise(*host, [this, id = host->ItemId] { awakening->Play(Game::Content().RequireCardConfig(id)); });
    } else {
        intimacy->Show(nullptr);
    }
    ShowPortrait();
}

void TeaPartyMain::TeaPartyUpdate() {
    teaPartCount->text = fmt::format("{} / {}", TeaParties().RemainCount, Game::Content().valueConfig.TeaPartyCount);
    resetHour->text = std::to_string(ResetHour);
    // The position stays the same, but whether a bought scene is open depends on the data that has
    // just changed.
    seceneSel->SetIndex(seceneSel->Index());
}

void TeaPartyMain::OnClickSword() {
    using enum SwordSorter::WT;
    if (SelfPlayerPrefs::IsNotBegun(IsFirstTeaParty)) {
        Guide()->Talk(this, GameText::TeaPartyTalkerContents2, Side::Right, GuideToFirstRow);
    }
    ItemView::GetItemView()->Show(
        ItemView::ShowType::Sword,
        {.Filters = SwordSorter::GetItemValues(std::not_fn(IsAway), {index, level, star, team, teaParty}),
         .selGuids = Host() ? std::vector{cardUuid} : std::vector<Guid>{},
         .Action = WhileAlive([this] { SetCard(); })});
}

void TeaPartyMain::SetCard() {
    SelectSword(ItemView::selectedGuids.empty() ? Guid{} : ItemView::selectedGuids.front());
    swordSel->TakeUpTutorial();
}

void TeaPartyMain::FullUpTeaPartCount() {
    // With a limit of 3, a count of 3 or more stops here, while 2 goes on to the offer of a
    // refill.
    if (Game::Content().valueConfig.TeaPartyCount <= static_cast<float>(TeaParties().RemainCount)) {
        MainUI()->ShowConfirm(GameText::FullCardTeaPartyCount);
        return;
    }
    const TEAPART_DATA parties = TeaParties();
    const uint64_t price = Prices::TeaParties(parties, RefillCount).total;
    MainUI()->AskToPay(PriceText(GameText::Format(GameText::RefillTeaPartyCount, parties.RemainCount), price), price,
                       [] { BuyTeaParties(RefillCount); });
}

void TeaPartyMain::UnlockScene() {
    const CHATTEA_SCENE_CONFIG& scene = *seceneSel->GetChatTeaSceneConfig(seceneSel->Index());
    const std::string condition = TeaSceneLock::Condition(scene);
    // An empty condition belongs to a scene with no lock or one of an unknown kind, and there is
    // nothing to offer for either.
    if (seceneSel->IsOpen() || condition.empty()) {
        return;
    }
    // Money opens just the bought kind; for the others the player is told what is required.
    if (scene.LockType != CHATTEA_SCENE_CONFIG::Bought) {
        MainUI()->ShowConfirm(condition);
        return;
    }
    MainUI()->AskToPay(condition, scene.LockType_1_Fu, [index = scene.Index] {
        Sound::PlayEffect("Music/YinXiao/unlock");
        Game::Server().UnlockTeaPartyScene(index);
        MainUI()->BeginWaitSendMessage();
    });
}

void TeaPartyMain::Begin() {
    // Before any question, whose Cancel would leave the tutorial's background up with nothing to press.
    if (SelfPlayerPrefs::IsAtSecondStep(IsFirstTeaParty)) {
        Guide()->End();
    }
    const auto host = Host();
    if (!host || !seceneSel->IsOpen()) {
        MainUI()->ShowConfirm(host ? GameText::SceneIsNotOpen : GameText::NeedSword);
        return;
    }
    const Prices::TeaPartyQuote quote = Prices::TeaParty(TeaParties(), *host);
    std::string question = CostText(quote);
    // The hint that intimacy can rise no further is left out when the player cannot pay. It also
    // makes the question non-empty, so a party that costs nothing is still confirmed first.
    if (Game::Player()->Money >= quote.total && host->CurIntimacy >= LiveDataCommon::GetIntimacyLimit(*host)) {
        question += GameText::UpToIntimacyLimit;
    }
    if (question.empty()) {
        GoToTeaParty();
    } else {
        MainUI()->AskToPay(question, quote.total, WhileAlive([this] { GoToTeaParty(); }));
    }
}

void TeaPartyMain::GoToTeaParty() {
    const CARD_DATA host = Require(Host());
    // Stored when a party starts, not while the player browses the carousel.
    Preferences::SetString(SceneKey(), std::to_string(seceneSel->Index()));
    if (!host.IsOpenTeaParty) {
        swordSel->Unlock(false);
    }
    // The missing party is bought before the chat opens. Begin has already included it in the
    // price that the player accepted.
    if (TeaParties().RemainCount == 0) {
        BuyTeaParties(1);
    }
    teaPartyChat->UIUpdate(host, Game::Content().RequireCardConfig(host.ItemId));
}
