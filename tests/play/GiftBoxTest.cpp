/*
 * Plays the gift window against two kinds of server. The first tests run on the local connection
 * and put gifts straight into its user context; the online ones log in to a loopback server whose
 * replies can be replaced, dropped or held back. Both then work the window's controls and compare
 * what is shown with what is saved. Gift ages are counted back from the start time, so order and
 * expiry do not depend on the real date.
 */
#include "engine/core/Utf8.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "framework/client/GameLocalServer.h"
#include "framework/core/Formats.h"
#include "play/ScreenTest.h"
#include "rules/livedata/GameTime.h"
#include "support/game/GameServices.h"
#include "ui/toolkit/ConfirmBox.h"
#include "ui/toolkit/GetAwardsPanel.h"
#include "ui/toolkit/Toast.h"

namespace {

using GameTime::Day;

constexpr uint32_t Sword = 10007;

class Gifts : public ScreenTest {
protected:
    static std::shared_ptr<GIFT_DATA> MakeGift(uint32_t itemId, uint32_t count, uint64_t age) {
        auto gift = std::make_shared<GIFT_DATA>();
        gift->Time = StartStamp - age;
        gift->Title = "冶翁的心意";
        gift->Content = "炉边翻出些旧物，匣主拿去用吧。";
        gift->ItemId = itemId;
        gift->Count = count;
        return gift;
    }
    static void Send(uint32_t itemId, uint32_t count, uint64_t age = 0) {
        Players::Edit([&](LiveDataServer&) {
            // The cast to a reference throws if the connection is not the local one, so this
            // helper is for offline tests. The online ones add their gifts to `services.Player()`
            // instead.
            dynamic_cast<Zarn::GameLocalServer&>(Game::Connection())
                .UserContext()
                .AddObject(MakeGift(itemId, count, age));
        });
    }
};

TEST_F(Gifts, AreTakenOneByOneOrAllAtOnce) {
    StartAsVeteran({.money = 0, .resources = 5'000});
    Send(4002, 500, Day);
    Send(4001, 60, 10 * Day);
    Send(Sword, 1);
    Press("RT_Buttons/Gift");
    // The oldest gift heads the list: the one of ten days, though it was sent second.
    EXPECT_EQ(TextAt("Gift1/Date"), "2024.1.5");
    Press("Gift1/Take");
    Until("获得符 × 60");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 60U);
    EXPECT_EQ(TextAt("Gifts/Count"), "2");
    EXPECT_FALSE(IsShown("Gift3"));

    const size_t swords = AllSaved<CARD_DATA>().size();
    Press("TakeAll");
    Press("GetAwardsPanel/OKButton");
    EXPECT_EQ(Saved<AVATAR_DATA>().CurRes.R1, 5'500U);
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), swords + 1);
    EXPECT_TRUE(AllSaved<GIFT_DATA>().empty());
    Wait("GiftBox/Window/Close");
    EXPECT_TRUE(IsShown("Gifts/None"));
    EXPECT_FALSE(CanReach("TakeAll"));
    // The mark outlasts the last gift and goes when the window is closed.
    EXPECT_TRUE(IsShown("Gift/DianImage"));
    Press("GiftBox/Window/Close");
    EXPECT_FALSE(IsShown("Gift/DianImage"));
}

TEST_F(Gifts, TheToastOfAGiftLeavesTheWindowsTitleAndCloseInSight) {
    StartAsVeteran();
    Send(4002, 500);
    Press("RT_Buttons/Gift");
    Press("Gift1/Take");
    Until("获得金 × 500");
    for (const char* part : {"GiftBox/Window/Title", "GiftBox/Window/Close"}) {
        EXPECT_THAT(Covering(At("MainUI/Message"), At(part)), testing::IsEmpty()) << part;
    }
}

TEST_F(Gifts, ASwordWaitsWhileThereIsNoRoom) {
    // The veteran's 60 swords fill all the room there is.
    StartAsVeteran({.money = 0, .swords = 60});
    Send(Sword, 1, Day);
    Send(4001, 60);
    Press("RT_Buttons/Gift");
    // The sword is the older gift and so comes first. Taking it alone is refused and changes
    // nothing; taking all is refused for the sword too, but still pays out the 60.
    for (const auto& [button, money] : {std::pair{"Gift1/Take", 0U}, {"TakeAll", 60U}}) {
        Press(button);
        EXPECT_EQ(Question(), GameText::OutOfSwordRange);
        Confirm();
        EXPECT_EQ(Saved<AVATAR_DATA>().Money, money);
    }
    EXPECT_EQ(Saved<GIFT_DATA>().ItemId, Sword);
}

TEST_F(Gifts, AnExpiredOneLeavesTheListAndANewOneLeavesTheCodePageAlone) {
    StartAsVeteran({.money = 0});
    Send(4001, 60, 14 * Day);
    Press("RT_Buttons/Gift");
    // The gift is listed at 14 days old. This makes it 15 days and an hour old, which is past its
    // expiry.
    SetClock(StartStamp + Day + GameTime::Hour);
    RunUntil([] { return Game::Data().GetGifts().empty(); }, "the expiry");
    // The row can still be pressed after its gift has left the data. The press must pay nothing
    // and bring the list up to date.
    Press("Gift1/Take");
    EXPECT_TRUE(IsShown("Gifts/None"));
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 0U);

