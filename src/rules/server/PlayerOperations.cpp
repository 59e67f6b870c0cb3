/*
 * Creates a player's records, sends them to the client and moves them along with the clock.
 * Creation takes two steps: CreateAvatar adds the player record alone, and SelectSword insists on
 * finding just that one before it adds the first sword, the remaining records and the starting
 * items. GetAvatar then sends the whole set as a snapshot. Tick compares stored times with the
 * server time to count play time, regain resources, drop old gifts and refresh swords, so its
 * results depend on the time passed and not on how often it is called.
 */
#include <algorithm>

#include "engine/core/Utf8.h"
#include "rules/content/ContentText.h"
#include "rules/livedata/GameTime.h"
#include "rules/records/ItemIds.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

constexpr AVATAR_RESOURCE StartResources = {4200, 4200, 4200, 4200};
constexpr uint32_t StartTickets = 3;
constexpr uint32_t StartMoney = 1000;
constexpr RewardList::value_type StartGems = {2001, 5};
constexpr int StartSkills = 6;

/// A shorter gap between heartbeats counts as play.
constexpr uint64_t PlayingGap = 10 * GameTime::Minute;
/// A longer one is a rest, which clears the play time.
constexpr uint64_t RestingGap = 5 * GameTime::Hour;
constexpr uint64_t GiftLife = 15 * GameTime::Day;

RewardList StartItems() {
    RewardList items;
    for (const uint32_t id : ContentText::ParseItemIds(ContentManager::Instance().valueConfig.CreatPlayerGiveAway)) {
        items.emplace_back(id, 1);
    }
    items.push_back(StartGems);
    return items;
}

// Adds one default record for each type named in the template arguments, in the order they are
// listed.
template <class... Records>
void AddDefaults(Zarn::UserContext& context) {
    (context.AddObject(std::make_shared<Records>()), ...);
}

// Adds up play time from the gaps between calls. Gaps of 4 and 3 minutes add 7 minutes, a gap of 2
// hours adds nothing but keeps the sum, and one of 6 hours clears it. The sum also stays at 0
// unless BanPlayThisGame is 1.
void CountPlayTime(AVATAR_DATA& avatar, uint64_t now) {
    const uint64_t gap = GameTime::Elapsed(avatar.LastOnLineTime, now);
    if (gap > RestingGap || ContentManager::Instance().valueConfig.BanPlayThisGame != 1) {
        avatar.LeiJiTime = 0;
    } else if (gap < PlayingGap) {
        SaturatingAdd(avatar.LeiJiTime, gap);
    }
    // Moved on in all three cases, so the next gap runs from this call.
    avatar.LastOnLineTime = now;
}

}  // namespace

void TesskGameNetworkServerApiImpl::CreateAvatar(const Zarn::Text& avatarName) {
    if (!userContext.GetAllLiveObject().Empty()) {
        return Refuse("avatar already exists");
    }
    // Other players see the name: a mark that is not drawn could hide or turn round what they read.
    if (avatarName && std::ranges::any_of(Engine::Utf8::Decode(*avatarName), Engine::Utf8::IsUnseen)) {
        return Refuse("invalid name");
    }
    const auto avatar = std::make_shared<AVATAR_DATA>(avatarName, userContext.GetServerTime());
    avatar->CurRes = StartResources;
    avatar->ForgeTicket = StartTickets;
    // Regaining is counted from the creation of the player. Without this the first Tick would
    // measure from whatever the field starts with.
    avatar->ResLastUpdate = avatar->CreateTime;
    userContext.AddObject(avatar);
    _dataManager.AddMoney(StartMoney, "avatar init");
    ClientApi.CreateAvatarCompleted();
}

void TesskGameNetworkServerApiImpl::SelectSword(uint32_t cardId) {
    const auto avatar = _dataManager.avatarData();
    // A size of 1 means that only the player record exists. The sword added below raises it, so a
    // second choice is refused.
    if (!avatar || userContext.GetAllLiveObject().Size() != 1 || !LiveDataCommon::GetCardConfig(cardId)) {
        return Refuse("error");
    }
    // The items are listed and checked before the first record is added.
    const RewardList startItems = StartItems();
    _dataManager.CheckItems(startItems);

    const auto sword = std::make_shared<CARD_DATA>(cardId, avatar->CreateTime);
    userContext.AddObject(sword);
    // The team gets its full number of places, and the chosen sword takes the first.
    avatar->Team1.resize(AVATAR_DATA::TeamSize);
    avatar->Team1.front() = sword->Uuid;
    userContext.DirtyObject(*avatar);
    // Later operations fetch these records through Require, so each has to exist from here on,
    // even while it holds nothing.
    AddDefaults<BATTLE_DATA, FORGE_STAGE_DATA, EXPEDITION_DATA, QUEST_DATA, DIALOGUE_DATA, DAILY_REWARD_DATA,
                TEAPART_DATA, NEWBIEGUIDE_DATA>(userContext);

    _dataManager.AddItems(startItems, ItemReason::NewPlayer);
    int skillsKnown = 0;
    for (const auto& [effectId, row] : ContentManager::Instance().GetEffectAllConfig()) {
        // The first six effects in the table's own order are given. A table with only four rows
        // gives four.
        if (++skillsKnown <= StartSkills) {
            _dataManager.AddEffect(effectId, 0);
        }
    }
    questManager().UpdateQuests();
    _dataManager.GeneIlluCardData();
}

