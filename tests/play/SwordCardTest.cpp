/*
 * Plays the sword card that opens from a team slot: its ways out, bars, gem slots, skill, lock and
 * the gem tutorial. A test first shapes the records, then works the card by its controls, and
 * compares the texts and questions on screen with the saved sword and purse. The offline tests
 * share the steps of TeamScreenTest, where paying checks both the price named and the money gone.
 * The lock is also played online, where prepared answers show that its notice depends on the
 * reply.
 */
#include "play/OnlineScreenTest.h"
#include "play/TeamScreenTest.h"

namespace {

using testing::HasSubstr;

constexpr uint32_t RedFragment = 2001;
constexpr uint32_t RedGem = 2002;
constexpr uint32_t RedGemForLevel30 = 2004;

// Empties the stacks without removing them, then adds one gem for each entry, so a gem listed
// twice is owned twice. The emptied records stay in the save with a count of 0.
void OwnOnly(LiveDataServer& records, std::initializer_list<uint32_t> gems) {
    for (const auto& gem : Game::Content().GetByType<GEM_CONFIG>()) {
        if (const auto stack = records.GetGemData(gem->ItemId)) {
            stack->Count = 0;
        }
    }
    for (const uint32_t gem : gems) {
        records.AddGem(gem, 1);
    }
}

class SwordCardTest : public TeamScreenTest {
protected:
    // The change runs on the records before the team screen opens, so the card is drawn from the
    // changed values.
    void OpenCard(const Veteran& veteran, const std::function<void(LiveDataServer&)>& change = {}) {
        OpenTeams(veteran, change);
        Enter("Slot0/SlotInfo/DetailBtn");
    }

    /// The picker lists the best gem first.
    void ChooseGem(int slot, int row = 0) {
        Press(fmt::format("Gems/Gem{}", slot));
        Press(fmt::format("Rows/{}", row));
        PickerOk();
    }

