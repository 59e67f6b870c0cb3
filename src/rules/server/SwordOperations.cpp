/*
 * Carries out a player's requests on the swords and gems they own, from merging gems and feeding
 * swords to filling gem slots and forming teams. Records are looked up by Guid, and an operation
 * leaves early when a condition fails. Paid operations go through `Buy` once their checks have
 * passed, and a failed charge has already told the client. Records altered here directly are then
 * marked with `DirtyObject`.
 */
#include <cmath>
#include <set>

#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/NotifyMessage.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

// Slots count from zero, so a sword with 2 open slots accepts 0 and 1. The bound by `SlotCount`
// also keeps the index inside a fully grown `Plugins`.
bool IsSlotOpen(const CARD_DATA& card, uint16_t slot) {
    return slot < CARD_DATA::SlotCount && slot < LiveDataCommon::GetSwordSlotCount(card);
}

// Serves both an install and a reroll. `GetGemAttr` is given the attributes already in the slot,
// so they must not be cleared beforehand.
void RollGem(PLUGIN_SLOT& slot, const GEM_CONFIG& gem) {
    slot.ItemID = gem.ItemId;
    slot.FightAttributes =
        LiveDataServer::GetGemAttr(gem.MinFightAttributes, gem.MaxFightAttributes, slot.FightAttributes);
}

}  // namespace

void TesskGameNetworkServerApiImpl::RubyCombine(Guid gemUuid) {
    const auto stack = _dataManager.GetGemData(gemUuid);
    if (!stack) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    const GEM_CONFIG& gem = ContentManager::Instance().RequireGemConfig(stack->ItemId);
    // A zero `CombineNumber` would divide by zero below.
    if (gem.CombineTarget == 0 || gem.CombineNumber == 0) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    const uint32_t made = stack->Count / gem.CombineNumber;
    // Runs while the stack is untouched, so a throw here costs the player nothing.
    _dataManager.CheckItems({{gem.CombineTarget, made}});

    // With 17 gems at 5 apiece, 3 are made, 15 are logged as removed and 2 stay.
    stack->Count %= gem.CombineNumber;
    _dataManager.LogRemoveItem(stack->ItemId, made * gem.CombineNumber, ItemReason::GemCombine);
    _dataManager.AddItem(gem.CombineTarget, made, ItemReason::GemCombine);
    userContext.DirtyObject(*stack);
    _dataManager.Fire<Trigger::LinLangHeCheng>();
}

void TesskGameNetworkServerApiImpl::SwordCombine(Guid target, const std::vector<Guid>& sources) {
    const auto fed = _dataManager.GetCardData(target);
    if (!fed || LiveDataCommon::GetCardLevelConfig(*fed).UpExp == 0) {
        return;
    }
    std::vector<std::shared_ptr<CARD_DATA>> devoured;
    uint32_t exp = 0;
    // `seen` starts with the target, so a sword is not fed to itself and a repeated Guid counts
    // once: for target A and sources A, B, B only B is devoured. Missing, locked and teamed swords
    // are skipped without refusing the rest.
    for (std::set<Guid> seen = {target}; const Guid source : sources) {
        const auto card = _dataManager.GetCardData(source);
        if (card && seen.insert(source).second && !card->IsLocked && !_dataManager.IsInTeam(*card)) {
            SaturatingAdd(exp, LiveDataCommon::GetRefineryExp(*card));
            devoured.push_back(card);
        }
    }

    for (const auto& card : devoured) {
        _dataManager.LogRemoveItem(card->ItemId, 1, ItemReason::Devour);
        userContext.RemoveObject(card);
    }
    _dataManager.Fire<Trigger::TunShiDaoJianGeShu>(Saturate<uint16_t>(devoured.size()));
    _dataManager.Fire<Trigger::TunShiDaoJianCiShu>();
    _dataManager.AddCardExp(*fed, exp);
}

// An empty Guid leaves its position vacant. One unknown sword, or two with the same `ItemId` even
// under different Guids, rejects the whole list and keeps the old team.
void TesskGameNetworkServerApiImpl::TeamBuild(uint16_t teamId, const std::vector<Guid>& members) {
    if (members.size() != AVATAR_DATA::TeamSize || teamId >= _dataManager.GetMaxTeam()) {
        return;
    }
    std::set<uint32_t> kinds;
    for (const Guid member : members) {
        if (member.IsEmpty()) {
            continue;
        }
        const auto card = _dataManager.GetCardData(member);
        if (!card || !kinds.insert(card->ItemId).second) {
            return;
        }
    }
    _dataManager.SetTeam(teamId, members);
}

