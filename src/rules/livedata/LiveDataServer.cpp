/*
 * Applies gains, costs and progress to one player's records. A gain of items is checked first,
 * then logged, announced to the quests and sent by id to the currency, sword, gem or effect path,
 * where it ends in a record that is either added to the context or marked dirty. Spending runs the
 * other way: the host has to accept before the record changes. Sword gains and portraits also pass
 * through the illustrated book, whose entries are made on first use.
 */
#include "rules/livedata/LiveDataServer.h"

#include "engine/services/Log.h"
#include "framework/core/Error.h"
#include "rules/records/ItemIds.h"
#include "rules/records/Saturate.h"

namespace {

// Nodes 1 to 16 map to bits 0 to 15 of a level's mask, so node 16 is bit 0x8000.
constexpr uint32_t LastRecordedNode = 16;

/// Adds experience to a player or a sword and takes it through the levels that it earns. What is gained at the top
/// level is lost.
template <class Record, class UpExpOf, class OnLevel>
void GainExp(Record& record, uint32_t exp, UpExpOf upExpOf, OnLevel onLevel) {
    SaturatingAdd(record.CurExp, exp);
    // An UpExp of 0 marks the top level and ends the loop. With 100 needed at level 1 and 200 at
    // level 2, a level 1 record at 50 that gains 300 goes from 350 to 250 at level 2, then to 50
    // at level 3.
    while (const uint32_t needed = upExpOf(record.Level)) {
        if (record.CurExp < needed) {
            return;
        }
        record.CurExp -= needed;
        // Runs once for each level passed, with the new level, so a large gain fires a trigger for
        // every step and not just for the last.
        onLevel(++record.Level);
    }
    record.CurExp = 0;
}

// A null stack means that the player holds none of the item, so a new record is added; an existing
// one grows in place and has to be marked dirty.
template <class Stack>
void AddToStack(Zarn::UserContext& context, const std::shared_ptr<Stack>& stack, uint32_t itemId, uint32_t count) {
    if (!stack) {
        context.AddObject(std::make_shared<Stack>(itemId, count));
        return;
    }
    SaturatingAdd(stack->Count, count);
    context.DirtyObject(*stack);
}

}  // namespace

void LiveDataServer::AddMoney(uint32_t count, const std::string& reason) {
    AVATAR_DATA& avatar = Require(avatarData());
    SaturatingAdd(avatar.Money, count);
    Context.DirtyObject(avatar);
    Context.ServerProxy.AddMoney(count, reason);
}

bool LiveDataServer::UseMoney(uint32_t count, const std::string& reason) {
    // A free purchase succeeds without a player record, a call to the host or a trigger.
    if (count == 0) {
        return true;
    }
    AVATAR_DATA& avatar = Require(avatarData());
    // This check also keeps the unsigned subtraction below from wrapping.
    if (avatar.Money < count) {
        return false;
    }
    // The host is asked before the record is touched, so a refusal that arrives as an exception
    // needs no undoing.
    try {
        Context.ServerProxy.Consume(count, reason);
    } catch (const std::exception& error) {
        Engine::Log::Debug("error in UseMoney, {0}", error.what());
        return false;
    }
    avatar.Money -= count;
    Context.DirtyObject(avatar);
    Fire<Trigger::XiaoHaoFu>(count);
    return true;
}

void LiveDataServer::AddAvatarExp(uint32_t exp) {
    AVATAR_DATA& avatar = Require(avatarData());
    Context.DirtyObject(avatar);
    GainExp(
        avatar, exp, [](uint16_t level) { return ContentManager::Instance().GetAvatarLevelConfig(level).UpExp; },
        [this](uint16_t level) { Fire<Trigger::AvatarUpLevel>(level); });
}

