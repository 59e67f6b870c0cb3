/*
 * Buys through the shop's tabs and checks both the messages and the saved avatar. Payments go to
 * the platform, whose answer brings up a message but grants nothing; paid goods arrive separately
 * through an event. Store purchases spend the player's money at once, and the month card is
 * claimed day by day against a clock that the test moves. OpenTab needs the main page on screen,
 * so a player is started before it.
 */
#include "framework/platform/ZarnPlatformApi.h"
#include "play/ScreenTest.h"
#include "rules/livedata/GameTime.h"
#include "ui/features/shop/MonthlyCard.h"

namespace {

using GameTime::Day;
using GameTime::Hour;
using testing::ElementsAre;
using testing::HasSubstr;

/// Takes orders, and gives each the same answer.
class PayingPlatform : public Zarn::DesktopPlatform {
public:
    void Pay(const std::string& objectName, const std::string& methodName, const std::string& productId, int32_t price,
             int32_t count) override {
        orders.push_back(fmt::format("{} {} {}", productId, price, count));
        // Reads `answer` at the time of the order, so a test can change it between two payments.
        Answer(objectName, methodName, {answer});
    }

    std::vector<std::string> orders;
    std::string answer;
};

class Shop : public ScreenTest {
protected:
    void OpenTab(std::string_view tab) {
        Press("RT_Buttons/Recharge");
        Press(tab);
    }
    static void EndCardAt(uint64_t stamp) {
        Players::Edit([stamp](LiveDataServer& records) { records.avatarData()->MonthlyCardExpiredDate = stamp; });
    }
};

TEST_F(Shop, TheDesktopRefusesEveryPaymentAndNothingIsGranted) {
    StartAsVeteran({.money = 7});
    OpenTab("CardTab");
    Press("MonthlyCard/Terms/Buy");
    Frames(2);
    const std::string refusal = Question();
    EXPECT_NE(refusal, "") << "shown although the recharge tab was never opened";
    EXPECT_NE(refusal, GameText::PaySuccess);
    Confirm();

    Press("FirstTab");
    Press("GoPay");
    Press("Product1");
    Frames(2);
    EXPECT_EQ(Question(), refusal);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 7U);
    EXPECT_EQ(Saved<AVATAR_DATA>().MonthlyCardExpiredDate, 0U);
}

TEST_F(Shop, AnAcceptedPaymentWaitsForTheServersGoods) {
    // Ownership moves to ZarnPlatformApi; the reference stays usable only while that keeps this
    // platform.
    auto made = std::make_unique<PayingPlatform>();
    PayingPlatform& platform = *made;
    ZarnPlatformApi::SetPlatform(std::move(made));
    StartAsVeteran({.money = 7});
    OpenTab("RechargeTab");
    Press("Product2");
    Frames(2);
    EXPECT_EQ(Question(), GameText::PaySuccess);
    Confirm();

    platform.answer = "ignore";
    Press("CardTab");
    Press("MonthlyCard/Terms/Buy");
    Frames(2);
    EXPECT_EQ(Question(), "");
    EXPECT_THAT(platform.orders, ElementsAre("fu300 30 1", "monthcard 28 1"));
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 7U);

    Press("Payment/Window/Close");
    // Plays the part of the server's delivery: the payments alone have left the money at 7.
    Game::Events().GetRewards({{4001, 300}});
    Until("获得符 x 300");
}

