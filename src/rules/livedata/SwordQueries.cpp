// The part of LiveDataCommon that concerns swords, their teams, gems and skills.

#include <algorithm>
#include <cmath>

#include "rules/livedata/GameTime.h"
#include "rules/livedata/LiveDataCommon.h"
#include "rules/records/Saturate.h"

namespace {

constexpr int SwordLimit = 60;
constexpr uint16_t FirstFreeSlotLevel = 10;
constexpr uint16_t SecondFreeSlotLevel = 20;
constexpr float RefineryYield = 0.9f;

// Scans the player's records in the container's order and returns the first match, or null. Where
// several records share an item id, as swords can, the caller cannot choose which one it gets.
template <class T>
std::shared_ptr<T> FindItem(const Zarn::ILiveDataQuery& container, uint32_t itemId) {
    for (auto record : container.GetEnumerable<T>()) {
        if (record->ItemId == itemId) {
            return record;
        }
    }
    return nullptr;
}

const CARD_CONFIG& RowOf(const CARD_DATA& card) {
    return ContentManager::Instance().RequireCardConfig(card.ItemId);
}

}  // namespace

// The Guid picks one particular sword; the overload below takes any sword of that kind.
std::shared_ptr<CARD_DATA> LiveDataCommon::GetCardData(Guid uuid) const {
    return Container.GetObject<CARD_DATA>(uuid);
}

std::shared_ptr<CARD_DATA> LiveDataCommon::GetCardData(uint32_t itemId) const {
    return FindItem<CARD_DATA>(Container, itemId);
}

std::shared_ptr<ILLUCARD_DATA> LiveDataCommon::GetIlluCardData(uint32_t itemId) {
    return FindItem<ILLUCARD_DATA>(Container, itemId);
}

const CARD_CONFIG* LiveDataCommon::GetCardConfig(Guid uuid) const {
    // The sword must be held, but the result can still be null if the table has no row for it.
    return GetCardConfig(Require(GetCardData(uuid)));
}

const CARD_CONFIG* LiveDataCommon::GetCardConfig(uint32_t itemId) {
    return ContentManager::Instance().GetCardConfig(itemId);
}

const CARD_CONFIG* LiveDataCommon::GetCardConfig(const CARD_DATA& card) {
    return GetCardConfig(card.ItemId);
}

const CARD_LEVEL_CONFIG& LiveDataCommon::GetCardLevelConfig(Guid uuid) const {
    return GetCardLevelConfig(Require(GetCardData(uuid)));
}

const CARD_LEVEL_CONFIG& LiveDataCommon::GetCardLevelConfig(const CARD_DATA& card) {
    return GetCardLevelConfig(card.Level);
}

const CARD_LEVEL_CONFIG& LiveDataCommon::GetCardLevelConfig(uint16_t level) {
    return ContentManager::Instance().GetCardLevelConfig(level);
}

int LiveDataCommon::GetSwordCardAmount() const {
    // Counts records and not kinds, so duplicates of a sword each take a place under the limit.
    const auto swords = Container.GetEnumerable<CARD_DATA>();
    return static_cast<int>(std::distance(swords.begin(), swords.end()));
}

int LiveDataCommon::GetSwordCardAmountLimit() {
    return SwordLimit;
}

bool LiveDataCommon::OutOfSwordCardAmount() const {
    return GetSwordCardAmount() >= GetSwordCardAmountLimit();
}

uint16_t LiveDataCommon::GetSwordSlotCount(const CARD_DATA& card) {
    // Level 9 gives no free slot, 10 to 19 give one, and 20 upwards two. They are not added to the
    // stored count; the larger number wins, so a stored 1 at level 20 gives 2 and a stored 3 stays
    // 3.
    const uint16_t free = card.Level >= SecondFreeSlotLevel ? 2 : card.Level >= FirstFreeSlotLevel ? 1 : 0;
    return std::max(card.PlugSlotCount, free);
}

