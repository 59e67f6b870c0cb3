/*
 * Checks the pickers for swords and skills, the colour of stamina and the slots that show a sword.
 * Expectations are built from the ids in the player's store, so a player must be started before a
 * picker is opened. The tests compare those ids with the rows on screen and with the static
 * `selectedGuids` of each view, which can still be read after the window has closed.
 */
#include "play/ScreenTest.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/PickerRows.h"
#include "ui/swords/pickers/PickerTutorial.h"
#include "ui/swords/pickers/ShayiView.h"
#include "ui/swords/pickers/StaminaColor.h"
#include "ui/swords/slots/SwordSlots.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Copies the ids in the order in which the store lists its records, and the tests index into that
// order. It is a snapshot: a sword devoured later stays in the list.
template <class Record>
std::vector<Guid> Owned() {
    std::vector<Guid> guids;
    for (const auto& record : Game::Store().GetEnumerable<Record>()) {
        guids.push_back(record->Uuid);
    }
    return guids;
}

class SwordPickerTest : public ScreenTest {
protected:
    // A point inside the list, at which the wheel and the drags are aimed.
    static constexpr Vec2 InList{900, 540};

    /// Offers all swords: in the store's order, and on a second tab in the reverse.
    void Open(PickRequest request = {}, bool closeAfterOk = true) {
        // Read anew at each opening, so that indices match the present store. Filters passed in by
        // the caller are replaced by these two tabs.
        swords = Owned<CARD_DATA>();
        request.Filters = {{"正序", swords}, {"倒序", {swords.rbegin(), swords.rend()}}};
        ItemView::Instance()->Show(ItemView::ShowType::Sword, std::move(request), closeAfterOk);
        Frames(20);
    }

    // The index counts rows as they are shown now, not swords in the store, so it means another
    // sword after a change of tab or with preselected swords in front. Past the last row the
    // result is empty.
    static Ref<Object> Row(int index) { return ItemView::Instance()->ShownRow(index); }
    static Guid SwordOf(const Ref<Object>& row) { return row->Get<PackageItem>()->Uuid; }
    void TapRow(int index) { Tap(Row(index)->name); }

    /// The swords whose rows reach into the viewport, in reading order.
    static std::vector<Guid> InView() {
        // The map does the sorting: heights grow upwards, so the negated lower edge puts higher
        // rows first, and the left edge orders the rows of one line.
        std::map<std::pair<float, float>, Guid> byPlace;
        for (const Ref<Object>& row : At("List/Viewport/Rows")->Children()) {
            const Rect rect = row->WorldRect();
            // Two steps up from a row is the viewport. Rows that are inactive or scrolled wholly
            // out of it are left out.
            if (row->ActiveSelf() && !rect.Intersection(row->At("../..")->WorldRect()).Empty()) {
                byPlace[{-rect.min.y, rect.min.x}] = SwordOf(row);
            }
        }
        std::vector<Guid> guids;
        guids.reserve(byPlace.size());
        for (const auto& [place, uuid] : byPlace) {
            guids.push_back(uuid);
        }
        return guids;
    }

    /// The position of the first sword in view, having checked that its successors fill the view.
    long FirstInView() const {
        const std::vector<Guid> seen = InView();
        EXPECT_GE(seen.size(), 12);
        // Looks for the visible swords as one unbroken run of the full list, so a gap, a double or
        // a wrong order fails here. With swords 9, 10, 11 and so on in view, the result is 9.
        const auto run = std::ranges::search(swords, seen);
        EXPECT_FALSE(run.empty());
        return run.begin() - swords.begin();
    }

    std::vector<Guid> swords;
};

