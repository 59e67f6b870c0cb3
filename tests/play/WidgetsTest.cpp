/*
 * Works small toolkit widgets with simulated mouse input on a running screen and checks where they
 * come to rest, then checks the order in which swords are listed. A widget test puts a component
 * on a square pad in the middle of the screen, so that input at the middle lands on it, and lets
 * frames or seconds pass before it looks. The sorting tests set up a player with known swords
 * first, because the sorter reads the game's current data.
 */
#include "play/ScreenTest.h"
#include "ui/toolkit/SwordSorter.h"
#include "ui/toolkit/widgets/AttrTransformItem.h"
#include "ui/toolkit/widgets/DragWidgets.h"
#include "ui/toolkit/widgets/RollerRect.h"
#include "ui/toolkit/widgets/SmallEffects.h"

namespace {

class ToolkitWidgets : public ScreenTest {
protected:
    static constexpr Vec2 Middle{960, 540};

    /// A square in the middle of the screen that takes hits.
    static Ref<Object> Pad() {
        Ref<Object> pad = Object::Create("Pad");
        pad->SetSize({400, 400});
        pad->Add<Image>()->hit = true;
        return pad;
    }

    // Builds a roller over children named "0", "1" and so on, 50 units square. The view stays
    // inactive until the digits and viewRect are in place, so the roller becomes active with its
    // list already there.
    static Ref<NumericRoller> Roller(int digits) {
        const Ref<Object> view = Pad();
        view->SetActive(false);
        for (int digit = 0; digit < digits; ++digit) {
            Object::Create(std::to_string(digit), view)->SetSize({50, 50});
        }
        auto roller = view->Add<NumericRoller>();
        roller->viewRect = view;
        view->SetActive(true);
        return roller;
    }
};

TEST_F(ToolkitWidgets, ARollerWrapsAndComesToRestOnADigit) {
    const auto roller = Roller(10);
    const auto restsOn = [&](int digit) {
        Seconds(3);
        return roller->number() == digit && roller->At(std::to_string(digit))->anchoredPosition.Length() < 0.1f;
    };
    EXPECT_EQ(roller->number(), 5);
    roller->SetNumber(9);
    EXPECT_TRUE(restsOn(9));
    // Two notches on from 9 run past the end of the list: 9 + 2 = 11, which is digit 1.
    Wheel(Middle, -2);
    EXPECT_TRUE(restsOn(1));
    // Without inertia the distance alone counts: 160 units over digits of 50 is just over three
    // places, so 1 goes back past 0 to 8.
    roller->initInertiaVelocityRate = 0;
    Drag(Middle, Middle + Vec2{0, 160});
    EXPECT_TRUE(restsOn(8));
    // Three digits the other way would end on 1 (8 + 3 = 11), so another number shows that the
    // speed at release carried the roller further.
    roller->initInertiaVelocityRate = 100;
    Drag(Middle, Middle - Vec2{0, 150});
    Seconds(3);
    EXPECT_NE(roller->number(), 1) << "a flick runs on";
    // The argument is read before the wait inside restsOn, so this also checks that the number has
    // stopped changing.
    EXPECT_TRUE(restsOn(roller->number()));
}

TEST_F(ToolkitWidgets, ARollerOfOneItemStaysOnIt) {
    const auto roller = Roller(1);
    Drag(Middle, Middle + Vec2{0, 160});
    Seconds(3);
    EXPECT_LT(roller->At("0")->anchoredPosition.Length(), 0.1f);
}

TEST_F(ToolkitWidgets, APictureGlidesBackUnlessItIsZoomedIn) {
    const Ref<Object> pad = Pad();
    pad->Add<DragStretch>()->rt = pad;
    Drag(Middle, Middle + Vec2{100, 0});
    Seconds(1);
    EXPECT_EQ(pad->anchoredPosition, Vec2{});
    Wheel(Middle, 2);
    Drag(Middle, Middle + Vec2{100, 0});
    Seconds(1);
    EXPECT_LT(pad->depth, 0);
    EXPECT_GT(pad->anchoredPosition.x, 50);
}

TEST_F(ToolkitWidgets, ParticlesFollowTheMouseWhileItIsPressed) {
    const Ref<Object> pad = Pad();
    const auto trail = pad->Add<DragParticle>();
    trail->rt = pad;
    trail->particle = pad->Add<Particles>();
    Input::Press({300, -200});
    Frames();
    EXPECT_EQ(pad->WorldPosition(), (Vec2{300, -200}));
    EXPECT_TRUE(trail->particle->IsPlaying());
    Input::Release({});
    Frames();
    EXPECT_FALSE(trail->particle->IsPlaying());
}

TEST_F(ToolkitWidgets, AnAttributeCountsDownToDashes) {
    const Ref<Object> pad = Pad();
    const auto row = pad->Add<AttrTransformItem>();
    row->Before = pad->Add<Text>();
    row->TrotLamp = pad->Add<TrotLamp>();
    row->SetBeforeValue(3);
    row->FloatBeforeValue(0);
    for (const char* shown : {"3", "2", "1", "- -"}) {
        EXPECT_EQ(row->Before->text, shown);
        Frames(21);
    }
}

TEST_F(ToolkitWidgets, OnlyTheFirstShakeIsLong) {
    const auto shake = Pad()->Add<Tessk_shake>();
    // Starts a shake and counts the frames, out of the next 60, in which the view is displaced.
    // Both calls must use the same component, since the second shake is short only after a first
    // one.
    const auto framesShaken = [&] {
        int frames = 0;
        shake->IsStart = true;
        for (int i = 0; i < 60; ++i) {
            Frames();
            frames += World::ViewOffset() != Vec2{};
        }
        return frames;
    };
    EXPECT_GE(framesShaken(), 10);
    EXPECT_THAT(framesShaken(), testing::AllOf(testing::Gt(3), testing::Lt(8)));
    EXPECT_EQ(World::ViewOffset(), Vec2{});
}

TEST_F(ToolkitWidgets, SwordsSortByTeamAgeLevelAndRarity) {
    using SwordSorter::WT;
    // The starter, with three stars, is in the team; then come 10001 with five stars and 10002 with four.
    StartAsVeteran({.swords = 3, .teamSize = 1}, [](LiveDataServer& records) {
        records.GetCardData(10002U)->Level = 50;
        records.GetCardData(10001U)->CreateTime += 20;
        records.GetCardData(Players::Starter)->CreateTime += 10;
    });
    std::vector<std::vector<uint32_t>> orders;
    // The lists come back by team, by age with the newest first, by level and by stars. The edits
    // above give 10001 the latest time and 10002 the highest level, so the four orders differ.
    for (const auto& [name, swords] : SwordSorter::GetItemValues({}, {WT::index, WT::level, WT::star, WT::team})) {
        orders.emplace_back();
        for (const Guid sword : swords) {
            orders.back().push_back(Game::Data().GetCardData(sword)->ItemId);
        }
    }
    EXPECT_EQ(orders, (std::vector<std::vector<uint32_t>>{
                          {10037, 10001, 10002}, {10001, 10037, 10002}, {10002, 10037, 10001}, {10001, 10002, 10037}}));
    // A filter that refuses every sword empties the list but leaves its tab in place.
    EXPECT_THAT(SwordSorter::GetItemValues([](const CARD_DATA&) { return false; }, {}).at(3).second,
                testing::IsEmpty());
}

TEST_F(ToolkitWidgets, ASwordThatTheTablesNoLongerListSortsAsTheLastRow) {
    using SwordSorter::WT;
    constexpr uint32_t Unlisted = 99999;
    StartAsVeteran({.swords = 3, .teamSize = 1});
    Players::Edit([](LiveDataServer& records) { records.GetCardData(10002U)->ItemId = Unlisted; });
    ASSERT_TRUE(Game::Data().GetCardData(Unlisted));
    const auto rows = static_cast<int>(Game::Content().GetByType<CARD_CONFIG>().ToVector().size());
    // The empty CARD_CONFIG stands for a sword without a row; its index weight is then the number
    // of rows.
    EXPECT_EQ(SwordSorter::CalcSwordSortWeight(WT::index, *Game::Data().GetCardData(Unlisted), CARD_CONFIG{}), rows);
    // At one level, by level: 10037 (three stars, row 37), the unlisted sword (no stars, the last row), 10001 (row 1).
    std::vector<uint32_t> byLevel;
    const PickerTabs tabs = SwordSorter::GetItemValues({}, {WT::index, WT::level, WT::star, WT::team});
    for (const Guid sword : tabs.at(2).second) {
        byLevel.push_back(Game::Data().GetCardData(sword)->ItemId);
    }
    EXPECT_EQ(byLevel, (std::vector<uint32_t>{10037, Unlisted, 10001}));
}

}  // namespace