// Refills the action points when a daily reset has passed, working on the shared record itself.
// Null passes through, so a lookup result can be handed in directly.
std::shared_ptr<CARD_DATA> LiveDataCommon::UpdateSwordExe(std::shared_ptr<CARD_DATA> card) {
    const uint64_t now = GameTime::Now();
    if (card && GameTime::IsDue(card->LastResetTime, GameTime::Day, now)) {
        // Stores the reset moment and not the current time, so the next refill does not drift with
        // the hour at which the player turns up.
        card->LastResetTime = GameTime::DailyReset(now);
        // Points above the full amount are kept; the refill only raises.
        card->CurExecu = std::max(card->CurExecu, CARD_DATA::FullExecu);
    }
    return card;
}

uint32_t LiveDataCommon::GetRefineryExp(const CARD_DATA& card) {
    const CARD_CONFIG& row = RowOf(card);
    // The rarity counts from 0 here, hence the 1. A row with rarity value 2 and RefineryExp 10 at
    // level 5 is worth 10 * 3 * 5 = 150, and the yield leaves 135.
    const double stars = static_cast<double>(row.ItemRarity) + 1;
    const auto worth = static_cast<float>(row.RefineryExp * stars * card.Level);
    return Saturate<uint32_t>(std::nearbyint(worth * RefineryYield));
}

uint32_t LiveDataCommon::GetIntimacyLimit(const CARD_DATA& card) {
    // The level row holds a fraction of the sword's own maximum: 0.5 of 200 gives 100.
    return Saturate<uint32_t>(GetCardLevelConfig(card).IntimacyLimit * static_cast<float>(RowOf(card).IntimacyMax));
}

// Returns the list inside the player record, not a copy, although the method is const. Whoever
// writes through it has to mark the record dirty, as SetTeam does.
std::vector<Guid>& LiveDataCommon::GetTeam(uint16_t teamIndex) const {
    return Require(avatarData()).Team(teamIndex);
}