TEST_F(SwordPickerTest, OnePickReplacesTheLastAndASecondTapTakesItBack) {
    StartAsVeteran({.swords = 7});
    std::vector<Guid> confirmed;
    Open({.Action = [&] { confirmed = ItemView::selectedGuids; }});
    EXPECT_EQ(InView(), swords);
    EXPECT_FALSE(Row(7));
    EXPECT_EQ(TextAt("ItemView/Count"), "7/60");

    // Two taps on the same row cancel out. After that, row 0 and then row 4 leave only row 4
    // picked, because a new pick replaces the old one here.
    TapRow(0);
    TapRow(0);
    EXPECT_THAT(ItemView::selectedGuids, IsEmpty());
    TapRow(0);
    TapRow(4);
    EXPECT_FALSE(Row(0)->At("Selected")->ActiveSelf());
    EXPECT_TRUE(Row(4)->At("Selected")->ActiveSelf());
    Tap("OkBtn");
    EXPECT_THAT(confirmed, ElementsAre(swords[4]));
    EXPECT_FALSE(IsShown("ItemView"));
    EXPECT_FALSE(IsShown("DialogViewMask"));
}

TEST_F(SwordPickerTest, PreselectedSwordsLeadEveryTabAndTheLimitHolds) {
    StartAsVeteran({.swords = 5});
    const std::vector<Guid> all = Owned<CARD_DATA>();
    // The window stays open after Ok, so that its count can be read. Preselected swords come
    // first, the later one leading, and the second tab reverses only the others: 3, 1, then 4, 2,
    // 0.
    Open({.selGuids = {all[1], all[3]}, .selLimit = 3, .canbeReplaced = false}, false);
    EXPECT_THAT(InView(), ElementsAre(all[3], all[1], all[0], all[2], all[4]));

    Tap("ItemView/Sort");
    TapText("倒序");
    EXPECT_THAT(InView(), ElementsAre(all[3], all[1], all[4], all[2], all[0]));
    // Rows 2 and 3 now hold swords 4 and 2. Two of three places are taken and picks may not be
    // replaced, so sword 4 gets the last place and sword 2 is refused.
    TapRow(2);
    TapRow(3);
    Tap("OkBtn");
    EXPECT_THAT(ItemView::selectedGuids, ElementsAre(all[1], all[3], all[4]));
    EXPECT_EQ(TextAt("ItemView/Count"), "3/3");

    Tap("ItemView/Close");
    Open();
    EXPECT_EQ(InView(), all);
    EXPECT_THAT(ItemView::selectedGuids, IsEmpty());
}

TEST_F(SwordPickerTest, SixtySwordsScrollThroughAFewRowsByWheelDragAndThumb) {
    StartAsVeteran({.swords = 60});
    Open();
    // Eighteen rows serve sixty swords. The same objects must still be there at the end, which
    // shows that scrolling refills rows and creates none.
    const std::vector<Ref<Object>> rows = At("List/Viewport/Rows")->Children();
    EXPECT_EQ(rows.size(), 18);

    // A line a notch.
    Wheel(InList, -3);
    // The result is ignored on purpose: the checks inside run at every frame of the scroll, so a
    // gap that shows for a single frame is caught.
    for (int frame = 0; frame < 30; ++frame) {
        FirstInView();
        Frames();
    }
    // Three notches pass three lines of three swords.
    EXPECT_EQ(FirstInView(), 9);
    Drag(InList, InList + Vec2{0, 300});
    EXPECT_LT(FirstInView(), 9);
    EXPECT_THAT(ItemView::selectedGuids, IsEmpty());

    Seconds(2);
    // World positions have their origin in the middle with y upwards, while taps count from the
    // top left with y downwards. A thumb at the world's origin thus becomes half the canvas size.
    const Vec2 thumb = At("ItemView/List/Track/Thumb")->WorldPosition() * Vec2{1, -1} + Engine::CanvasSize / 2;
    Drag(thumb, thumb + Vec2{0, 750});
    // At the end of the list the last twelve swords, 48 to 59, fill the view, and the tap at its
    // lower right meets the last one.
    EXPECT_EQ(FirstInView(), 48);
    Tap(Vec2{1500, 800});
    EXPECT_THAT(ItemView::selectedGuids, ElementsAre(swords.back()));
    EXPECT_EQ(At("List/Viewport/Rows")->Children(), rows);

    Tap("ItemView/Close");
    Open();
    EXPECT_EQ(FirstInView(), 0);
}