TEST_F(Shop, TheStoreSellsWhatThePlayerCanAfford) {
    StartAsVeteran({.money = 195, .resources = 5'000});
    OpenTab("StoreTab");
    Press("Goods1");
    EXPECT_EQ(Question(), "是否花费150符购买该商品？");
    Cancel();
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 195U);
    EXPECT_EQ(At<Text>("Goods1/Tag/Price")->color, Colors::White);

    Press("Goods1");
    Confirm();
    EXPECT_TRUE(IsShown("Award3"));
    Press("GetAwardsPanel/OKButton");
    // 195 less 150 leaves 45, too little for a second purchase, so the price loses its white.
    EXPECT_NE(At<Text>("Goods1/Tag/Price")->color, Colors::White);
    Press("Goods1");
    EXPECT_EQ(Question(), "购买该商品需花费150符,您的符不足。");
    Confirm();

    // Reopened, and with exactly the price.
    Press("Payment/Window/Close");
    OpenTab("StoreTab");
    EXPECT_EQ(At("Store/List/Viewport/Content")->ChildCount(), static_cast<int>(Game::Content().GetAllGoods().Size()));
    EXPECT_EQ(At<Text>("Goods2/Tag/Price")->color, Colors::White);
    Press("Goods2");
    Confirm();
    Until("获得金 x 1000");
    // Goods2 takes the last 45. The two purchases together add 2,000 to R1 and 1,000 to R4, over
    // the 5,000 that each began with.
    const auto player = Saved<AVATAR_DATA>();
    EXPECT_EQ(player.Money, 0U);
    EXPECT_EQ(player.CurRes.R1, 7'000U);
    EXPECT_EQ(player.CurRes.R4, 6'000U);
}

TEST_F(Shop, AMonthCardPaysOnceADayUntilItEnds) {
    const uint64_t midnight = GameTime::StartOfDay(StartStamp);
    StartAsVeteran({.money = 0}, [&](LiveDataServer& records) {
        // Ends at noon tomorrow. The day count rounds up from the start of today: a day and a half
        // shows as 2, and the half day left after midnight as 1.
        records.avatarData()->MonthlyCardExpiredDate = midnight + Day + 12 * Hour;
    });
    EXPECT_TRUE(IsShown("Recharge/DianImage"));
    OpenTab("CardTab");
    EXPECT_EQ(TextAt("Terms/Days"), "2");
    Press("Terms/Claim");
    Until("获得符 x 100");
    EXPECT_FALSE(CanReach("Terms/Claim"));
    Press("Payment/Window/Close");
    EXPECT_FALSE(IsShown("Recharge/DianImage"));

    SetClock(midnight + Day);
    OpenTab("CardTab");
    EXPECT_EQ(TextAt("Terms/Days"), "1");
    Press("Terms/Claim");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 200U);

    // The clock now stands at midnight + Day, so an end at midnight + 4 * Day leaves exactly 3
    // days, and one just past leaves 0.
    for (const auto& [end, days] : {std::pair{midnight + 4 * Day, "3"}, {Game::Now() - 1, "0"}}) {
        EndCardAt(end);
        EXPECT_EQ(TextAt("Terms/Days"), days);
    }
}

TEST_F(Shop, RenewalIsOfferedInTheLastFiveDays) {
    StartAsVeteran();
    // Both sides of the window: a card that has just ended and one with a moment more than five
    // days left bring no offer, while exactly five days does.
    for (const uint64_t end : {Game::Now() - 1, Game::Now() + 5 * Day + 1}) {
        EndCardAt(end);
        EXPECT_FALSE(MonthlyCard::NeetToBuyMonthlyCard());
    }
    EndCardAt(Game::Now() + 5 * Day);
    EXPECT_TRUE(MonthlyCard::NeetToBuyMonthlyCard());
    Confirm();
    EXPECT_TRUE(IsShown("Pages/MonthlyCard"));
}

TEST_F(Shop, APriceThatIsTooHighLeadsHereEvenOverTheSignIn) {
    StartAsVeteran({.money = 1, .signedInToday = false});
    Press("Reward/Window/Close");
    Enter("LB_Buttons/Team");
    Press("Tab2");
    EXPECT_THAT(Question(), HasSubstr(GameText::InsufficientMoney));
    Confirm();
    Wait("GoPay");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 1U);

    // The sign-in was closed once, but opens again on the return to the main page because the day
    // is still unsigned; the shop lies over it.
    Press("Payment/Window/Close");
    EXPECT_TRUE(IsShown("DialogViewMask")) << "the sign-in is still open";
    Press("Reward/Window/Close");
    Wait("FightButton");
}

}  // namespace