void TesskGameNetworkServerApiImpl::PluginInstall(Guid swordUuid, uint16_t slot, Guid plugUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    const auto stack = _dataManager.GetGemData(plugUuid);
    if (!card || !stack || stack->Count == 0 || !IsSlotOpen(*card, slot)) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    const GEM_CONFIG& gem = ContentManager::Instance().RequireGemConfig(stack->ItemId);
    if (card->Level < gem.EquLevel) {
        return Refuse("insufficient card level");
    }

    // `Plugins` may be shorter than the number of open slots. It grows to full size at once, which
    // covers whatever index `IsSlotOpen` lets through.
    if (card->Plugins.size() <= slot) {
        card->Plugins.resize(CARD_DATA::SlotCount);
    }
    RollGem(card->Plugins[slot], gem);
    --stack->Count;
    _dataManager.LogRemoveItem(stack->ItemId, 1, ItemReason::Equip);
    _dataManager.Fire<Trigger::LinLangXingQian>();
    userContext.DirtyObject(*card);
    userContext.DirtyObject(*stack);
}

void TesskGameNetworkServerApiImpl::PluginRandom(Guid swordUuid, uint16_t slot) {
    const auto card = _dataManager.GetCardData(swordUuid);
    // An open slot can lie past the end of `Plugins`, so the size is tested before the element is
    // read. An `ItemID` of zero means an empty slot.
    if (!card || !IsSlotOpen(*card, slot) || slot >= card->Plugins.size() || card->Plugins[slot].ItemID == 0) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    const GEM_CONFIG& gem = ContentManager::Instance().RequireGemConfig(card->Plugins[slot].ItemID);
    if (!Buy(PurchaseKind::GemReroll, Prices::GemReroll(), "PluginRandom")) {
        return;
    }
    RollGem(card->Plugins[slot], gem);
    userContext.DirtyObject(*card);
    _dataManager.Fire<Trigger::LinLangShuaXin>();
}

void TesskGameNetworkServerApiImpl::ShayiInstall(Guid swordUuid, Guid shayiUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    const auto stack = _dataManager.GetEffectData(shayiUuid);
    // `Buy` stands last because it takes money: the chain reaches it only when both records exist
    // and the level suffices. With an `OpenShayiLevel` of 30, level 30 passes and 29 does not.
    if (!card || !stack || ContentManager::Instance().valueConfig.OpenShayiLevel > static_cast<float>(card->Level) ||
        !Buy(std::to_string(stack->ItemId), Prices::Skill(*stack), "shayi")) {
        return;
    }
    if (stack->Count > 0) {
        _dataManager.LogRemoveItem(stack->ItemId, 1, ItemReason::Equip);
        --stack->Count;
    }
    card->EffectId = stack->ItemId;
    userContext.DirtyObject(*card);
    userContext.DirtyObject(*stack);
}

void TesskGameNetworkServerApiImpl::PluginOpenSlot(Guid swordUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    if (!card) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    const uint16_t open = LiveDataCommon::GetSwordSlotCount(*card);
    // The price depends on how many slots are open already. With all of them open, the test ends
    // before `Buy` and nothing is charged.
    if (open >= CARD_DATA::SlotCount || !Buy(PurchaseKind::GemSlot, Prices::GemSlot(open), "opengemslot")) {
        return;
    }
    card->PlugSlotCount = open + 1;
    userContext.DirtyObject(*card);
}

void TesskGameNetworkServerApiImpl::FullUpExecu(Guid swordUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    // At the largest count a refill would add nothing, so it is not sold.
    if (!card || card->CurExecu == std::numeric_limits<decltype(card->CurExecu)>::max()) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    if (!Buy(PurchaseKind::ActionPoints, Prices::ActionPoints(), "fullupexecu")) {
        return;
    }
    // The configured amount may be a fraction: under default rounding 2.5 becomes 2 and 3.5
    // becomes 4. The sum stops at the largest count instead of wrapping.
    SaturatingAdd(card->CurExecu, Saturate<uint16_t>(std::nearbyint(ContentManager::Instance().valueConfig.AddExecu)));
    userContext.DirtyObject(*card);
}

void TesskGameNetworkServerApiImpl::LockSword(Guid swordUuid) {
    const auto card = _dataManager.GetCardData(swordUuid);
    if (!card) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    card->IsLocked = !card->IsLocked;
    userContext.DirtyObject(*card);
}
