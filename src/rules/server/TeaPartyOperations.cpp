/*
 * Sells and holds tea parties, which raise a sword's intimacy. The player's single tea party
 * record carries the rounds left, the price factor and the scenes bought, while each sword carries
 * its own outfit flag and intimacy. Prices are worked out from these records before payment, and
 * the records change only once the charge has succeeded.
 */
#include <algorithm>

#include "rules/livedata/GameTime.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

constexpr const char* TeaPartyMoneyReason = "fullupteapartycount";

}  // namespace

void TesskGameNetworkServerApiImpl::EnableTeaParty(Guid swordUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    // The flag is tested before `Buy`, so an outfit that is already open is not paid for again.
    if (card && !card->IsOpenTeaParty && Buy(PurchaseKind::Outfit, Prices::Outfit(*card), "enableteaparty")) {
        OpenOutfit(*card);
    }
}

// Takes no money itself: both callers must have charged for the outfit first.
void TesskGameNetworkServerApiImpl::OpenOutfit(CARD_DATA& card) {
    _dataManager.RecordSuit(LiveDataServer::SuitType::teaParty, card.ItemId);
    card.IsOpenTeaParty = true;
    userContext.DirtyObject(card);
}

void TesskGameNetworkServerApiImpl::FullUpTeaPartyCount(uint16_t count) {
    if (count == 0 || static_cast<float>(count) > ContentManager::Instance().valueConfig.TeaPartyCount) {
        return;
    }
    TEAPART_DATA& teaParty = Require(_dataManager.teaPartData());
    const Prices::TeaPartyRefill refill = Prices::TeaParties(teaParty, count);
    if (!Buy(PurchaseKind::TeaParty, refill.total, TeaPartyMoneyReason)) {
        return;
    }
    teaParty.multiplePrice = refill.multiplePrice;
    SaturatingAdd(teaParty.RemainCount, refill.count);
    userContext.DirtyObject(teaParty);
}

void TesskGameNetworkServerApiImpl::TakeTeaParty(Guid swordUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    if (!card) {
        return;
    }
    TEAPART_DATA& teaParty = Require(_dataManager.teaPartData());
    const uint32_t intimacyLimit = LiveDataCommon::GetIntimacyLimit(*card);
    const Prices::TeaPartyQuote quote = Prices::TeaParty(teaParty, *card);
    // Outfit and extra round are paid in one charge, so the player gets both or neither. `Buy`
    // would report a single purchase, hence the two separate reports below, where a part that cost
    // nothing is dropped.
    if (!Charge(quote.total, TeaPartyMoneyReason)) {
        return;
    }
    ReportPurchase(PurchaseKind::Outfit, quote.outfit);
    ReportPurchase(PurchaseKind::TeaParty, quote.extra);

    if (quote.buysOutfit) {
        OpenOutfit(*card);
    }
    // A bought round leaves `RemainCount` alone and moves the price factor on instead.
    if (quote.buysExtra) {
        teaParty.multiplePrice = Prices::NextTeaPartyFactor(teaParty.multiplePrice);
    } else {
        --teaParty.RemainCount;
    }
    // When this check holds back the gain, the round is still paid for, counted and signalled to
    // the trigger.
    if (!_dataManager.IsFangChengMi()) {
        RaiseIntimacy(*card, intimacyLimit);
    }
    userContext.DirtyObject(teaParty);
    userContext.DirtyObject(*card);
    _dataManager.Fire<Trigger::ChaHuiCiShu>();
}

void TesskGameNetworkServerApiImpl::RaiseIntimacy(CARD_DATA& card, uint32_t limit) {
    const ContentManager& content = ContentManager::Instance();
    const uint32_t awakening = content.RequireCardConfig(card.ItemId).IntimacyMax;
    SaturatingAdd(card.CurIntimacy, Saturate<uint16_t>(content.valueConfig.IntimacyAddCount));
    // The lowest of the three wins. From 95 with 10 added, a limit of 100 and an awakening of 200
    // give 100. As the result cannot exceed `awakening`, testing for equality is enough below.
    card.CurIntimacy = std::min<uint32_t>({card.CurIntimacy, limit, awakening});
    if (card.CurIntimacy == awakening) {
        card.IsOpenEx = true;
        _dataManager.RecordSuit(LiveDataServer::SuitType::ex, card.ItemId);
    }
}

void TesskGameNetworkServerApiImpl::UnlockTeaPartyScene(uint16_t sceneIndex) {
    const CHATTEA_SCENE_CONFIG* scene = ContentManager::Instance().GetChatTeaScene(sceneIndex);
    if (!scene || scene->LockType != CHATTEA_SCENE_CONFIG::Bought) {
        return;
    }
    TEAPART_DATA& teaParty = Require(_dataManager.teaPartData());
    // A scene already bought ends the test before `Charge`, which prevents a second payment and
    // keeps the list free of duplicates.
    if (std::ranges::count(teaParty.BoughtSceneIndex, sceneIndex) > 0 ||
        !Charge(scene->LockType_1_Fu, TeaPartyMoneyReason)) {
        return;
    }
    teaParty.BoughtSceneIndex.push_back(sceneIndex);
    userContext.DirtyObject(teaParty);
}

void TesskGameNetworkServerApiImpl::UpdateTeaParty() {
    TEAPART_DATA& teaParty = Require(_dataManager.teaPartData());
    const uint64_t now = userContext.GetServerTime();
    if (GameTime::IsDue(teaParty.LastResetTime, GameTime::Day, now)) {
        teaParty.LastResetTime = GameTime::DailyReset(now);
        // Assigned rather than added, so rounds left over, bought ones included, do not carry past
        // the reset.
        teaParty.RemainCount = TEAPART_DATA::FreePerDay;
        teaParty.multiplePrice = 1;
    }
    userContext.DirtyObject(teaParty);
}