void LiveDataServer::AddCardExp(CARD_DATA& card, uint32_t exp) {
    Context.DirtyObject(card);
    GainExp(
        card, exp, [](uint16_t level) { return GetCardLevelConfig(level).UpExp; },
        [&](uint16_t level) { Fire<Trigger::CardUpLevel>(card.ItemId, level); });
}

void LiveDataServer::CheckItems(const RewardList& items) const {
    for (const auto& [itemId, count] : items) {
        if (!ContentManager::Instance().IsItem(itemId)) {
            throw Zarn::Error("invalid item id {0}", itemId);
        }
        // Currencies live in the player record, so its absence has to show here and not halfway
        // through a list.
        if (ItemIds::IsCurrency(itemId)) {
            Require(avatarData());
        }
    }
}

void LiveDataServer::AddItem(uint32_t itemId, uint32_t count, const Zarn::Text& userPoint) {
    // The text can be null, and it is dereferenced for the log below.
    if (!userPoint) {
        throw Zarn::Error("ItemID is{0},Get Count is{1},The reason is null", itemId, count);
    }
    // Covers direct callers; for AddItems it repeats a check that the whole list has already
    // passed.
    CheckItems({{itemId, count}});
    LogAddItem(itemId, count, *userPoint);
    Fire<Trigger::ShouJiZiYuan>(itemId, count);

    if (ItemIds::IsCurrency(itemId)) {
        AddCurrency(itemId, count);
    } else if (GetCardConfig(itemId)) {
        // Swords do not stack: a count of 3 makes three records, each with its own level and gems.
        for (uint32_t made = 0; made < count; ++made) {
            AddCard(itemId);
        }
    } else if (GetGemConfig(itemId)) {
        AddGem(itemId, count);
    } else {
        AddEffect(itemId, count);
    }
}

void LiveDataServer::AddItems(const RewardList& items, const Zarn::Text& userPoint) {
    // The whole list is checked before the first gain, so a bad third id cannot leave the first
    // two already given.
    CheckItems(items);
    for (const auto& [itemId, count] : items) {
        AddItem(itemId, count, userPoint);
    }
}

void LiveDataServer::AddCurrency(uint32_t itemId, uint32_t count) {
    // Money takes its own path because the host has to hear of it too.
    if (itemId == ItemIds::Money) {
        AddMoney(count, "InGame");
        return;
    }
    AVATAR_DATA& avatar = Require(avatarData());
    if (itemId == ItemIds::ForgeTicket) {
        SaturatingAdd(avatar.ForgeTicket, count);
    } else if (itemId == ItemIds::ForgeAuxMat) {
        SaturatingAdd(avatar.ForgeAuxMat, count);
    } else {
        // What is left must be a resource, because AddItem sends only currencies here. The ids run
        // on from R1, so R1 + 2 lands in CurRes[2].
        SaturatingAdd(avatar.CurRes[itemId - ItemIds::R1], count);
    }
    Context.DirtyObject(avatar);
}

// Adds the sword and marks it as obtained in the book. The item log and the collecting trigger
// belong to AddItem, so a direct caller gets neither.
std::shared_ptr<CARD_DATA> LiveDataServer::AddCard(uint32_t itemId) {
    auto card = std::make_shared<CARD_DATA>(itemId, Context.GetServerTime());
    Context.AddObject(card);
    const auto entry = GetIlluCardData(itemId);
    entry->IsGot = true;
    Context.DirtyObject(*entry);
    return card;
}

void LiveDataServer::AddGem(uint32_t itemId, uint32_t count) {
    // A direct caller has not been through AddItem's choice by table, so the id is checked before
    // a stack is made for it.
    ContentManager::Instance().RequireGemConfig(itemId);
    AddToStack(Context, GetGemData(itemId), itemId, count);
}

void LiveDataServer::AddEffect(uint32_t itemId, uint32_t count) {
    AddToStack(Context, GetEffectData(itemId), itemId, count);
}