std::vector<std::shared_ptr<CARD_DATA>> LiveDataCommon::GetTeamCards(uint16_t teamIndex) const {
    std::vector<std::shared_ptr<CARD_DATA>> cards;
    for (const Guid member : GetTeam(teamIndex)) {
        // Free positions and swords no longer held are left out, so an index in the result need
        // not be the position in the team.
        if (auto card = GetCardData(member)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

bool LiveDataCommon::GetTeamLocation(const CARD_DATA& card, int& teamId, int& index) const {
    // The empty Guid of a record no longer held would match every free position.
    if (card.Uuid.IsEmpty()) {
        return false;
    }
    // Goes position by position across the teams, so a sword at the front of team 1 is found
    // before the same sword at the third position of team 0. The outputs are written only on
    // success.
    for (size_t position = 0; position < AVATAR_DATA::TeamSize; ++position) {
        for (uint16_t team = 0; team < AVATAR_DATA::TeamCount; ++team) {
            const std::vector<Guid>& members = GetTeam(team);
            // A team's list may be shorter than TeamSize, so the length is checked before the
            // access.
            if (position < members.size() && members[position] == card.Uuid) {
                teamId = team;
                index = static_cast<int>(position);
                return true;
            }
        }
    }
    return false;
}

bool LiveDataCommon::IsInTeam(const CARD_DATA& card) const {
    int team = 0;
    int position = 0;
    return GetTeamLocation(card, team, position);
}

int LiveDataCommon::GetMaxTeam() const {
    const AVATAR_DATA& avatar = Require(avatarData());
    // Below the level for the second team the stored number is ignored; from that level on there
    // are at least two, even if the record says fewer.
    return avatar.Level < SecondTeamLevel ? 1 : std::max<int>(avatar.MaxTeam, 2);
}

std::shared_ptr<GEM_DATA> LiveDataCommon::GetGemData(Guid uuid) const {
    return Container.GetObject<GEM_DATA>(uuid);
}

std::shared_ptr<GEM_DATA> LiveDataCommon::GetGemData(uint32_t itemId) const {
    return FindItem<GEM_DATA>(Container, itemId);
}

const GEM_CONFIG* LiveDataCommon::GetGemConfig(uint32_t itemId) {
    return ContentManager::Instance().GetGemConfig(itemId);
}

const GEM_CONFIG* LiveDataCommon::GetGemConfig(const GEM_DATA& gem) {
    return GetGemConfig(gem.ItemId);
}

std::string LiveDataCommon::GetGemType(const GEM_CONFIG* config) {
    return config ? config->GemName : "";
}

std::string LiveDataCommon::GetGemType(uint32_t itemId) {
    // Id 0 stands for an empty slot and gives an empty name, while an unknown id is an error,
    // unlike the null row accepted by the overload above.
    return itemId == 0 ? "" : ContentManager::Instance().RequireGemConfig(itemId).GemName;
}

float LiveDataCommon::GetGemAttr(const PLUGIN_SLOT& slot) {
    if (slot.ItemID == 0) {
        return 0;
    }
    // Returns the first attribute that is not 0, in field order; further ones on the same gem are
    // not reported.
    for (const auto field : FightAttributeFields) {
        if (slot.FightAttributes.*field != 0) {
            return static_cast<float>(slot.FightAttributes.*field);
        }
    }
    return 0;
}

std::shared_ptr<EFFECT_DATA> LiveDataCommon::GetEffectData(Guid uuid) const {
    return Container.GetObject<EFFECT_DATA>(uuid);
}

std::shared_ptr<EFFECT_DATA> LiveDataCommon::GetEffectData(uint32_t effectId) const {
    return FindItem<EFFECT_DATA>(Container, effectId);
}

const EFFECT_CONFIG* LiveDataCommon::GetEffectConfig(uint32_t effectId) {
    return ContentManager::Instance().GetEffectConfig(effectId);
}

const EFFECT_CONFIG* LiveDataCommon::GetEffectConfig(const EFFECT_DATA& effect) {
    return GetEffectConfig(effect.ItemId);
}

const EFFECT_CONFIG* LiveDataCommon::GetEffectConfig(Guid uuid) const {
    return GetEffectConfig(Require(GetEffectData(uuid)));
}

FIGHT_ATTRIBUTES LiveDataCommon::CalcFightAttributes(uint16_t level, FIGHT_ATTRIBUTES base, const FIGHT_ATTRIBUTES& gem,
                                                     const FIGHT_ATTRIBUTES& other) {
    // Only HP and ATT grow with the level, and only their base part. With a base HP of 100, a
    // ratio of 1.5 and a gem that gives 10, the result is 160, not 165.
    const float ratio = GetCardLevelConfig(level).LevelRatio;
    base.HP = Saturate<int32_t>(static_cast<float>(base.HP) * ratio);
    base.ATT = Saturate<int32_t>(static_cast<float>(base.ATT) * ratio);
    return base + gem + other;
}

FIGHT_ATTRIBUTES LiveDataCommon::CalcCardFightAttributes(const CARD_DATA& card, bool includeGem) {
    return CalcFightAttributes(card.Level, RowOf(card).FightAttributes,
                               includeGem ? card.GemAttributes() : FIGHT_ATTRIBUTES{});
}

FIGHT_ATTRIBUTES LiveDataCommon::GetCardPluginAttributes(const CARD_DATA& card) {
    return card.GemAttributes();
}

FIGHT_ATTRIBUTES LiveDataCommon::GetCardFightAttribues(const CARD_DATA& card, const DIVINATION_CONFIG* sign) {
    // Uses the row's values without the level ratio that CalcCardFightAttributes applies, so the
    // two results are not interchangeable. A null sign adds nothing.
    return RowOf(card).FightAttributes + card.GemAttributes() + (sign ? sign->Add : FIGHT_ATTRIBUTES{});
}

// The level is ignored: an enemy's row already holds its final values.
FIGHT_ATTRIBUTES LiveDataCommon::GetEnemyFightAttributes(uint16_t, const MAP_ENEMY_CONFIG& enemy) {
    return enemy.FightAttributes;
}