    void ChooseSkill(std::string_view name) {
        Enter("Panel/Shayi");
        TapText(name);
        Enter("ShayiView/Learn");
    }
};

TEST_F(SwordCardTest, EveryWayOutSlidesBackToTheTeam) {
    OpenTeams({});
    for (const auto* wayOut : {"CardView/Return", "MainUI/BackButton"}) {
        Enter("Slot1/SlotInfo/DetailBtn");
        EXPECT_EQ(TextAt("Panel/Name"), "湛卢");
        Enter(wayOut);
        EXPECT_FALSE(IsShown("CardView"));
        EXPECT_TRUE(CanReach("Slot0/ClickArea"));
    }
    GoBack();
    EXPECT_TRUE(CanReach("FightButton"));
}

TEST_F(SwordCardTest, AtTheTopLevelTheExperienceBarsAreFull) {
    // The top level is the first whose UpExp is 0. It offers no next step to measure experience
    // against, yet both bars must read 1.
    uint16_t top = 1;
    while (LiveDataCommon::GetCardLevelConfig(top).UpExp != 0) {
        ++top;
    }
    OpenCard({.swordLevel = top});
    EXPECT_EQ(At<Slider>("Slot0/SlotInfo/Exp")->Value(), 1);
    EXPECT_EQ(At<Slider>("Panel/Exp")->Value(), 1);
}

TEST_F(SwordCardTest, IntimacyShowsOneStage) {
    OpenCard({});
    const uint32_t most = Game::Content().RequireCardConfig(Players::Starter).IntimacyMax;
    // Each pair is a share of the sword's maximum and the one stage picture it lights; -1 means
    // none. The card stays open throughout, so a lower picture must also go out as the next one
    // lights.
    for (const auto& [percent, shown] : {std::pair{0u, -1}, {10, 0}, {30, 1}, {60, 2}, {100, 3}}) {
        Players::Edit([&](LiveDataServer& records) {
            records.GetCardData(Players::Starter)->CurIntimacy = static_cast<uint16_t>(most * percent / 100);
        });
        for (int stage = 0; stage < 4; ++stage) {
            EXPECT_EQ(IsShown(fmt::format("Panel/Stage{}", stage)), stage == shown) << percent << "%";
        }
    }
}

TEST_F(SwordCardTest, SlotsAreBoughtInOrder) {
    // Level 9 is one short of the first slot's free opening at 10, so all three slots start
    // closed. The purse goes from 160 to 110 to 10, which cannot meet the 200 for the third.
    OpenCard({.money = 160, .swordLevel = 9});
    Press("Gem1");
    Dismiss("该槽位20级会自动开启。开启当前槽位，需解锁上一槽位");
    Press("Gem2");
    Dismiss("开启当前槽位，需解锁上一槽位");
    Press("Gem0");
    EXPECT_THAT(Question(), HasSubstr("该槽位10级会自动开启。"));
    ConfirmAndPay(50);
    EXPECT_TRUE(IsShown("Gem0/Plus"));
    Press("Gem1");
    ConfirmAndPay(100);
    Press("Gem2");
    EXPECT_EQ(Question(), "开启槽位需花费200符。, \n当前符不足！是否前往充值页面？");
    Confirm();
    EXPECT_EQ(SavedSword().PlugSlotCount, 2);
}

TEST_F(SwordCardTest, AGemIsInlaidRerolledAndReplaced) {
    // Two gems of one kind: the first is inlaid in slot 1, and the second serves both for the
    // refused try in slot 0 and for the replacement.
    OpenCard({}, [](LiveDataServer& records) { OwnOnly(records, {RedGem, RedGem}); });
    const int base = std::stoi(TextAt("ATT/Value"));
    ChooseGem(1);
    const PLUGIN_SLOT inlaid = SavedSword().Plugins[1];
    EXPECT_EQ(inlaid.ItemID, RedGem);
    EXPECT_EQ(TextAt("ATT/Value"), std::to_string(base + inlaid.FightAttributes.ATT));
    // The raised value is drawn in another colour than HP, which this gem leaves alone.
    EXPECT_NE(At<Text>("ATT/Value")->color, At<Text>("HP/Value")->color);

    Press("Gem1/Reroll");
    ConfirmAndPay(10);
    const int rerolled = SavedSword().Plugins[1].FightAttributes.ATT;
    EXPECT_NE(rerolled, inlaid.FightAttributes.ATT);
    EXPECT_EQ(TextAt("Gem1/Bonus"), fmt::format("+{}", rerolled));

    // The refusal compares kinds across slots. Slot 1 itself may take the same kind again, after a
    // question about covering the old gem.
    ChooseGem(0);
    Dismiss("不可镶嵌同种琳琅");
    ChooseGem(1);
    EXPECT_EQ(Question(), GameText::CoverPlugin);
    Confirm();
    // Both stacks' gems are spent: the covered gem does not come back to the player.
    EXPECT_THAT(AllSaved<GEM_DATA>(), testing::Each(testing::Field(&GEM_DATA::Count, 0)));
}

TEST_F(SwordCardTest, FragmentsAndGemsAboveTheSwordAreRefused) {
    OpenCard({}, [](LiveDataServer& records) { OwnOnly(records, {RedFragment, RedGemForLevel30}); });
    // The level 30 gem ranks above the fragment, so the fragment is in row 1.
    ChooseGem(0, 1);
    Dismiss("琳琅碎片不可镶嵌");
    ChooseGem(0, 0);
    Dismiss("刀剑达到30级才可以镶嵌");
    EXPECT_EQ(SavedSword().Plugins[0].ItemID, 0);
}

TEST_F(SwordCardTest, ASkillIsFreeFromTheStackAndThenBought) {
    OpenCard({.money = 200});
    ChooseSkill("雷心殇");
    EXPECT_EQ(SavedSword().EffectId, 3002);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 200);
    EXPECT_EQ(TextAt("Shayi/Name"), "雷心殇");

    // The free copy is used up, so the same skill now costs 160 of the 200. That leaves 40, too
    // little for the third try.
    ChooseSkill("雷心殇");
    EXPECT_THAT(Question(), HasSubstr(GameText::CoverShayi));
    ConfirmAndPay(160);
    EXPECT_TRUE(CanReach("Panel/Shayi"));

    ChooseSkill("雷心殇");
    EXPECT_THAT(Question(), HasSubstr(GameText::InsufficientMoney));
    EXPECT_TRUE(IsShown("ShayiView"));
    // Going on from the money question leaves the skill view, and the 40 stays untouched.
    Enter("ConfirmPanel/Confirm");
    EXPECT_FALSE(IsShown("ShayiView"));
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 40);
}

TEST_F(SwordCardTest, AYoungSwordLearnsNoSkill) {
    // One level below the 15 that the notice asks for.
    OpenCard({.swordLevel = 14});
    Press("Panel/Shayi");
    Dismiss("该刀剑等级必须达到15级才可领悟杀意！");
}