void TesskGameNetworkServerApiImpl::GetAvatar() {
    // The player record alone means that the sword is still to be chosen, which brings its own tutorial record.
    if (userContext.GetAllLiveObject().Size() > 1 && !_dataManager.guideData()) {
        const auto guide = std::make_shared<NEWBIEGUIDE_DATA>();
        guide->NewBieGuide = NEWBIEGUIDE_NAME::All("isfalse");
        userContext.AddObject(guide);
    }

    // The three lists run in parallel: the same index in each describes one record.
    std::vector<Guid> uuids;
    std::vector<std::string> types;
    std::vector<std::string> datas;
    for (const auto& [uuid, record] : userContext.GetAllLiveObject()) {
        Zarn::UserObject saved = Zarn::ToUserObject(*record);
        uuids.push_back(uuid);
        types.push_back(std::move(saved.Type));
        datas.push_back(std::move(saved.Data));
    }
    // The snapshot carries every change. Its listeners may send operations at once, so the quests must be counting.
    userContext.ForgetChanges();
    questManager().UpdateQuests();
    ClientApi.GetAvatarResult(uuids, types, datas);
}

// Merges the flags: one that is set in the message replaces the stored one, and one left unset
// keeps its stored value. The client can thus send only what changed.
void TesskGameNetworkServerApiImpl::NewbieGuideStates(const NEWBIEGUIDE_NAME& newbieName) {
    NEWBIEGUIDE_DATA& guide = Require(_dataManager.guideData());
    for (const auto flag : NewbieGuideFlags) {
        if (newbieName.*flag) {
            guide.NewBieGuide.*flag = newbieName.*flag;
        }
    }
    userContext.DirtyObject(guide);
}

void TesskGameNetworkServerApiImpl::Tick() {
    AVATAR_DATA& avatar = Require(_dataManager.avatarData());
    const uint64_t now = userContext.GetServerTime();
    userContext.DirtyObject(avatar);
    CountPlayTime(avatar, now);

    // Only whole minutes count. After 150 seconds this is 2, the stored time moves on by 2
    // minutes, and the remaining 30 seconds count towards the next call.
    if (const uint64_t minutes = GameTime::Elapsed(avatar.ResLastUpdate, now) / GameTime::Minute) {
        if (!_dataManager.IsFangChengMi()) {
            RegainResources(avatar, minutes);
        }
        // The time moves on even when IsFangChengMi withheld the resources, so those minutes are
        // not made up for later.
        avatar.ResLastUpdate += minutes * GameTime::Minute;
        UpdateGift();
    }

    for (const auto card : userContext.GetEnumerable<CARD_DATA>()) {
        // A sword already at FullExecu is passed over. Others are updated once a day has gone by
        // since their LastResetTime.
        if (card->CurExecu < CARD_DATA::FullExecu && GameTime::IsDue(card->LastResetTime, GameTime::Day, now)) {
            userContext.DirtyObject(*LiveDataCommon::UpdateSwordExe(card));
        }
    }
}

void TesskGameNetworkServerApiImpl::RegainResources(AVATAR_DATA& avatar, uint64_t minutes) {
    const AVATAR_LEVEL_CONFIG& level = ContentManager::Instance().GetAvatarLevelConfig(avatar.Level);
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        // A kind at or over its maximum is left as it is, so a surplus is not cut down. It also
        // keeps the unsigned subtraction below from wrapping.
        if (avatar.CurRes[kind] >= level.MaxRes[kind]) {
            continue;
        }
        // Capping the minutes at 32 bits keeps the product within 64. With 30 a minute, 5 minutes,
        // 4900 held and a maximum of 5000, 150 is regained but only 100 is added.
        const auto regained = Saturate<uint32_t>(uint64_t{level.RegainRes[kind]} * Saturate<uint32_t>(minutes));
        const uint32_t gain = std::min(regained, level.MaxRes[kind] - avatar.CurRes[kind]);
        _dataManager.LogAddItem(ItemIds::Resources[kind], gain, ItemReason::Regain);
        avatar.CurRes[kind] += gain;
    }
}

// Drops gifts that nobody has taken 15 days after their Time. Tick calls this only when at least a
// whole minute has passed.
void TesskGameNetworkServerApiImpl::UpdateGift() {
    for (const auto& gift : _dataManager.GetGifts()) {
        if (GameTime::IsDue(gift->Time, GiftLife, userContext.GetServerTime())) {
            userContext.RemoveObject(gift);
        }
    }
}

void TesskGameNetworkServerApiImpl::FightSlogen(const Zarn::Text& slogen) {
    BATTLE_DATA& story = Require(_dataManager.battleData());
    // Unseen marks are cut out here, whereas CreateAvatar refuses a name that has them. No text at
    // all clears the slogan.
    story.FightSlogen = slogen ? Zarn::Text(Engine::Utf8::WithoutUnseen(*slogen)) : std::nullopt;
    userContext.DirtyObject(story);
}

void TesskGameNetworkServerApiImpl::DialogueComplete(uint16_t dialogueId) {
    if (!ContentManager::Instance().GetDialogueConfig(dialogueId)) {
        return Refuse("mei you zhe ge DialogId");
    }
    DIALOGUE_DATA& seen = Require(_dataManager.dialogueData());
    seen.Dialogues.push_back(dialogueId);
    userContext.DirtyObject(seen);
}
