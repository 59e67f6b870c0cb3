// Sign-in, the gift box, the store, the month card and the purchase of teams.

#include <algorithm>

#include "rules/content/ContentText.h"
#include "rules/livedata/GameTime.h"
#include "rules/records/ItemIds.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/NotifyMessage.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

constexpr int FirstTeamForSale = 3;

// Adds nothing when the table has no rows for this tag and index.
void AppendSignInRewards(RewardList& rewards, const char* tag, int index) {
    if (const auto* rows = ContentManager::Instance().GetDialyReward(tag, static_cast<uint16_t>(index))) {
        for (const DAILY_REWARD_CONFIG* row : *rows) {
            rewards.emplace_back(row->ItemId, row->Count);
        }
    }
}

// Pays for all days not yet claimed up to the given one: with RewardCount 2 and day 5 it pays for
// 3, 4 and 5. The index is an int because a 16-bit one would wrap at 65535 and never end the loop.
RewardList ClaimRunningDays(DAILY_REWARD_DATA& signIn, uint16_t upToDay) {
    RewardList rewards;
    for (int index = signIn.RewardCount + 1; index <= upToDay; ++index) {
        AppendSignInRewards(rewards, DAILY_REWARD_CONFIG::RunningDaysTag, index);
    }
    signIn.RewardCount = upToDay;
    return rewards;
}

RewardList SignInToday(DAILY_REWARD_DATA& signIn, uint16_t daysRunning, uint64_t now) {
    const int dayOfMonth = LiveDataCommon::FromTimestamp(now).Day();
    signIn.DayCount = Saturate<uint16_t>(daysRunning + 1);
    signIn.CheckInTime = now;
    // Bit 0 stands for the first of the month, so the 3rd sets bit 2, and the bits of earlier days
    // stay set.
    signIn.MonthFlags |= 1u << (dayOfMonth - 1);
    RewardList rewards;
    AppendSignInRewards(rewards, DAILY_REWARD_CONFIG::DayOfMonthTag, dayOfMonth);
    return rewards;
}

}  // namespace

// Day 0 signs in for today, and any other day claims the running-day rewards up to it.
void TesskGameNetworkServerApiImpl::CheckIn(uint16_t day) {
    DAILY_REWARD_DATA& record = Require(_dataManager.dailyReward());
    const uint64_t now = userContext.GetServerTime();
    // Worked out on a copy, so that a bad reward row leaves the record as it was.
    DAILY_REWARD_DATA signIn = record;
    // The last sign-in lies in another month, so the counts start afresh. With DayCount at 0, a
    // claim for a running day then fails the next test until the player has signed in.
    if (!GameTime::SameMonth(signIn.CheckInTime, now)) {
        signIn.MonthFlags = 0;
        signIn.DayCount = 0;
        signIn.RewardCount = 0;
    }
    // The day must be reached and not yet claimed. With DayCount 5 and RewardCount 3, days 4 and 5
    // go through, while 3 and 6 do not.
    if (day > 0 && (signIn.DayCount < day || signIn.RewardCount >= day)) {
        record = signIn;  // The clearing of the month reaches the client with the record's next push.
        return;
    }

    RewardList rewards;
    if (day > 0) {
        rewards = ClaimRunningDays(signIn, day);
    } else if (_dataManager.IsCheckin(now)) {
        rewards = SignInToday(signIn, _dataManager.GetDailyCheckinTimes(now), now);
    }
    _dataManager.AddItems(rewards, ItemReason::SignIn);
    record = signIn;
    userContext.DirtyObject(record);
    ClientApi.GetRewards(rewards);
}

void TesskGameNetworkServerApiImpl::TakeGift(const std::vector<Guid>& uuids) {
    // All the gifts are checked in a pass of their own, before the second loop hands out the first
    // one.
    for (const Guid uuid : uuids) {
        if (const auto gift = _dataManager.GetGiftData(uuid)) {
            _dataManager.CheckItems({{gift->ItemId, gift->Count}});
        }
    }
    RewardList rewards;
    for (const Guid uuid : uuids) {
        // Looked up again because the loop removes gifts as it goes: a uuid listed twice finds
        // nothing the second time.
        const auto gift = _dataManager.GetGiftData(uuid);
        if (!gift) {
            continue;
        }
        // Tested anew for each gift, since a sword just added may have used the last place. A
        // sword without room stays in the gift box, and the loop goes on to the other gifts.
        if (LiveDataCommon::GetCardConfig(gift->ItemId) && _dataManager.OutOfSwordCardAmount()) {
            Refuse(NotifyMessage::OutOfSwordRange);
            continue;
        }
        _dataManager.AddItem(gift->ItemId, gift->Count, ItemReason::Gift);
        rewards.emplace_back(gift->ItemId, gift->Count);
        userContext.RemoveObject(gift);
    }
    ClientApi.GetRewards(rewards);
}

void TesskGameNetworkServerApiImpl::UnlockTeam() {
    AVATAR_DATA& avatar = Require(_dataManager.avatarData());
    if (avatar.Level < LiveDataCommon::SecondTeamLevel || avatar.MaxTeam >= AVATAR_DATA::TeamCount) {
        return;
    }
    // A purchase leads to at least three teams: a MaxTeam of 1 or 2 becomes 3, and 3 becomes 4.
    // The price depends on the new count.
    const int teamCount = std::max(avatar.MaxTeam + 1, FirstTeamForSale);
    const uint32_t price = Prices::Team(teamCount);
    // The team limit is raised only after the money has been taken.
    if (!_dataManager.UseMoney(price, "UnlockTeam")) {
        return;
    }
    ReportPurchase(PurchaseKind::Team, price);
    avatar.MaxTeam = static_cast<uint16_t>(teamCount);
    userContext.DirtyObject(avatar);
    ClientApi.UnlockTeamResult(teamCount);
}

// The client also sends the goods, price and amount as it saw them. Only the store's own row counts.
void TesskGameNetworkServerApiImpl::StoreShopping(uint16_t index, const Zarn::Text&, uint32_t, uint32_t) {
    const STORE_CONFIG* offer = ContentManager::Instance().GetAGoods(index);
    if (!offer) {
        return Refuse(NotifyMessage::InvalidValue);
    }
    RewardList goods;
    // One offer may name several items, and each of them is given in the offer's full Amount.
    for (const uint32_t itemId : ContentText::ParseItemIds(offer->GoodsId)) {
        goods.emplace_back(itemId, offer->Amount);
    }
    // Checked ahead of Buy, so the player does not pay for goods that fail the check.
    _dataManager.CheckItems(goods);
    if (!Buy(std::to_string(index), offer->Price, "storeshopping")) {
        return;
    }
    _dataManager.AddItems(goods, ItemReason::Store);
    ClientApi.GetRewards(goods);
}

void TesskGameNetworkServerApiImpl::GetRewardsByMonthlyCard() {
    const uint64_t now = userContext.GetServerTime();
    if (!_dataManager.IsMonthlyCardDue(now)) {
        return;
    }
    const uint32_t daily = ContentManager::Instance().valueConfig.DailyRewards;
    AVATAR_DATA& avatar = *_dataManager.avatarData();
    _dataManager.AddMoney(daily, "Monthly Card");
    // The start of the day is stored and not the moment of the claim, so a claim at 23:50 counts
    // the same as one made that morning.
    avatar.MonthlyCardGetDate = GameTime::StartOfDay(now);
    userContext.DirtyObject(avatar);
    ClientApi.GetRewards({{ItemIds::Money, daily}});
}