TEST_F(SwordCardTest, TheLockToggles) {
    OpenCard({});
    for (const bool locked : {true, false}) {
        Press("Panel/Lock");
        Until(locked ? GameText::SwordIsLocked : GameText::SwordIsUnlocked);
        EXPECT_EQ(SavedSword().IsLocked, locked);
        EXPECT_EQ(At<Image>("Lock/Locked")->Enabled(), locked);
    }
}

class OnlineSwordCard : public OnlineScreenTest {};

TEST_F(OnlineSwordCard, TheLockIsToldOnlyWhenTheSwordsUpdateComes) {
    StartOnlineAsVeteran();
    Enter("LB_Buttons/Team");
    Enter("Slot0/SlotInfo/DetailBtn");

    // An answer without any records: the call succeeds, but nothing says that the sword has
    // changed.
    AnswerNextCallWith("[]");
    Press("Panel/Lock");
    RunUntil([] { return !IsShown("WaitNetMessage"); }, "the answer");
    EXPECT_FALSE(Sees(GameText::SwordIsLocked)) << "a server that confirms nothing has locked nothing";

    // This call fails outright. The label must keep its unlocked text until a retry brings the
    // sword's update.
    services.Once(GameServices::ActionPath, {.status = 500});
    Press("Panel/Lock");
    Until(GameText::NetworkError);
    EXPECT_FALSE(Sees(GameText::SwordIsLocked));
    EXPECT_EQ(TextAt("Panel/Lock/Text"), "未锁定");

    Press("Buttons/Retry");
    Until(GameText::SwordIsLocked);
    EXPECT_EQ(TextAt("Panel/Lock/Text"), "已锁定");
}

class GemInlayTutorialTest : public SwordCardTest {
protected:
    // Needs a started player. The tutorial's step is set before the team screen is entered, so
    // that the screen finds it waiting. Afterwards the step must be saved as done and the guide's
    // cover gone, whether or not a gem was inlaid.
    void Follow(std::initializer_list<std::string_view> controls) {
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::SecondStep);
        Enter("LB_Buttons/Team");
        FollowGuide(controls);
        TapThroughTalks();
        EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstGem, SelfPlayerPrefs::Done);
        EXPECT_FALSE(Guide()->Bg->ActiveSelf());
    }
};

TEST_F(GemInlayTutorialTest, InlaysTheFirstGem) {
    StartAsVeteran();
    Follow({"Slot0/SlotInfo/DetailBtn", "Gem0", "Rows/0", "OkBtn"});
    EXPECT_NE(SavedSword().Plugins[0].ItemID, 0);
}

TEST_F(GemInlayTutorialTest, PointsAtAGemThatTheSwordTakes) {
    StartAsVeteran({}, [](LiveDataServer& records) { OwnOnly(records, {RedFragment, RedGemForLevel30, RedGem}); });
    // Without the tutorial the level 30 gem would fill row 0, as the refusal test above shows.
    // Here row 0 must hold the one gem that fits.
    Follow({"Slot0/SlotInfo/DetailBtn", "Gem0", "Rows/0", "OkBtn"});
    EXPECT_EQ(SavedSword().Plugins[0].ItemID, RedGem);
}

TEST_F(GemInlayTutorialTest, EndsWithoutAGemThatTheSwordTakes) {
    StartAsVeteran({}, [](LiveDataServer& records) { OwnOnly(records, {RedFragment, RedGemForLevel30}); });
    // With nothing suitable to point at, the guide stops after the slot and must not lead on to a
    // row.
    Follow({"Slot0/SlotInfo/DetailBtn", "Gem0"});
    EXPECT_EQ(SavedSword().Plugins[0].ItemID, 0);
}

TEST_F(GemInlayTutorialTest, EndsWithoutAGem) {
    StartAsVeteran({}, [](LiveDataServer& records) { OwnOnly(records, {}); });
    Follow({"Slot0/SlotInfo/DetailBtn", "Gem0"});
}

TEST_F(GemInlayTutorialTest, EndsWithoutASlot) {
    // At level 9 no slot is open yet, so the guide ends once the card is shown.
    StartAsVeteran({.swordLevel = 9});
    Follow({"Slot0/SlotInfo/DetailBtn"});
}

TEST_F(GemInlayTutorialTest, EndsWithoutACaptain) {
    StartAsVeteran({.teamSize = 0});
    // Slot 0 is empty, so there is no card to open: the guide has talks but no control to tap.
    Follow({});
}

}  // namespace