// Unlike the base lookup this does not return null, and AddCard and RecordSuit rely on that when
// they dereference the result.
std::shared_ptr<ILLUCARD_DATA> LiveDataServer::GetIlluCardData(uint32_t itemId) {
    auto entry = LiveDataCommon::GetIlluCardData(itemId);
    if (!entry) {
        entry = std::make_shared<ILLUCARD_DATA>(itemId);
        Context.AddObject(entry);
    }
    return entry;
}

void LiveDataServer::GeneIlluCardData() {
    // Swords already in the book keep their entry, so a repeated call adds no duplicates.
    for (const auto sword : ContentManager::Instance().GetByType<CARD_CONFIG>()) {
        GetIlluCardData(sword->ItemId);
    }
}

void LiveDataServer::RecordSuit(SuitType suitType, uint32_t itemId) {
    const auto entry = GetIlluCardData(itemId);
    // Or-assignment leaves the other three flags as they were and never closes a portrait that is
    // already open.
    entry->IsOpenFight |= suitType == SuitType::fight;
    entry->IsOpenDying |= suitType == SuitType::dying;
    entry->IsOpenTeaParty |= suitType == SuitType::teaParty;
    entry->IsOpenEx |= suitType == SuitType::ex;
    Context.DirtyObject(*entry);
}

void LiveDataServer::SetForgeSlot(uint16_t slot, const FORGE_STAGE_ITEM& info) {
    FORGE_STAGE_DATA& forge = Require(forgeStageData());
    forge.Slot(slot) = info;
    Context.DirtyObject(forge);
}

void LiveDataServer::SetTeam(uint16_t teamIndex, std::vector<Guid> members) {
    GetTeam(teamIndex) = std::move(members);
    // GetTeam has already required the player record, so this dereference cannot meet null.
    Context.DirtyObject(*avatarData());
}

void LiveDataServer::SetLevelNode(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel, uint32_t mapNode) {
    const auto place = BATTLE_FIELD_DATA::LevelPlace(mapId, mapPart, mapLevel);
    // Node 0 would make the shift count below wrap, and nodes above 16 have no bit in the mask.
    if (!place || mapNode < 1 || mapNode > LastRecordedNode) {
        return;
    }
    const uint32_t bit = 1u << (mapNode - 1);
    // A node cleared before changes nothing, so no record is made or marked dirty.
    if ((GetLevelNode(mapId, mapPart, mapLevel) & bit) != 0) {
        return;
    }
    auto field = battleField(mapId);
    if (!field) {
        field = std::make_shared<BATTLE_FIELD_DATA>();
        field->MapId = mapId;
        Context.AddObject(field);
    }
    // Only ever grows the list: place 4 takes a list of 2 levels to 5, the new ones zero, while a
    // list of 7 stays as it is. Node 3 then sets bit 4.
    field->Levels.resize(std::max(field->Levels.size(), *place + 1));
    field->Levels[*place] |= bit;
    Context.DirtyObject(*field);
}

void LiveDataServer::LogAddItem(uint32_t itemId, uint32_t count, const std::string& userPoint) {
    Context.ServerProxy.Log("AddItem", {std::to_string(itemId), std::to_string(count), userPoint});
}

void LiveDataServer::LogRemoveItem(uint32_t itemId, uint32_t count, const std::string& userPoint) {
    Context.ServerProxy.Log("RemoveItem", {std::to_string(itemId), std::to_string(count), userPoint});
}

void LiveDataServer::LogForgeUseItem(const AVATAR_RESOURCE& used, uint32_t auxMatCount, uint32_t cardId) {
    std::vector<std::string> data;
    // The order is the format of the log entry: four resources, auxiliary material, sword id.
    // Nothing is deducted here.
    for (const uint32_t number : {used.R1, used.R2, used.R3, used.R4, auxMatCount, cardId}) {
        data.push_back(std::to_string(number));
    }
    Context.ServerProxy.Log("ForgeSword", data);
}
