/*
 * Plays the refinery, where one sword devours others for experience. Swords are added straight to
 * the records, a target and its fodder are picked into slots, and what the screen promises is
 * compared with what is saved. Give answers the Uuid by which Pick finds a picker row and InSlot
 * names a slot's sword, so swords of one kind stay distinct. Tutorial tests start with
 * BeginTutorial, which takes the first step itself, and go on with Follow.
 */
#include "play/ScreenTest.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/PickerRows.h"
#include "ui/swords/slots/SwordSlots.h"

using testing::UnorderedElementsAre;

namespace {

constexpr uint32_t OneStar = 10009;
constexpr uint32_t ThreeStars = 10005;
constexpr uint32_t FourStars = 10002;

class RefineryTest : public ScreenTest {
protected:
    /// The player has one sword, `leader`, in team 1.
    RefineryTest() {
        StartAsVeteran({.swords = 1, .teamSize = 1, .swordLevel = 1});
        leader = Game::Data().GetTeam(0).front();
    }

    static Guid Give(
        uint32_t itemId, const std::function<void(CARD_DATA&)>& change = [](CARD_DATA&) {}) {
        Guid uuid;
        Players::Edit([&](LiveDataServer& records) {
            const auto sword = records.AddCard(itemId);
            change(*sword);
            uuid = sword->Uuid;
        });
        return uuid;
    }

    static Guid GiveAtLevel(uint16_t level) {
        return Give(OneStar, [&](CARD_DATA& sword) { sword.Level = level; });
    }

    void Open() { Enter("LB_Buttons/Refinery"); }

    /// Opens the slot's picker, taps these swords and confirms; answers the swords that were on offer.
    std::vector<Guid> Pick(std::string_view slot, const std::vector<Guid>& swords) {
        Tap(slot);
        Seconds(0.5);
        std::vector<Guid> offered;
        // Ends at the first index without a row. Rows are tapped in the picker's order, not in
        // that of `swords`, and an empty list confirms with nothing tapped.
        for (int i = 0; const Ref<Object> row = ItemView::Instance()->ShownRow(i); ++i) {
            offered.push_back(row->Get<PackageItem>()->Uuid);
            if (std::ranges::count(swords, offered.back()) > 0) {
                Tap(row->name);
            }
        }
        Tap("OkBtn");
        return offered;
    }

    static Guid InSlot(int slot) {
        const auto sword = At<SwordSlotBase>(fmt::format("Swords/Slot{}", slot))->CardInfo();
        return sword ? sword->Uuid : Guid();
    }

    void BeginTutorial() {
        Rewind(SelfPlayerPrefs::IsFirstRefinery);
        Open();
        Follow("Protagonist");
    }

    /// Reads the talk, and presses the one control that it leaves within reach.
    void Follow(std::string_view expected) {
        TapThroughTalks();
        const auto controls = Survey::Controls();
        // ASSERT_EQ leaves only this helper, not the calling test. It keeps controls[0] from being
        // read on an empty list, and a second control within reach counts as a failure too.
        ASSERT_EQ(controls.size(), 1) << expected;
        EXPECT_THAT(controls[0].path, testing::HasSubstr(std::string(expected)));
        Tap(controls[0].path);
    }

    void ExpectTutorialOver() {
        EXPECT_FALSE(Guide()->Bg->ActiveSelf());
        EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstRefinery, SelfPlayerPrefs::Done);
    }

    Guid leader;
};

TEST_F(RefineryTest, DevouringGivesWhatThePreviewPromised) {
    const std::vector fodder = {GiveAtLevel(12), GiveAtLevel(9), GiveAtLevel(7)};
    uint32_t exp = 0;
    for (const Guid sword : fodder) {
        exp += LiveDataCommon::GetRefineryExp(*Game::Data().GetCardData(sword));
    }
    Open();
    Pick("Protagonist", {leader});
    Tap("Devour");
    EXPECT_EQ(Question(), GameText::InsufficientSwords);
    Confirm();

    Pick("Swords/Slot0", fodder);
    // Slots fill from the last one down, whichever was tapped: three swords picked through slot 0
    // land in 4, 3 and 2.
    EXPECT_THAT((std::vector{InSlot(4), InSlot(3), InSlot(2)}), testing::UnorderedElementsAreArray(fodder));
    EXPECT_EQ(TextAt("Info/Count"), "3/5");
    EXPECT_EQ(TextAt("Info/Exp"), fmt::format("0 >> {}", exp));
    EXPECT_TRUE(IsShown("Info/LevelUpBar"));
    const std::string level = TextAt("Attr/Level/After");
    const std::string life = TextAt("Attr/HP/After");

    // The save already holds the result right after the tap; the ending that follows blocks the
    // controls for more than five seconds.
    Tap("Devour");
    const auto saved = AllSaved<CARD_DATA>();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(std::to_string(saved[0].Level), level);
    EXPECT_EQ(std::to_string(LiveDataCommon::CalcCardFightAttributes(saved[0], true).HP), life);

    Seconds(5);
    EXPECT_FALSE(CanReach("Devour") || CanReach("AutoSelect") || CanReach("Protagonist"));
    Until(GameText::FinishedRefinery);
    EXPECT_TRUE(CanReach("Devour"));
    EXPECT_EQ(TextAt("Info/Count"), "0/5");
    RunUntil([&] { return TextAt("Attr/HP/Before") == life; });
}

