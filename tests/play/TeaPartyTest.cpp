/*
 * Plays the tea party screen: choosing a host and a scene, paying, sitting through the chat, and
 * the rewards that follow. Open prepares the records and the remembered host before the screen is
 * entered, and tests then change the records under the open screen where it has to follow them.
 * HoldParty begins a party and SitThrough taps the chat to its end, after which the party's
 * effects can be read from the save. The tutorial tests walk the same path, but start without a
 * remembered host and check that the player cannot leave on the way.
 */
#include <set>

#include "play/ScreenTest.h"
#include "ui/features/tea/SeceneSel.h"
#include "ui/features/tea/TeaPartyChat.h"
#include "ui/features/tea/TeaPartyChatScene.h"
#include "ui/swords/pickers/ItemView.h"

using testing::ElementsAre;

namespace {

/// The sword that opens scene 4.
constexpr uint32_t MoYe = 10006;
// At this level a host whose intimacy becomes full awakens after the party.
constexpr uint16_t AwakeningLevel = 55;
// A drag from left to right brings back the previous scene, and the opposite drag the next one.
constexpr Vec2 PreviewLeft{200, 820};
constexpr Vec2 PreviewRight{480, 820};

class TeaPartyTest : public ScreenTest {
protected:
    using Change = std::function<void(CARD_DATA& host, TEAPART_DATA& parties)>;

    /// Opens the screen with the starter, in its casual outfit, as the remembered host.
    void Open(const Veteran& veteran = {}, const Change& change = {}) {
        // The host can be remembered only inside this callback, because its Uuid comes from the
        // records made there. The change runs after the defaults, so a test can take back the
        // outfit or use up the parties.
        StartAsVeteran(veteran, [&](LiveDataServer& records) {
            CARD_DATA& host = *records.GetCardData(Players::Starter);
            host.IsOpenTeaParty = true;
            // A fresh reset time keeps a due reset from overwriting the party count that a test
            // sets.
            records.teaPartData()->LastResetTime = Game::Now();
            if (change) {
                change(host, *records.teaPartData());
            }
            Preferences::SetString("TeaPartySwordUuid", host.Uuid.ToString());
        });
        Enter("LB_Buttons/TeaParty");
    }

    void Reopen() {
        GoBack();
        Enter("LB_Buttons/TeaParty");
    }

    /// Taps through the chat, and waits for the fade after it.
    void SitThrough(const std::function<void()>& onPage = {}) {
        // The loop below ends as soon as the talk is out of reach, so without this wait it could
        // end before the chat has begun.
        Wait("Chat/Talk");
        while (CanReach("Chat/Talk")) {
            if (onPage) {
                // Runs before the tap, while the page is still on display.
                onPage();
            }
            Tap("Chat/Talk");
        }
        // While the fade still takes hits it lies in the way of the next press.
        RunUntil([] { return !At<Image>("TeaParty/Fade")->hit; }, "the end of the fade");
    }

    void HoldParty() {
        Press("BeginBtn");
        SitThrough();
    }

    void TurnTo(int position) {
        // Goes forward only. The carousel wraps round, so an earlier position is reached as well,
        // while a position that does not exist would never be.
        while (Carousel()->Index() != position) {
            Press("SceneSel/Next");
        }
    }

    static Ref<SeceneSel> Carousel() { return At<SeceneSel>("SceneSel"); }
    static const CARD_CONFIG& Starter() { return Game::Content().RequireCardConfig(Players::Starter); }
    uint32_t SavedMoney() const { return Saved<AVATAR_DATA>().Money; }

    // Follows the remembered Uuid rather than the starter, so it also finds a host picked during
    // the test. A host that is in the save must be remembered before the call.
    CARD_DATA SavedHost() const {
        const std::vector<CARD_DATA> swords = AllSaved<CARD_DATA>();
        return *std::ranges::find(swords, Preferences::GetString("TeaPartySwordUuid"),
                                  [](const CARD_DATA& sword) { return sword.Uuid.ToString(); });
    }