TEST_F(SwordPickerTest, ARowShowsExpeditionGemsAndTheTopLevel) {
    StartAsVeteran({.swords = 2, .teamSize = 1}, [](LiveDataServer& records) {
        records.expeditionData()->Items[0].ExpedID = 1;
        CARD_DATA& card = *records.GetTeamCards(0).at(0);
        card.Plugins[0] = {.ItemID = 2002, .FightAttributes = {.ATT = 15}};
        // The top level is the one whose next step costs 0, so the loop stops there, and the
        // experience bar must then be full. The gem adds attack alone, which is why only that
        // number loses its white.
        while (LiveDataCommon::GetCardLevelConfig(card).UpExp != 0) {
            ++card.Level;
        }
    });
    Open();
    Expect("远征中");
    Expect("队伍一");
    EXPECT_EQ(Row(0)->At<Slider>("ExpBar")->Value(), 1);
    EXPECT_NE(Row(0)->At<Text>("Attack/Text")->color, Colors::White);
    EXPECT_EQ(Row(0)->At<Text>("Hp/Text")->color, Colors::White);
    EXPECT_FALSE(CanReach(Row(0)->name));

    Tap("ItemView/Sort");
    TapText("倒序");
    TapRow(0);
    EXPECT_THAT(ItemView::selectedGuids, ElementsAre(swords[1]));
    EXPECT_FALSE(Row(0)->At("State")->ActiveSelf());
}

TEST_F(SwordPickerTest, ATutorialPassesThroughOnlyWhileItsScreenIsOpen) {
    StartAsVeteran();
    // Each case names the tutorial's flag, the static button that it leads to and the value that
    // the flag must hold afterwards.
    for (const auto& [flag, target, after] :
         {std::tuple{SelfPlayerPrefs::IsFirstTeaParty, &PickerTutorial::teaPartyUnlockBtn, SelfPlayerPrefs::SecondStep},
          {SelfPlayerPrefs::IsFirstRefinery, &PickerTutorial::refineryAutoSelBtn, SelfPlayerPrefs::NotBegun}}) {
        SCOPED_TRACE(flag);
        Rewind(flag);
        Open();
        TapRow(0);
        // The tutorial's button is not set yet, so a pick must not start the talk. The fold button
        // of the main page then takes its place, and the next pick does start it.
        EXPECT_FALSE(Guide()->IsTalking());

        *target = At("Main/FoldLB");
        TapRow(1);
        TapThroughTalks();
        EXPECT_FALSE(CanReach("ItemView/Close"));
        Press("OkBtn");
        TapThroughTalks();
        EXPECT_TRUE(CanReach("Main/FoldLB"));
        EXPECT_FALSE(CanReach("FightButton"));
        EXPECT_EQ(SelfPlayerPrefs::GetString(flag), after);
        Guide()->End();
    }
}

// At 0.6 the colour is a blend, so its blue is compared with a tolerance, while the other three
// points must match a named colour exactly.
TEST(StaminaColorTest, RunsFromRedOverTheWarningToWhite) {
    EXPECT_EQ(StaminaColor(0.2f, Colors::Yellow), Colors::Red);
    EXPECT_EQ(StaminaColor(0.4f, Colors::Yellow), Colors::Yellow);
    EXPECT_NEAR(StaminaColor(0.6f, Colors::Yellow).b, 0.51, 0.01);
    EXPECT_EQ(StaminaColor(0.9f, Colors::Yellow), Colors::White);
}

class SkillPickerTest : public ScreenTest {
protected:
    void Open() {
        skills = Owned<EFFECT_DATA>();
        const Ref<ShayiView> view = ShayiView::Instance();
        // The second skill is preselected, each confirmation is only counted, and the view puts
        // itself on the page through the last callback.
        view->Show({.Filters = {{"", skills}}, .Action = [this] { ++confirmations; }}, {skills[1]}, 4,
                   [view] { MainUI()->SwitchPanelTo({}, view->object); });
        Wait("Skill3");
    }