TEST_F(RefineryTest, TheEndingRunsOnce) {
    Give(OneStar);
    Open();
    Pick("Protagonist", {leader});
    Tap("AutoSelect");
    Tap("Devour");
    Wait("Devour");
    RunUntil([] { return !Sees(GameText::FinishedRefinery); });
    // Changes the leader's record after the ending is over, to show that an update of the records
    // does not play the ending again.
    Players::Edit([&](LiveDataServer& records) { ++records.GetCardData(leader)->CurExp; });
    Seconds(6);
    EXPECT_FALSE(Sees(GameText::FinishedRefinery));
}

TEST_F(RefineryTest, ThePickerOffersOnlySwordsThatMayGoThere) {
    const Guid target = Give(OneStar);
    const Guid spare = Give(OneStar);
    const Guid locked = Give(OneStar, [](CARD_DATA& sword) { sword.IsLocked = true; });
    Open();
    EXPECT_THAT(Pick("Protagonist", {target}), UnorderedElementsAre(leader, target, spare, locked));
    // The leader is in a team, the target is already chosen and another sword is locked, which
    // leaves one fit to be devoured.
    EXPECT_THAT(Pick("Swords/Slot2", {spare}), UnorderedElementsAre(spare));
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items[0].ExpedID = 1; });
    // The leader is now away with its team and the spare lies in a slot, so neither is offered; a
    // lock does not bar a target.
    EXPECT_THAT(Pick("Protagonist", {}), UnorderedElementsAre(target, locked));
}

TEST_F(RefineryTest, AutoSelectTakesTheFiveLowestOfThePlainSwords) {
    Give(ThreeStars);
    GiveAtLevel(6);
    Give(OneStar, [](CARD_DATA& sword) { sword.IsLocked = true; });
    Give(OneStar, [](CARD_DATA& sword) { sword.IsOpenTeaParty = true; });
    Open();
    // Nothing qualifies yet: the three-star sword, the one at level 6, the locked one and the one
    // with an open tea party are all passed over.
    Tap("AutoSelect");
    EXPECT_EQ(Question(), GameText::NoneSwords);
    Confirm();

    std::vector<Guid> plain;
    // Six swords for five slots: the level 1 sword goes to slot 4, the level 4 one to slot 0, and
    // level 5 is left out.
    for (const uint16_t level : {5, 4, 3, 2, 2, 1}) {
        plain.push_back(GiveAtLevel(level));
    }
    Tap("AutoSelect");
    EXPECT_EQ(TextAt("Info/Count"), "5/5");
    EXPECT_EQ(InSlot(4), plain.back());
    EXPECT_EQ(InSlot(0), plain[1]);
}

TEST_F(RefineryTest, WarnsAboutPreciousFodder) {
    const Guid precious = Give(FourStars, [](CARD_DATA& sword) { sword.Plugins[1].ItemID = 2002; });
    Open();
    Pick("Protagonist", {leader});
    Pick("Swords/Slot4", {precious});
    Tap("Devour");
    EXPECT_EQ(Question(), std::string(GameText::HasRareSwords) + GameText::HasGem);
    Cancel();
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), 2);
    Tap("Devour");
    Confirm();
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), 1);
}

// An UpExp of 0 ends the level table. Zeroing it at level 1 puts the leader at the end of the
// table without raising it.
TEST_F(RefineryTest, RefusesATargetAtTheEndOfAShorterLevelTable) {
    // The tables are loaded anew for every test.
    const_cast<CARD_LEVEL_CONFIG&>(LiveDataCommon::GetCardLevelConfig(uint16_t{1})).UpExp = 0;
    Give(OneStar);
    Open();
    Tap("AutoSelect");
    Pick("Protagonist", {leader});
    Confirm();
    Tap("Devour");
    EXPECT_EQ(Question(), GameText::OutOfSwordLimit);
    Confirm();
    EXPECT_TRUE(CanReach("Devour"));
}

TEST_F(RefineryTest, TheTutorialLeadsThroughOneDevouring) {
    Give(OneStar);
    BeginTutorial();
    for (const char* control : {"ItemView/List", "OkBtn", "AutoSelect", "Devour"}) {
        Follow(control);
    }
    ExpectTutorialOver();
    // The leader begins with level 1 and no experience, a sum of 1. Adding both catches a gain
    // that went into a level as well as one that stayed experience.
    EXPECT_GT(Saved<CARD_DATA>().CurExp + Saved<CARD_DATA>().Level, 1);
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), 1);
}

TEST_F(RefineryTest, TheTutorialEndsWithNothingToDevour) {
    BeginTutorial();
    for (const char* control : {"ItemView/List", "OkBtn", "AutoSelect"}) {
        Follow(control);
    }
    EXPECT_EQ(Question(), GameText::NoneSwords);
    ExpectTutorialOver();
}

TEST_F(RefineryTest, TheTutorialEndsAtAnEmptyPicker) {
    // Sends the only sword away first, so the picker opened by the first step has no row to offer.
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items[0].ExpedID = 1; });
    BeginTutorial();
    TapThroughTalks();
    ExpectTutorialOver();
    EXPECT_TRUE(CanReach("ItemView/Close"));
}

}  // namespace
