/*
 * Answers questions about a player's progress, sign-ins, month card and play limit by joining live
 * records with the content tables. The record accessors go through mutable caches, and the other
 * methods call them afresh instead of keeping records themselves. Where a record is indispensable,
 * Require turns a null into an exception; elsewhere a missing one gives a neutral answer such as 0
 * or false. Const calls still write the caches, so use from several threads needs a lock outside.
 */
#include "rules/livedata/LiveDataCommon.h"

#include <algorithm>
#include <bit>

#include "framework/core/Error.h"
#include "framework/core/Utils.h"
#include "rules/content/ContentText.h"
#include "rules/livedata/CachedRecord.h"
#include "rules/livedata/GameTime.h"
#include "rules/livedata/Prices.h"
#include "rules/records/ItemIds.h"

namespace {

// In seconds, 3 * 3600 = 10800, the unit in which LeiJiTime is compared.
constexpr uint64_t MinorsPlayLimit = 3 * GameTime::Hour;

}  // namespace

void ThrowMissingRecord(const std::type_info& type) {
    throw Zarn::Error("the player has no such {}", Zarn::ShortName(type));
}

std::shared_ptr<NEWBIEGUIDE_DATA> LiveDataCommon::guideData() const {
    return CachedRecord(Container, _guideData);
}

std::shared_ptr<AVATAR_DATA> LiveDataCommon::avatarData() const {
    return CachedRecord(Container, _avatarData);
}

std::shared_ptr<TEAPART_DATA> LiveDataCommon::teaPartData() const {
    return CachedRecord(Container, _teaPartData);
}

std::shared_ptr<FORGE_STAGE_DATA> LiveDataCommon::forgeStageData() const {
    return CachedRecord(Container, _forgeStageData);
}

std::shared_ptr<EXPEDITION_DATA> LiveDataCommon::expeditionData() const {
    return CachedRecord(Container, _expeditionData);
}

std::shared_ptr<BATTLE_DATA> LiveDataCommon::battleData() const {
    return CachedRecord(Container, _battleData);
}

std::shared_ptr<QUEST_DATA> LiveDataCommon::questData() const {
    return CachedRecord(Container, _questData);
}

std::shared_ptr<DIALOGUE_DATA> LiveDataCommon::dialogueData() const {
    return CachedRecord(Container, _dialogueData);
}

std::shared_ptr<DAILY_REWARD_DATA> LiveDataCommon::dailyReward() const {
    return CachedRecord(Container, _dailyReward);
}

std::shared_ptr<BATTLE_FIELD_DATA> LiveDataCommon::battleField(uint16_t mapId) const {
    // Map ids count from 1 and the cache from 0, so id 0 must be turned away before the
    // subtraction below.
    if (mapId < 1 || mapId > _battleFields.size()) {
        return nullptr;
    }
    auto& cache = _battleFields[mapId - 1];
    if (cache && !cache->Uuid.IsEmpty()) {
        return cache;
    }
    // Dropping the old pointer first makes a map without a record answer null. A miss is not
    // remembered, so the next call searches again.
    cache = nullptr;
    for (const auto field : Container.GetEnumerable<BATTLE_FIELD_DATA>()) {
        if (field->MapId == mapId) {
            cache = field;
        }
    }
    return cache;
}

FORGE_STAGE_ITEM LiveDataCommon::GetForgeSlot(uint16_t slot) const {
    return Require(forgeStageData()).Slot(slot);
}

uint32_t LiveDataCommon::GetCompleteForgeMoney(const FORGE_STAGE_ITEM& stageItem) {
    // The arguments run from now to the end: 90 seconds left are priced as 90, and a forging
    // already finished as 0.
    return GetCompleteForgeMoney(GameTime::Elapsed(GameTime::Now(), stageItem.EndTime));
}

uint32_t LiveDataCommon::GetCompleteForgeMoney(uint64_t costSecond) {
    return Prices::SkipTime(costSecond);
}

uint32_t LiveDataCommon::GetLevelNode(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel) const {
    const auto place = BATTLE_FIELD_DATA::LevelPlace(mapId, mapPart, mapLevel);
    const auto field = battleField(mapId);
    // A level without a place, a map without a record and a list too short for the place all count
    // as nothing cleared.
    return place && field && *place < field->Levels.size() ? field->Levels[*place] : 0;
}

uint32_t LiveDataCommon::GetLevelNodeCount(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel) const {
    // The mask keeps bits 0 to 29, the same ones that GetLevelNodes reads. A value of 0b1011
    // counts as 3.
    return std::popcount(GetLevelNode(mapId, mapPart, mapLevel) & ((1u << LevelNodeBits) - 1));
}

std::array<int, LiveDataCommon::LevelNodeBits> LiveDataCommon::GetLevelNodes(uint16_t mapId, uint16_t mapPart,
                                                                             uint16_t mapLevel) const {
    const uint32_t mask = GetLevelNode(mapId, mapPart, mapLevel);
    std::array<int, LevelNodeBits> nodes{};
    for (size_t bit = 0; bit < nodes.size(); ++bit) {
        // For a mask of 0b1011 the array starts 1, 2, 0, 4 and the rest is 0.
        nodes[bit] = (mask >> bit & 1) != 0 ? static_cast<int>(bit) + 1 : 0;
    }
    return nodes;
}