    Press("CodeTab");
    // A gift that arrives while the code page is open must not switch pages, but has to be in the
    // list on the way back.
    Send(4001, 5);
    EXPECT_FALSE(IsShown("Pages/Gifts"));
    Press("GiftsTab");
    EXPECT_EQ(TextAt("Gift1/Cell/Count"), "5");
}

class OnlineGifts : public Gifts {
protected:
    OnlineGifts() { services.ServeFrom(DataDir()); }

    void LogInPastTheTutorials() {
        // The player is prepared in the server's own context before the login. With the guides
        // done, the day signed in and the movie off, nothing stands between the server panel and
        // the main page.
        Zarn::UserContext& player = services.Player();
        player.Invoke("CreateAvatar", Zarn::ParseJson(R"(["欧冶子"])").Items());
        player.Invoke("SelectSword", Zarn::ParseJson("[10037]").Items());
        LiveDataServer records(player);
        records.guideData()->NewBieGuide = NEWBIEGUIDE_NAME::All(SelfPlayerPrefs::Done);
        records.dailyReward()->CheckInTime = StartStamp;
        Preferences::SetString(PrefKeys::PlayStartMp4, "false");
        LoadScene("Login");
        Until(GameServices::ServerName);
        Press("ServerPanel/OkButton");
    }
    std::string Redeem(std::string_view code) {
        Press("Code/Input");
        // Emptied first, so that the code of an earlier call does not stay in front of the new
        // one.
        At<InputField>("Code/Input")->SetValue("");
        Type(code);
        Press("Redeem");
        Wait("ConfirmPanel/Confirm");
        // The answer is read before the box is confirmed, because confirming closes it.
        std::string answer = Question();
        Confirm();
        return answer;
    }

    GameServices services;
};

TEST_F(OnlineGifts, ACodeIsRedeemedAndItsGiftTakenFromASlowServer) {
    LogInPastTheTutorials();
    Press("RT_Buttons/Gift");
    Press("CodeTab");
    EXPECT_EQ(Redeem(""), GameText::PleaseInputCode);
    // An empty code is turned down by the game itself, without a request.
    EXPECT_TRUE(services.Requests(GameServices::CouponPath).empty());
    EXPECT_EQ(Redeem("WRONG"), "礼包码无效");
    // Only the next reply is dropped, so the same code goes through at the second try.
    services.Once(GameServices::CouponPath, {.dropped = true});
    EXPECT_EQ(Redeem(GameServices::GiftCode), "网络错误");
    EXPECT_EQ(Redeem(GameServices::GiftCode), "兑换成功");
    EXPECT_EQ(services.Requests(GameServices::CouponPath).back().Field("giftCode"), GameServices::GiftCode);

    // A server's long text is cut, by whole characters, to what its box can show.
    std::string endless;
    // Each of these characters takes three bytes in UTF-8, so a cut by bytes could split one. The
    // expected text is one character short of the limit, and the ellipsis fills the last place.
    for (int i = 0; i < 200'000; ++i) {
        endless += "码";
    }
    services.Once(GameServices::CouponPath, {R"({"Result":"False","Msg":")" + endless + "\"}"});
    EXPECT_EQ(Redeem("LONG"), Engine::Utf8::Substring(endless, 0, BoxTextLength - 1) + "…");
    MainUI()->ShowMessage(endless);
    RunUntil([] { return IsShown("Message"); }, "the notice");
    EXPECT_EQ(TextAt("Message/Text"), Engine::Utf8::Substring(endless, 0, ToastTextLength - 1) + "…");

    const uint32_t money = Game::Player()->Money;
    services.Player().AddObject(MakeGift(4001, 88, 0));
    // The gift was added behind the game's back, and this call gives the server a reply in which
    // to tell of it.
    Game::Server().Ping();
    Press("GiftsTab");
    Wait("Gift1/Take");
    // The reply to the take is held back for two seconds. After its release the gift must be gone
    // and paid exactly once, as 88.
    services.Hold(GameServices::ActionPath);
    Tap("Gift1/Take");
    Seconds(2);
    services.Release(GameServices::ActionPath);
    Until("获得符 × 88");
    Frames(2);
    EXPECT_TRUE(IsShown("Gifts/None"));
    EXPECT_EQ(services.Player().GetObject<AVATAR_DATA>()->Money, money + 88);
}