    std::vector<Guid> skills;
    int confirmations = 0;
};

TEST_F(SkillPickerTest, TapsWaitForThePreviewAndLeavingEndsIt) {
    StartAsVeteran({.skills = 0});
    Enter("GemCombine");
    Open();
    EXPECT_FALSE(CanReach("Skill4"));
    EXPECT_FALSE(CanReach("ShayiView/Learn"));
    EXPECT_TRUE(IsShown("Skill1/Nested"));
    EXPECT_EQ(TextAt("Skill0/Price/Text"), std::to_string(Game::Data().GetEffectConfig(skills[0])->EffectPrice));
    EXPECT_THAT(TextAt("Skill0/Description"), testing::HasSubstr("\n"));

    Tap("Skill0");
    // This tap comes while the first skill's preview is running and must be ignored. Once `Replay`
    // appears the preview is over, and the same tap takes effect.
    Tap("Skill1");
    EXPECT_TRUE(IsShown("Stage/3001"));
    EXPECT_THAT(ShayiView::selectedGuids, ElementsAre(skills[0]));
    Wait("Replay");
    Tap("Skill1");
    EXPECT_FALSE(IsShown("Skill0/Selected"));
    Wait("Replay");
    // A second tap on the chosen skill does not take it back, unlike in the sword picker: learning
    // still confirms it.
    Tap("Skill1");
    Tap("ShayiView/Learn");
    EXPECT_THAT(ShayiView::selectedGuids, ElementsAre(skills[1]));
    EXPECT_EQ(confirmations, 1);

    GoBack();
    EXPECT_FALSE(IsShown("ShayiView"));
    // Opened again after leaving, the view must accept the first tap without waiting for an
    // earlier preview.
    Open();
    Tap("Skill2");
    EXPECT_THAT(ShayiView::selectedGuids, ElementsAre(skills[2]));
    EXPECT_FALSE(IsShown("Stage/3002"));
    Enter("TopBar/AddMoney");
    EXPECT_FALSE(IsShown("ShayiView"));
}

using SwordSlotTest = ScreenTest;

TEST_F(SwordSlotTest, ASlotFollowsItsSwordUntilThatIsDevoured) {
    StartAsVeteran({.swords = 2, .teamSize = 1});
    const std::vector<Guid> swords = Owned<CARD_DATA>();
    const Ref<SwordSlotBase> target = Show("Prefab/Swords/ProtagonistSlot")->Get<SwordSlotBase>();
    const Ref<SwordSlotBase> fodder = Show("Prefab/Swords/RefinerySlot")->Get<SwordSlotBase>();
    const auto before = Game::Data().GetCardData(swords[0]);
    target->UIUpdate(before);
    fodder->UIUpdate(Game::Data().GetCardData(swords[1]));
    EXPECT_EQ(fodder->At<Text>("Level")->text, "Lv.20");

    fodder->RunAnim();
    Game::Server().SwordCombine(swords[0], {swords[1]});
    EXPECT_FALSE(fodder->CardInfo());
    // The slot is handed the outdated record on purpose: it must show the store's present record
    // of the same sword.
    target->UIUpdate(before);
    EXPECT_NE(target->CardInfo(), before);
    EXPECT_EQ(target->CardInfo(), Game::Data().GetCardData(swords[0]));

    // The slot is empty at once, but its plus sign stays hidden while the animation runs: not yet
    // there after one second, back after two.
    Seconds(1);
    EXPECT_FALSE(fodder->At("Plus")->ActiveSelf());
    Seconds(1);
    EXPECT_TRUE(fodder->At("Plus")->ActiveSelf());
    target->UIUpdate(nullptr);
    EXPECT_FALSE(target->CardInfo());
    EXPECT_TRUE(target->At("Add")->ActiveSelf());
}

}  // namespace