bool LiveDataCommon::IsTongGuan(const std::string& stage) const {
    const BATTLE_DATA& story = Require(battleData());
    // Compares map, then part, then level. With 2,1,3 as the furthest stage, "1,9,9" and "2,1,2"
    // are passed, but "2,1,3" itself is not.
    return ContentText::ParseStage(stage) < Stage{story.Max_MapId, story.Max_MapPartIndex, story.Max_MapLevelIndex};
}

std::string LiveDataCommon::GetStageName(const std::string& stage) {
    const auto [map, part, level] = ContentText::ParseStage(stage);
    // The name is read from the row of the first node; at() throws for a level that has no nodes.
    return ContentManager::Instance().GetMapNodeConfig(map, part, level).at(0)->MapLevelName;
}

bool LiveDataCommon::IsCheckin(uint64_t currentTime) const {
    const auto signIn = dailyReward();
    // Compares with midnight, not with a span of 24 hours: a sign-in at 23:00 leaves the next one
    // open an hour later. Without a record the answer is false.
    return signIn && signIn->CheckInTime < GameTime::StartOfDay(currentTime);
}

uint16_t LiveDataCommon::GetDailyCheckinTimes(uint64_t currentTime) const {
    const DAILY_REWARD_DATA& signIn = Require(dailyReward());
    // Works on whole day numbers. After a sign-in on day 100 the count holds on days 100 and 101,
    // and from day 102 on it is 0.
    const bool missedADay = signIn.CheckInTime / GameTime::Day + 1 < currentTime / GameTime::Day;
    return missedADay || !GameTime::SameMonth(signIn.CheckInTime, currentTime) ? 0 : signIn.DayCount;
}

bool LiveDataCommon::IsMonthCheckin(uint64_t currentTime, uint16_t day) const {
    const DAILY_REWARD_DATA& signIn = Require(dailyReward());
    // Day n is bit n - 1, so day 3 rotates by 2. The flags belong to the month of the last sign-in
    // and say nothing about another one. Unlike a shift, the rotation is defined for day 0 too,
    // which wraps round to the highest bit.
    return GameTime::SameMonth(signIn.CheckInTime, currentTime) && (std::rotr(signIn.MonthFlags, day - 1) & 1) != 0;
}

std::vector<std::shared_ptr<GIFT_DATA>> LiveDataCommon::GetGifts() const {
    auto gifts = Container.GetEnumerable<GIFT_DATA>().ToVector();
    // Stable, so gifts with the same Time keep the order in which the container gave them.
    std::ranges::stable_sort(gifts, {}, &GIFT_DATA::Time);
    return gifts;
}

std::shared_ptr<GIFT_DATA> LiveDataCommon::GetGiftData(Guid uuid) const {
    return Container.GetObject<GIFT_DATA>(uuid);
}

bool LiveDataCommon::IsMonthlyCardDue(uint64_t currentTime) const {
    const AVATAR_DATA& avatar = Require(avatarData());
    // The expiry stamp itself still counts. Measuring from the start of the last payment's day
    // makes the card due again at midnight, however late that payment came.
    return currentTime <= avatar.MonthlyCardExpiredDate &&
           GameTime::IsDue(GameTime::StartOfDay(avatar.MonthlyCardGetDate), GameTime::Day, currentTime);
}

bool LiveDataCommon::IsFangChengMi() const {
    // The switch is tested first, so while it is off no player record is needed.
    return ContentManager::Instance().valueConfig.BanPlayThisGame == 1 &&
           Require(avatarData()).LeiJiTime >= MinorsPlayLimit;
}

Zarn::Text LiveDataCommon::GetItemName(uint32_t itemId) {
    if (ItemIds::IsCurrency(itemId)) {
        // The position in the list is the distance from Money, so the currency ids must run on
        // from it without gaps, in this order, and a further currency needs its name added here.
        return std::array{"符", "金", "玉", "胶", "漆", "铸灵券", "异宝"}[itemId - ItemIds::Money];
    }
    if (const CARD_CONFIG* sword = GetCardConfig(itemId)) {
        return sword->Name;
    }
    if (const GEM_CONFIG* gem = GetGemConfig(itemId)) {
        return gem->GemName + "琳琅";
    }
    if (const EFFECT_CONFIG* skill = GetEffectConfig(itemId)) {
        return skill->EffectName;
    }
    return std::nullopt;
}

Zarn::DateTime LiveDataCommon::FromTimestamp(uint64_t stamp) {
    return Zarn::Utils::FromTimestamp(stamp);
}

uint64_t LiveDataCommon::ToTimestamp(Zarn::DateTime time) {
    return Zarn::Utils::ToTimestamp(time);
}
