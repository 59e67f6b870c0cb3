/*
 * Runs the forge slots: Forge pays for an item and starts its clock, ForgeComplete hands it out,
 * and ExtendForgeStage sells another slot. A slot whose ItemId is 0 is free. A player may forge
 * with too few materials, since the quote prices what is lacking and TakeForgeMaterials then
 * removes no more than is held. The quote has to be made before the materials are taken, because
 * it depends on what the player holds.
 */
#include <algorithm>

#include "rules/records/ItemIds.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/NotifyMessage.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

constexpr uint32_t LeastResource = 50;

}  // namespace

void TesskGameNetworkServerApiImpl::Forge(uint16_t slot, AVATAR_RESOURCE makeRes, bool withAuxMat) {
    // OpenSlot is a count, so with 2 open slots only 0 and 1 are accepted.
    if (slot >= Require(_dataManager.forgeStageData()).OpenSlot) {
        return Refuse("out of slots range");
    }
    if (_dataManager.GetForgeSlot(slot).ItemId != 0) {
        return Refuse("forge slot in used");
    }
    // The smallest of the four decides, so 500, 500, 500 and 49 is refused.
    if (std::min({makeRes.R1, makeRes.R2, makeRes.R3, makeRes.R4}) < LeastResource) {
        return Refuse("每个资源不能少于50");
    }
    AVATAR_DATA& avatar = Require(_dataManager.avatarData());
    const Prices::ForgeQuote quote = Prices::Forge(avatar, makeRes, withAuxMat);
    // A total above 4294967295 does not fit the 32 bits and is answered as a lack of money.
    if (!std::in_range<uint32_t>(quote.total)) {
        return Refuse(NotifyMessage::InsufficientMoney);
    }
    const FORGE_FORMULA_CONFIG* formula = LiveDataServer::Forge(makeRes, withAuxMat);
    // The formula is tested first, so a mix that yields none is not charged.
    if (!formula || !Charge(quote.total, "forge")) {
        return;
    }
    ReportForgePurchases(quote);

    const uint64_t now = userContext.GetServerTime();
    // The resulting item is settled here and kept in the slot. ForgeComplete only reads it back.
    const FORGE_STAGE_ITEM forging{makeRes, now, now + formula->ForgeTime, formula->ItemID};
    _dataManager.SetForgeSlot(slot, forging);
    TakeForgeMaterials(avatar, forging, withAuxMat);
}

// Sends one report for each thing that money stood in for. A shortfall of 0, 30, 0, 0 gives a
// single resource report, for 30 of the second kind.
void TesskGameNetworkServerApiImpl::ReportForgePurchases(const Prices::ForgeQuote& quote) {
    if (quote.total == 0) {
        return;
    }
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        if (const uint32_t lacking = quote.shortfall[kind]) {
            ClientApi.PelvoOnPurchase(std::to_string(ItemIds::Resources[kind]), Saturate<int32_t>(lacking),
                                      Prices::Resource(kind, lacking));
        }
    }
    const TuningValues& values = ContentManager::Instance().valueConfig;
    if (quote.buysTicket) {
        ClientApi.PelvoOnPurchase(std::to_string(ItemIds::ForgeTicket), 1, values.ForgeTicket2Money);
    }
    if (quote.buysAuxMat) {
        ClientApi.PelvoOnPurchase(std::to_string(ItemIds::ForgeAuxMat), 1, values.ForgeAuxMat2Money);
    }
}

void TesskGameNetworkServerApiImpl::TakeForgeMaterials(AVATAR_DATA& avatar, const FORGE_STAGE_ITEM& forging,
                                                       bool withAuxMat) {
    // Takes what is wanted or all that is held, whichever is less, so the unsigned amount cannot
    // wrap. With 120 held and 200 wanted it takes and answers 120. Nothing is logged when nothing
    // is taken.
    const auto take = [this](uint32_t itemId, uint32_t& held, uint32_t wanted) {
        const uint32_t used = std::min(held, wanted);
        if (used > 0) {
            held -= used;
            _dataManager.LogRemoveItem(itemId, used, ItemReason::Forge);
        }
        return used;
    };
    AVATAR_RESOURCE used;
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        used[kind] = take(ItemIds::Resources[kind], avatar.CurRes[kind], forging.MakeRes[kind]);
    }
    take(ItemIds::ForgeTicket, avatar.ForgeTicket, 1);
    // Wanting 0 leaves the held material alone when the player chose to forge without it.
    const uint32_t auxMatUsed = take(ItemIds::ForgeAuxMat, avatar.ForgeAuxMat, withAuxMat ? 1 : 0);
    _dataManager.LogForgeUseItem(used, auxMatUsed, forging.ItemId);
    userContext.DirtyObject(avatar);
}

void TesskGameNetworkServerApiImpl::ForgeComplete(uint16_t slot, uint32_t timeCost) {
    if (slot >= Require(_dataManager.forgeStageData()).OpenSlot) {
        return Refuse("out of range of slots");
    }
    // This is a copy, so a change to it counts only once SetForgeSlot writes it back.
    FORGE_STAGE_ITEM forging = _dataManager.GetForgeSlot(slot);
    if (forging.ItemId == 0) {
        return Refuse("not data");
    }
    if (!EndsAfterSkipping(forging.EndTime, timeCost)) {
        return Refuse("shi jian wei dao");
    }
    // The item and the remaining time are both checked ahead of Buy, so neither can fail after the
    // player has paid.
    _dataManager.CheckItems({{forging.ItemId, 1}});
    if (!Buy(PurchaseKind::QuickForge, Prices::SkipTime(timeCost), "forgecomplete")) {
        return;
    }

    if (_dataManager.OutOfSwordCardAmount()) {
        // The time that was paid for stays cut, so the sword is collected free once there is room.
        forging.EndTime = userContext.GetServerTime();
        _dataManager.SetForgeSlot(slot, forging);
        return Refuse(NotifyMessage::OutOfSwordRange);
    }
    _dataManager.SetForgeSlot(slot, {});
    _dataManager.AddItem(forging.ItemId, 1, ItemReason::Forge);
    _dataManager.Fire<Trigger::DuanDaoChengGong>();
    ClientApi.ForgeResult(forging.ItemId);
}

void TesskGameNetworkServerApiImpl::ExtendForgeStage() {
    FORGE_STAGE_DATA& forge = Require(_dataManager.forgeStageData());
    // The limit is tested first, so a player with all slots open is not charged.
    if (forge.OpenSlot >= FORGE_STAGE_DATA::SlotCount ||
        !Buy(PurchaseKind::ForgeSlot, Prices::ForgeSlot(), "extendforgestage")) {
        return;
    }
    ++forge.OpenSlot;
    userContext.DirtyObject(forge);
}