    /// The pictures in the slots before, at and after the one on display; each scene must match its preview.
    static std::vector<std::string> Slots() {
        const auto& previews = Carousel()->sceneImages;
        const auto centre = std::ranges::find_if(previews, [](const auto& each) { return each->Shown(); });
        std::vector<std::string> pictures;
        // Three slots serve all scenes in a ring, so the one before is two steps ahead. With slot
        // 2 on display, the sides 2, 0 and 1 give slots 1, 2 and 0.
        for (const int side : {2, 0, 1}) {
            const auto slot = static_cast<size_t>(centre - previews.begin() + side) % previews.size();
            const Ref<Object> holder = Carousel()->chatScenes[slot];
            pictures.push_back(previews[slot]->sprite.Name());
            EXPECT_EQ(holder->ChildCount(), 1);
            EXPECT_EQ(holder->Child(0)->Get<Image>()->sprite.Name(), pictures.back());
            // The neighbours are loaded in advance but stay inactive until their scene is on
            // display.
            EXPECT_EQ(holder->ActiveSelf(), side == 0);
        }
        return pictures;
    }
};

TEST_F(TeaPartyTest, PartiesLeadUpToOneAwakening) {
    const uint32_t full = Starter().IntimacyMax;
    // A party adds 10, so the first ends 5 below the maximum and the second reaches it. The third
    // finds the host full already.
    Open({.swordLevel = AwakeningLevel}, [&](CARD_DATA& host, TEAPART_DATA&) { host.CurIntimacy = full - 15; });
    HoldParty();
    Seconds(1);
    EXPECT_EQ(SavedHost().CurIntimacy, full - 5);
    EXPECT_EQ(TextAt("Functionality/Count"), "2 / 3");
    // The bar is compared with a tolerance, after a second in which it can move to its new value.
    EXPECT_NEAR(At<Slider>("Intimacy/Bar")->Value(), (full - 5.0) / full, 0.003);
    EXPECT_FALSE(IsShown("JueXingPanel"));

    HoldParty();
    Press("JueXingPanel/Back");
    Until(GameText::ExIsOpen);
    EXPECT_TRUE(SavedHost().IsOpenEx);

    // A full host may still hold a party after the warning. It uses up the last of the three but
    // must not awaken a second time.
    Press("BeginBtn");
    EXPECT_EQ(Question(), GameText::UpToIntimacyLimit);
    Confirm();
    SitThrough();
    Seconds(1);
    EXPECT_FALSE(IsShown("JueXingPanel"));
    EXPECT_EQ(Saved<TEAPART_DATA>().RemainCount, 0);
    EXPECT_EQ(SavedMoney(), Veteran().money);
}

TEST_F(TeaPartyTest, TheChatLightsItsSpeakerAmongFiveDifferentSwords) {
    Open();
    Press("BeginBtn");
    Wait("Chat/Talk");
    // Taken while the chat runs. Talker 0 is the host, and talkers 1 to 4 sit in seats 0 to 3,
    // which is the order the holders are collected in below.
    const auto talkers = At<TeaPartyChat>("Chat")->talkers;
    EXPECT_EQ(std::set(talkers.begin(), talkers.end()).size(), 5u);
    EXPECT_EQ(talkers.at(0), &Starter());
    EXPECT_FALSE(IsShown("MainUI/BackButton"));

    std::vector<Ref<Object>> holders{At("SwordSel/Portrait")};
    for (int seat = 0; seat < 4; ++seat) {
        holders.push_back(Carousel()->ChatScene()->At(fmt::format("Seats/Seat{}/Holder", seat)));
    }
    SitThrough([&] {
        for (size_t i = 0; i < holders.size(); ++i) {
            EXPECT_EQ(Spriter::PortraitIn(holders[i])->At<Image>("Image")->color,
                      talkers[i]->Name == TextAt("Chat/Talk/Name/Text") ? Colors::White : Colors::Grey);
        }
        // The party is counted only after the chat, so all three are still left on every page.
        EXPECT_EQ(Game::Data().teaPartData()->RemainCount, 3);
    });
    // The guests leave their seats, while the host's portrait stays and is lit again.
    EXPECT_EQ(holders.back()->ChildCount(), 0);
    EXPECT_EQ(Spriter::PortraitIn(holders[0])->At<Image>("Image")->color, Colors::White);
    EXPECT_TRUE(CanReach("MainUI/BackButton"));
}

TEST_F(TeaPartyTest, BeginChargesWhatItNames) {
    Open({}, [](CARD_DATA& host, TEAPART_DATA& parties) {
        // Both costs fall due together, the outfit and a party beyond the free ones, and one
        // question must name both. The party costs 20 times the multiplier, here 40.
        host.IsOpenTeaParty = false;
        parties.RemainCount = 0;
        parties.multiplePrice = 2;
    });
    const uint32_t outfit = Starter().LoungewarePrice;
    Press("BeginBtn");
    EXPECT_EQ(
        Question(),
        fmt::format("当前刀剑解锁便装立绘需花费{}符。当前茶会次数不够，当前茶会次数为0，本次茶会需花费40符。", outfit));
    Confirm();
    SitThrough();
    EXPECT_EQ(SavedMoney(), Veteran().money - outfit - 40);
    EXPECT_TRUE(SavedHost().IsOpenTeaParty);
    EXPECT_EQ(SavedHost().CurIntimacy, 10);
}

TEST_F(TeaPartyTest, ACostBeyondSixteenBitsIsNotWithinASmallPurse) {
    Open({.swordLevel = 1}, [](CARD_DATA& host, TEAPART_DATA& parties) {
        // The host is at its cap as well, yet the missing money is what the question speaks of.
        host.CurIntimacy = LiveDataCommon::GetIntimacyLimit(host);
        parties.RemainCount = 0;
        // 20 * 3277 is 65540. Kept in 16 bits it would shrink to 4, which the purse could pay.
        parties.multiplePrice = 3277;
    });
    Press("BeginBtn");
    EXPECT_EQ(Question(), GameText::InsufficientTeaPartyCount + "65540符。" + GameText::InsufficientMoney);
}

TEST_F(TeaPartyTest, TheWarningComesAtTheCapThatTheServerTruncates) {
    const auto all = Game::Content().GetByType<CARD_CONFIG>();
    // Needs a maximum that does not divide by 4. With 1002, say, the new sword's cap is 250 and
    // not 250.5, and a warning that waited for the fraction would not come at 250.
    const auto odd = std::ranges::find_if(all, [](const auto& sword) { return sword->IntimacyMax % 4 != 0; });
    ASSERT_NE(odd, all.end());
    StartAsVeteran({}, [&](LiveDataServer& records) {
        const auto host = records.AddCard((*odd)->ItemId);
        host->IsOpenTeaParty = true;
        host->CurIntimacy = (*odd)->IntimacyMax / 4;
        Preferences::SetString("TeaPartySwordUuid", host->Uuid.ToString());
    });
    Enter("LB_Buttons/TeaParty");
    Press("BeginBtn");
    EXPECT_EQ(Question(), GameText::UpToIntimacyLimit);
}

TEST_F(TeaPartyTest, ARefillChargesWhatItNames) {
    Open({.money = 250});
    Press("Refill");
    EXPECT_EQ(Question(), GameText::FullCardTeaPartyCount);
    Confirm();

    const auto askWith = [&](uint16_t left) {
        Players::Edit([&](LiveDataServer& records) { records.teaPartData()->RemainCount = left; });
        Press("Refill");
        return Question();
    };
    // A party's price starts at 20 and doubles with each one bought. Two missing parties cost 20 +
    // 40, the next one 80, and the last three 160 + 320 + 320, as the price stops rising at 320.
    for (const auto& [left, price] : {std::pair<uint16_t, uint32_t>{1, 20 + 40}, {2, 80}}) {
        const uint32_t before = SavedMoney();
        const std::string question = askWith(left);
        // It names the count beside it.
        const std::string counter = TextAt("Functionality/Count");
        EXPECT_EQ(counter, std::to_string(left) + " / 3");
        EXPECT_THAT(question, testing::StartsWith("当前茶会次数为" + counter.substr(0, counter.find(' ')) + "，"));
        EXPECT_THAT(question, testing::EndsWith(std::to_string(price) + GameText::Fu));
        Confirm();
        EXPECT_EQ(SavedMoney(), before - price);
        EXPECT_EQ(Saved<TEAPART_DATA>().RemainCount, 3);
        EXPECT_EQ(TextAt("Functionality/Count"), "3 / 3");
    }
    EXPECT_EQ(askWith(0), PriceText("当前茶会次数为0，本次茶会需花费", 160 + 320 + 320) + GameText::InsufficientMoney);
}

TEST_F(TeaPartyTest, EachKindOfSceneOpensInItsOwnWay) {
    Open({.level = 14, .money = 250, .swords = 1, .teamSize = 1});
    // Positions count from 0 but bought scenes from 1, so position 1 is saved as scene 2.
    TurnTo(1);
    Press("BeginBtn");
    EXPECT_EQ(Question(), GameText::SceneIsNotOpen);
    Confirm();
    Press("NotOpen");
    EXPECT_EQ(Question(), "解锁该场景需200符。");
    Confirm();
    EXPECT_FALSE(IsShown("NotOpen"));
    EXPECT_THAT(Saved<TEAPART_DATA>().BoughtSceneIndex, ElementsAre(2));
    EXPECT_EQ(SavedMoney(), 50u);

    // One entry for each of the next three scenes: the question that its lock asks, and the edit
    // that meets the condition.
    const std::pair<std::string, void (*)(LiveDataServer&)> locks[] = {
        {"解锁该场景需玩家等级达到15级", [](LiveDataServer& records) { records.avatarData()->Level = 15; }},
        {"解锁该场景需莫邪", [](LiveDataServer& records) { records.AddCard(MoYe); }},
        {"需要通关" + LiveDataCommon::GetStageName("3,5,4") + "才可以解锁该场景",
         [](LiveDataServer& records) { records.battleData()->Max_MapId = 4; }}};
    for (const auto& [condition, meet] : locks) {
        Press("SceneSel/Next");
        Press("NotOpen");
        EXPECT_EQ(Question(), condition);
        Confirm();
        // The lock must go while the screen is open, and the party held next shows that the scene
        // can really be used. Three parties make the 30 below.
        Players::Edit(meet);
        EXPECT_FALSE(IsShown("NotOpen")) << condition;
        HoldParty();
    }
    EXPECT_EQ(SavedHost().CurIntimacy, 30);
}

TEST_F(TeaPartyTest, TheSlotsFollowEveryMoveAndARestoredPosition) {
    Open();
    EXPECT_THAT(Slots(), ElementsAre("tea5", "tea1", "tea2"));
    // From the first scene the drag back wraps round to the last, tea5.
    Drag(PreviewLeft, PreviewRight);
    Seconds(1);
    EXPECT_THAT(Slots(), ElementsAre("tea4", "tea5", "tea1"));
    Drag(PreviewRight, PreviewLeft);
    EXPECT_EQ(Carousel()->Index(), 0);

    // Faster than anything loads.
    for (const int step : {1, 1, 1, 1, -1}) {
        Carousel()->SetIndex(Carousel()->Index() + step);
    }
    Seconds(1);
    EXPECT_THAT(Slots(), ElementsAre("tea3", "tea4", "tea5"));

    HoldParty();
    Reopen();
    EXPECT_THAT(Slots(), ElementsAre("tea3", "tea4", "tea5"));
    EXPECT_EQ(TextAt("SceneSel/Title/Text"), "剑池月");
}

TEST_F(TeaPartyTest, AHostMustBeChosenFromThoseAtHome) {
    Open({.swords = 6});
    // Sends the first team away, which leaves a single sword at home for the picker.
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items.at(0).ExpedID = 1; });
    // Neither remembered value can be read. The screen must open without a host instead of
    // failing.
    Preferences::SetString("TeaPartySwordUuid", "no Guid");
    Preferences::SetString("TeaPartySceneIndex" + Game::Player()->Uuid.ToString(), "no number");
    Reopen();
    TurnTo(1);
    Press("BeginBtn");
    // The scene at position 1 has not been bought either, but the missing host is asked for first.
    EXPECT_EQ(Question(), GameText::NeedSword);
    Confirm();

    Press("SwordSel/Empty");
    Wait("OkBtn");
    EXPECT_FALSE(ItemView::Instance()->ShownRow(1));
    Press(ItemView::Instance()->ShownRow(0)->name);
    Press("OkBtn");
    EXPECT_EQ(SavedHost().ItemId, 10005u);
}