TEST_F(OnlineGifts, AReplyThatMisleadsIsNotTakenAtItsWord) {
    LogInPastTheTutorials();
    Press("RT_Buttons/Gift");
    Press("CodeTab");
    const std::string unreadable = "无法读取服务器的回复，请稍后再试。";
    // A failed status outweighs a body that claims success. A result that is absent, unknown or
    // wrapped in an array is unreadable, as is a byte that is not UTF-8. Where only the message is
    // empty or absent, the game puts in its own words for the result.
    const std::pair<LoopbackServer::Reply, std::string> replies[] = {
        {{R"({"Result":"True","Msg":"领取成功"})", 500}, "网络错误"},
        {{R"({"Msg":"领取成功"})"}, unreadable},
        {{R"({"Result":"Maybe","Msg":"领取成功"})"}, unreadable},
        {{R"({"Result":"True","Msg":""})"}, "兑换成功"},
        {{R"({"Result":"False"})"}, "兑换失败"},
        {{"<html><body>502 Bad Gateway</body></html>"}, unreadable},
        {{""}, unreadable},
        {{"null"}, unreadable},
        {{R"([{"Result":"True","Msg":"领取成功"}])"}, unreadable},
        {{"{\"Result\":\"True\",\"Msg\":\"\xff\"}"}, unreadable},
    };
    const Engine::Log::Capture log;
    for (const auto& [reply, shown] : replies) {
        services.Once(GameServices::CouponPath, reply);
        EXPECT_EQ(Redeem(GameServices::GiftCode), shown) << reply.body;
    }
    EXPECT_THAT(log.text, testing::HasSubstr("malformed JSON at byte 1")) << "the reader's words go to the log";
}

TEST_F(OnlineGifts, RewardsThatComeTwiceInOneReplyShowOneBoxAtATime) {
    LogInPastTheTutorials();
    Press("RT_Buttons/Gift");
    // The reply below carries this set twice, so two boxes are due.
    const std::string rewards = R"({"GetRewards":[[{"Key":4002,"Value":5},{"Key":4003,"Value":6}]]})";
    services.Once(GameServices::ActionPath, {"1;[" + rewards + "," + rewards + "]"});
    Game::Server().Ping();
    const auto shownPanels = [] { return MainUI()->dialogView->GetAllBelow<GetAwardsPanel>(); };
    RunUntil([&] { return !shownPanels().empty(); }, "the rewards");
    // Two more frames give a second box the time to appear too early.
    Frames(2);
    ASSERT_EQ(shownPanels().size(), 1U);
    // The reference turns false when its box is destroyed, which tells the first box from the one
    // that follows it.
    const Ref<GetAwardsPanel> first = shownPanels().front();
    Press("GetAwardsPanel/OKButton");
    RunUntil([&] { return !first; }, "the first box to go");
    ASSERT_EQ(shownPanels().size(), 1U);
    Press("GetAwardsPanel/OKButton");
    RunUntil([&] { return shownPanels().empty(); }, "the second box to go");
}

}  // namespace