class TeaPartyTutorialTest : public TeaPartyTest {
protected:
    void FollowToTheHost() {
        // Open is not used here, because it would remember a host and the tutorial has to lead to
        // choosing one.
        StartAsVeteran();
        Rewind(SelfPlayerPrefs::IsFirstTeaParty);
        Enter("LB_Buttons/TeaParty");
        Follow("SwordSel/Empty");
        // Follow taps through talks too, but the row's name in the next call is looked up before
        // Follow runs, so the picker has to be ready by then.
        TapThroughTalks();
        Follow(ItemView::Instance()->ShownRow(0)->name);
        Follow("OkBtn");
    }

    void Follow(const std::string& control) {
        TapThroughTalks();
        // Until the tutorial is over, the way back stays closed before every step.
        EXPECT_FALSE(CanReach("MainUI/BackButton")) << control;
        Press(control);
    }

    void ExpectFinishAfterTheChat() {
        SitThrough();
        EXPECT_TRUE(Guide()->IsTalking());
        TapThroughTalks();
        EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstTeaParty, SelfPlayerPrefs::Done);
        EXPECT_EQ(SavedHost().CurIntimacy, 10);
        EXPECT_TRUE(CanReach("MainUI/BackButton"));
    }
};

TEST_F(TeaPartyTutorialTest, LeadsThroughAWholeParty) {
    FollowToTheHost();
    Follow("UnlockBtn");
    Follow("ConfirmPanel/Confirm");
    Follow("BeginBtn");
    ExpectFinishAfterTheChat();
}

TEST_F(TeaPartyTutorialTest, ADeclinedOutfitIsOfferedAgain) {
    FollowToTheHost();
    Follow("UnlockBtn");
    Follow("ConfirmPanel/Cancel");
    // After the refusal the guide points at the same button again and leaves nothing else in
    // reach.
    EXPECT_THAT(Reachable(), testing::ElementsAre("UnlockBtn"));
    EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));
    Follow("UnlockBtn");
    Follow("ConfirmPanel/Confirm");
    Follow("BeginBtn");
    ExpectFinishAfterTheChat();
}

}  // namespace
