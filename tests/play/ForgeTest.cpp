/*
 * Drives the forge page by taps, drags and wheel turns, then checks both what stands on the screen
 * and what was saved. Tests start either with a veteran, whose stock pays for the forgings, or
 * with a new player whom the tutorial leads; both paths end on the forge page before the checks
 * begin. Forgings can also be written straight into the records, which the open page then picks
 * up. Slots count from 0 in control paths and in the record edits but from 1 in the saved fields,
 * so Slot0 on the screen is Slot1 in FORGE_STAGE_DATA.
 */
#include "engine/desktop/Bitmap.h"
#include "engine/desktop/HeadlessBackend.h"
#include "engine/desktop/Window.h"
#include "play/ScreenTest.h"
#include "ui/swords/forge/ForgeManager.h"
#include "ui/swords/forge/MaterialView.h"
#include "ui/toolkit/widgets/RollerRect.h"

using testing::ElementsAre;

namespace {

constexpr uint32_t ForgedSword = 10020;

class ForgeTest : public ScreenTest {
protected:
    // The default veteran's stock is what the sums below count from: 10,000 money, and 20 forge
    // tickets, of which one forging leaves 19.
    void Open(const Veteran& veteran = {}, const std::function<void(LiveDataServer&)>& change = {}) {
        StartAsVeteran(veteran, change);
        Enter("Main/Forge");
    }

    /// With slot 0 that many seconds from its end.
    void OpenForging(uint64_t seconds, const Veteran& veteran = {}) {
        // The forging begins after the page is open, so loading takes nothing from its seconds; a
        // forging of 2 seconds is still running at the first check.
        Open(veteran);
        BeginForging(seconds);
    }

    // With 0 seconds the end equals the start, so the sword is ready for collection at once.
    static void BeginForging(uint64_t seconds) {
        Players::Edit([&](LiveDataServer& records) {
            records.SetForgeSlot(0,
                                 {.StartTime = Game::Now(), .EndTime = Game::Now() + seconds, .ItemId = ForgedSword});
        });
    }

    /// A new player who has just been sent to the forge, up to the end of the smith's first talk there.
    void OpenInTutorial(const std::function<void(LiveDataServer&)>& change) {
        // The records and the stage have to be in place before the main page opens, since the
        // tutorial starts from them. If the change has begun a forging, the stage moves on from
        // Forge to Forge1 by the time this returns.
        Players::CreateNew();
        Players::Edit(change);
        GuideStates::Set(GuideStates::Forge);
        Players::EnterMainPage(*this);
        TapThroughTalks();
        Enter("Main/Forge");
        TapThroughTalks();
    }

    /// The first forging with that many seconds left, the player gone to the main page meanwhile and led back; answers
    /// the one control that the tutorial offers at the forge.
    void LeaveTheFirstForging(uint64_t secondsLeft) {
        OpenInTutorial([&](LiveDataServer&) { BeginForging(secondsLeft); });
        // A failed ASSERT leaves just this function; the test that called it runs on.
        ASSERT_TRUE(GuideStates::IsAt(GuideStates::Forge1));
        MainUI()->ReturnMain();
        WaitForSwitch();
        TapThroughTalks();
        ASSERT_THAT(Reachable(), ElementsAre("Forge"));
        Enter("Main/Forge");
        TapThroughTalks();
        ASSERT_THAT(Reachable(), ElementsAre(secondsLeft > 0 ? "SpeedUp" : "Collect"));
    }

    /// Speeds the first sword up, and reads the reveal, which sends the player on to the team.
    void SpeedUpToTheTeam() {
        // The tutorial talks between the tap and the price question, so the talk has to be read
        // before Confirm can be reached.
        Tap("SpeedUp");
        TapThroughTalks();
        Confirm();
        CloseReveal();
        TapThroughTalks();
        EXPECT_TRUE(GuideStates::IsAt(GuideStates::Team));
    }

    // The reveal is closed by a tap on a bare point instead of a named control. The point is
    // measured as in PlaceOf, from the top left.
    void CloseReveal() {
        Wait("Reveal/Talk");
        Seconds(2);
        Tap(Vec2{200, 300});
    }

    // Counts from 0, so Material(1) is the row R2 in the paths. An index past the last row throws.
    static Ref<MaterialItem> Material(size_t resource) {
        return ForgeManager::Instance()->materialView->materialItems.at(resource);
    }

    // Turns a world position, with its origin in the middle and y upwards, into a pointer place
    // counted from the top left with y downwards: (100, 200) becomes (1060, 340). Input::Press and
    // Input::MovePointer take world positions instead, so the two must not be mixed.
    static Vec2 PlaceOf(std::string_view path) {
        const Vec2 centre = At(path)->WorldPosition();
        return {centre.x + 960, 540 - centre.y};
    }

    // The parts are joined without separators, and the hours may run past two digits: 100 hours, 1
    // minute and 1 second read "1000101".
    static std::string Timer() {
        return TextAt("Slot0/Clock/Timer/Hours") + TextAt("Slot0/Clock/Timer/Minutes") +
               TextAt("Slot0/Clock/Timer/Seconds");
    }
};

// All four amounts start at 50. R1 is left alone, R2 goes to 999, R3 goes up and is reset to 50,
// and two wheel steps on the hundreds of R4 make 250. The stock covers it all, so no question
// comes and the money stays whole.
TEST_F(ForgeTest, ForgesWithTheChosenAmountsAndRemembersThem) {
    Open();
    Enter("Slot1/Start");
    Tap("R2/Max");
    Tap("R3/Max");
    Tap("R3/Reset");
    Wheel(PlaceOf("R4/Digit0"), 2);
    Tap("Aux/Use");
    Enter("Ignite");

    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().Slot2.MakeRes, (AVATAR_RESOURCE{50, 999, 50, 250}));
    const auto player = Saved<AVATAR_DATA>();
    EXPECT_EQ(player.Money, 10'000);
    EXPECT_EQ(player.ForgeTicket, 19);
    EXPECT_EQ(player.ForgeAuxMat, 19);
    EXPECT_THAT(Reachable("Slots/"), ElementsAre("Start", "SpeedUp", "Extend"));

    // Another slot opens with the amounts of the last forging, but the auxiliary material has to
    // be chosen anew.
    Enter("Slot0/Start");
    EXPECT_EQ(Material(1)->number(), 999);
    EXPECT_EQ(Material(3)->number(), 250);
    EXPECT_FALSE(IsShown("Aux/Use/Box/Tick"));
    EXPECT_EQ(TextAt("Ticket/Count"), "19");
    Enter("Materials/Back");
    EXPECT_TRUE(CanReach("Slot0/Start"));
}

// The number runs on from check to check: 50, 51 by the tap, 53 by the drag over two digits, 54 by
// the pull over one, and 44 by the wheel on the tens. Changing one step shifts all those after it.
TEST_F(ForgeTest, RollersFollowTheMouse) {
    Open();
    Enter("Slot0/Start");
    Seconds(0.5);
    const Vec2 units = PlaceOf("R1/Digit2");
    // The height of one digit on a roller. Pulling down by this much raises the number by one.
    const Vec2 oneDigit{0, 76};
    const auto settled = [&] {
        Seconds(1);
        return Material(0)->number();
    };
    Tap(units - oneDigit);
    EXPECT_EQ(settled(), 51) << "a tap on the digit above";
    Drag(units, units + oneDigit * 2);
    EXPECT_EQ(settled(), 53) << "an unhurried drag";

    // World position here, where y points up: subtracting moves the pointer down, as adding did in
    // the drag above.
    const Vec2 grip = At("R1/Digit2")->WorldPosition();
    Input::Press(grip);
    for (const float pull : {20.f, 76.f}) {
        Frames();
        Input::MovePointer(grip - Vec2{0, pull});
    }
    Seconds(0.3);
    Input::Release(grip - oneDigit);
    EXPECT_EQ(settled(), 54) << "a quick pull that rests before it lets go";

    // Numbers outside 0 to 999 are refused and not clamped; otherwise the wheel step would not
    // start from 54 and end at 44.
    Material(0)->SetNumber(1000);
    Material(0)->SetNumber(-1);
    Wheel(PlaceOf("R1/Digit1"), -1);
    EXPECT_EQ(settled(), 44);
    // 44 is below the least amount of 50, so Ignite brings up a message and the slot stays empty,
    // with ItemId 0.
    Tap("Ignite");
    EXPECT_EQ(Question(), "每项资源不能少于50!");
    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().Slot1.ItemId, 0);
}

// Draw items that are not pictures, and pictures without a sprite, are passed over.
void AddPictures(const Engine::DrawList& list, std::set<std::string>& paths) {
    for (const Engine::DrawItem& item : list) {
        if (const auto* picture = std::get_if<Engine::PictureDraw>(&item.what); picture && picture->sprite) {
            paths.insert(picture->sprite->path);
        }
    }
}

/// Keeps the paths of the pictures that the game has made ready before showing them.
class MadeReady final : public Engine::Desktop::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;

    // Notes the paths and does not hand the list on to the base class. Paths add up over all
    // calls.
    void Prefetch(Engine::DrawList list) override { AddPictures(list, paths); }

    std::set<std::string> paths;
};

// A roller's figures and its shading are one picture: shading that came only as the panel slid in would fade in late,
// over figures shown bright meanwhile.
TEST_F(ForgeTest, TheMaterialsPanelIsMadeReadyBeforeItSlidesIn) {
    // Has to be installed before the page opens, or what is made ready during loading would go
    // unnoted. The reference stays good after the move, as the object itself stays where it is and
    // just its owner changes.
    auto backend = std::make_unique<MadeReady>(Engine::Backend::Current().ScreenSize());
    const MadeReady& ready = *backend;
    Engine::Backend::Install(std::move(backend));
    Open();
    Seconds(2);
    // Made ready, or in sight on the forge's first page.
    std::set<std::string> before = ready.paths;
    AddPictures(Engine::Canvas::DrawScene(), before);
    Tap("Slot0/Start");
    std::set<std::string> late;
    // Looks before each frame runs, beginning right after the tap, so a picture that shows for
    // part of the slide is caught too.
    for (int frame = 0; frame < 30; ++frame) {
        for (const Ref<Image>& image : At("Forge/Materials")->GetAllBelow<Image>()) {
            if (image->Shown() && image->sprite && !before.contains(image->sprite->path)) {
                late.insert(image->sprite->path);
            }
        }
        Frames(1);
    }
    EXPECT_THAT(late, testing::IsEmpty());
}

// The money is exactly the second price: 12 + 40 + 120 = 172, which leaves 0. With R1 at its
// maximum more is lacking, so the same 172 falls short.
TEST_F(ForgeTest, ChargesWhatItAsksForMissingMaterials) {
    // Each resource lacks 2.5 符 worth: 12 when rounded one by one, not 10.
    Open({.money = 172, .resources = 0, .tickets = 0});
    Enter("Slot0/Start");
    Tap("Aux/Use");
    Tap("R1/Max");
    Tap("Ignite");
    EXPECT_THAT(Question(), testing::EndsWith(GameText::InsufficientMoney));
    // Cancel leaves the panel open with its choices: the auxiliary material is still charged in
    // the next question.
    Cancel();

    Tap("R1/Reset");
    Tap("Ignite");
    EXPECT_EQ(Question(), "资源不足，需花费12符。铸灵券不足，需花费40符。\n异宝数量不足，需花费120符。");
    Confirm();
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 0);
    EXPECT_NE(Saved<FORGE_STAGE_DATA>().Slot1.ItemId, 0);
}

// The price is one for each 100 seconds begun: 360,061 seconds cost 3601. That price holds until
// 360,000 seconds are left, so the 61 spare seconds cover the time the test itself takes.
TEST_F(ForgeTest, SpeedsUpForThePriceAsked) {
    OpenForging(100 * 3600 + 61);
    EXPECT_EQ(Timer(), "1000101");
    Tap("Slot0/SpeedUp");
    Cancel();
    Tap("Slot0/SpeedUp");
    EXPECT_EQ(Question(), "立即完成，需花费3601符。");
    Confirm();
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 10'000 - 3601);
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), 13);

    // The reveal hides the slots and the top bar; closing it has to bring both back.
    EXPECT_FALSE(IsShown("Slots") || IsShown("TopBar"));
    CloseReveal();
    EXPECT_TRUE(CanReach("Slot0/Start") && CanReach("MainUI/BackButton"));
}

TEST_F(ForgeTest, TheSpeedUpQuestionClosesWhenTheSlotFinishesByItself) {
    OpenForging(20);
    Tap("Slot0/SpeedUp");
    EXPECT_NE(Question(), "");
    Seconds(21);
    EXPECT_EQ(Question(), "");
    Press("Slot0/Collect");
    Until(Game::Content().RequireCardConfig(ForgedSword).Name);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 10'000);
}

TEST_F(ForgeTest, FinishesByTheClockAndIsCollectedFree) {
    OpenForging(2);
    EXPECT_FALSE(CanReach("Slot0/Collect"));
    // Collect is not within reach yet, so Press waits here until the forging ends.
    Press("Slot0/Collect");
    Until(Game::Content().RequireCardConfig(ForgedSword).Name);
    EXPECT_THAT(AllSaved<CARD_DATA>(), testing::Contains(testing::Field(&CARD_DATA::ItemId, ForgedSword)));
    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().Slot1.ItemId, 0);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 10'000);
}

// Speeding up is still allowed and charged when the collection is full, 10 for 950 seconds, but
// the finished sword stays in the slot until there is room.
TEST_F(ForgeTest, AFullCollectionKeepsTheSwordInItsSlot) {
    OpenForging(950, {.swords = LiveDataCommon::GetSwordCardAmountLimit()});
    Tap("Slot0/SpeedUp");
    EXPECT_EQ(Question(), "立即完成，需花费10符。刀剑已达到上限，无法获得新刀剑, 是否继续");
    Confirm();
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 9'990);
    Press("Slot0/Collect");
    EXPECT_EQ(Question(), "刀剑已达到上限，无法获得新刀剑, 请前往噬魂");
    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().Slot1.ItemId, ForgedSword);
}

// 599 pays for one slot at 300 and leaves 299, one short of the next. Slot 3 is not for sale until
// slot 2 is open.
TEST_F(ForgeTest, SellsSlotsOneAtATime) {
    Open({.money = 599});
    EXPECT_FALSE(CanReach("Slot3/Extend"));
    Tap("Slot2/Extend");
    EXPECT_EQ(Question(), "扩展需要300符。\n");
    Confirm();
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 299);
    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().OpenSlot, 3);
    EXPECT_TRUE(CanReach("Slot2/Start"));

    Tap("Slot3/Extend");
    EXPECT_EQ(Question(), "扩展需要300符。\n符不足,无法扩展！");
    // Confirming without enough money buys nothing and leads away from the forge, so its manager
    // is gone.
    Confirm();
    WaitForSwitch();
    EXPECT_FALSE(ForgeManager::Instance());
    EXPECT_EQ(Saved<FORGE_STAGE_DATA>().OpenSlot, 3);
}

// The slots are 0 to 3. SetDisplayType puts up with 4, while SetForgeState throws on it.
TEST_F(ForgeTest, TheSlotAfterTheLastIsOutOfRange) {
    Open();
    const Ref<ForgeManager> forge = ForgeManager::Instance();
    EXPECT_NO_THROW(forge->SetDisplayType(ForgeManager::DisplayType::idle, 4, 4));
    EXPECT_NO_THROW(forge->forgeView->SetForgeState(3, 0));
    EXPECT_ANY_THROW(forge->forgeView->SetForgeState(4, 0));
}

// Builds the rows on bare objects, without the forge page; the templates must be set before
// Generate is called. A fresh material row stands at 0, not at the 50 that the page gives it.
TEST_F(ForgeTest, GeneratesRowsAndRollers) {
    const auto slots = Object::Create("Slots")->Add<ForgeView>();
    slots->rowTemplate = {"Prefab/Forge/Slot"};
    slots->Generate();
    ASSERT_EQ(slots->ForgeItems.size(), 4);
    EXPECT_EQ(slots->At("forgeItem_1")->anchoredPosition, (Vec2{-453, -408}));

    const auto panel = Object::Create("Materials")->Add<MaterialView>();
    panel->rowTemplate = {"Prefab/Forge/Material"};
    panel->Generate();
    const Ref<MaterialItem> last = panel->materialItems.at(3);
    EXPECT_EQ(last->object->anchoredPosition, (Vec2{356, -30}));
    EXPECT_EQ(last->number(), 0);
    last->rollerTemplate = {"Prefab/Forge/Roller"};
    last->Generate();
    // RollerRects counts up from the units, the other way round from the control paths, where
    // Digit0 is the hundreds.
    EXPECT_EQ(last->RollerRects.at(0)->object->anchoredPosition, (Vec2{418, -134})) << "the units are on the right";
}

TEST_F(ForgeTest, TheTutorialLeadsThroughOneForging) {
    OpenInTutorial([](LiveDataServer&) {});
    for (const char* only : {"Start", "Ignite", "SpeedUp"}) {
        EXPECT_THAT(Reachable(), ElementsAre(only));
        Enter(only);
        TapThroughTalks();
    }
    Confirm();
    CloseReveal();
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("BackButton"));
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Team));
    EXPECT_EQ(AllSaved<CARD_DATA>().size(), 2);
}

TEST_F(ForgeTest, ADeclinedSpeedUpIsAskedAgain) {
    OpenInTutorial([](LiveDataServer&) {});
    for (const char* control : {"Start", "Ignite"}) {
        Enter(control);
        TapThroughTalks();
    }
    Tap("SpeedUp");
    TapThroughTalks();
    Cancel();
    EXPECT_THAT(Reachable(), ElementsAre("SpeedUp"));
    EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));

    SpeedUpToTheTeam();
}

// The stage moves to Forge1 once the forging has begun, not when Ignite is tapped. After a no,
// Ignite is again the one control within reach.
TEST_F(ForgeTest, TheTutorialWaitsForTheAnswerAboutAMissingTicketAndAsksAgainOnNo) {
    OpenInTutorial([](LiveDataServer& records) { records.avatarData()->ForgeTicket = 0; });
    Enter("Start");
    TapThroughTalks();
    Tap("Ignite");
    EXPECT_THAT(Reachable(), ElementsAre("Cancel", "Confirm"));
    Cancel();
    EXPECT_THAT(Reachable(), ElementsAre("Ignite"));
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Forge));

    Tap("Ignite");
    Confirm();
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("SpeedUp"));
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Forge1));
}

TEST_F(ForgeTest, TheTutorialLeftWhileTheFirstSwordForgesLeadsBackToIt) {
    LeaveTheFirstForging(600);
    SpeedUpToTheTeam();
}

TEST_F(ForgeTest, TheTutorialLeftUntilTheFirstSwordIsForgedLeadsToItsCollection) {
    LeaveTheFirstForging(0);
    // A finished sword is collected without a price question, so no Confirm comes before the
    // reveal.
    Tap("Collect");
    CloseReveal();
    TapThroughTalks();
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Team));
}

// Start and Ignite are skipped when the slot is already at work, so the tutorial cannot ask for a
// second forging.
TEST_F(ForgeTest, TheTutorialGoesOnWithAForgingAlreadyBegun) {
    OpenInTutorial([](LiveDataServer&) { BeginForging(600); });
    EXPECT_THAT(Reachable(), ElementsAre("SpeedUp"));
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Forge1));
}

TEST_F(ForgeTest, TheTutorialTalksOverNothingThatItSpeaksOf) {
    OpenInTutorial([](LiveDataServer&) {});
    Tap("Start");
    // Pairs each talk with the rows that must stay uncovered while its pages are read, in the
    // order in which the talks appear.
    const struct {
        const Pages& talk;
        std::vector<std::string> rows;
    } talks[] = {
        {GameText::ForgeTalkerContents3, {"R1", "R2", "R3", "R4"}},
        {GameText::ForgeTalkerContents4, {"Ticket", "Aux", "Ignite"}},
    };
    for (const auto& [talk, rows] : talks) {
        for (const std::string& page : talk) {
            // The first page while the panel slides in and after, and each page after it.
            std::set<std::string> covering;
            // Guards the emptiness check below: if the rows had shown no pictures at all, nothing
            // could have been covered and the test would pass without proof.
            size_t rowsSeen = 0;
            for (int frame = 0; frame < 60; ++frame) {
                Frames(1);
                for (const std::string& row : rows) {
                    rowsSeen += Pictures(At("Materials/" + row)).size();
                    covering.merge(Covering(At("NewbieGuide/SingleTalk"), At("Materials/" + row)));
                }
            }
            ASSERT_EQ(TextAt("SingleTalk/Talk/Content"), page);
            EXPECT_GT(rowsSeen, 0) << page;
            EXPECT_THAT(covering, testing::IsEmpty()) << page;
            Tap("SingleTalk/Talk");
        }
    }
    EXPECT_THAT(Reachable(), ElementsAre("Ignite"));
}

/// The mean light of a part of a picture of the whole canvas, as the eye weighs the colours.
float Lightness(const Engine::Desktop::Bitmap& shot, const Engine::Rect& part) {
    // Canvas units to pixels: a canvas 1920 wide in a shot 1280 wide gives 2/3.
    const Vec2 scale{static_cast<float>(shot.width) / Engine::CanvasSize.x,
                     static_cast<float>(shot.height) / Engine::CanvasSize.y};
    const int left = static_cast<int>((part.min.x - Engine::CanvasRect.min.x) * scale.x);
    const int right = static_cast<int>((part.max.x - Engine::CanvasRect.min.x) * scale.x);
    // Rows of the bitmap run from the top down while canvas y runs up, so the upper edge of the
    // part gives the first row.
    const int top = static_cast<int>((Engine::CanvasRect.max.y - part.max.y) * scale.y);
    const int bottom = static_cast<int>((Engine::CanvasRect.max.y - part.min.y) * scale.y);
    float sum = 0;
    for (int y = std::max(0, top); y < std::min(bottom, shot.height); ++y) {
        for (int x = std::max(0, left); x < std::min(right, shot.width); ++x) {
            const uint32_t pixel = shot.pixels[static_cast<size_t>(y * shot.width + x)];
            // The weights add up to 1, so the result lies between 0 for black and 255 for white.
            // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
            sum += 0.2126f * static_cast<float>(pixel >> 16 & 0xFF) + 0.7152f * static_cast<float>(pixel >> 8 & 0xFF) +
                   0.0722f * static_cast<float>(pixel & 0xFF);
        }
    }
    // Divides by the whole area of the part, so whatever reaches beyond the picture counts as
    // black. The 1 keeps an empty part from dividing by zero.
    return sum / static_cast<float>(std::max(1, (right - left) * (bottom - top)));
}

// The forge's fire and cauldron are the brightest art of any screen: under the tutorial's veil, what it lights must
// still outshine every part of them by far.
TEST_F(ForgeTest, UnderTheTutorialsVeilWhatItLightsOutshinesTheRest) {
    constexpr float Block = 48;
    constexpr float LeastRatio = 1.5f;
    OpenInTutorial([](LiveDataServer&) {});
    ASSERT_THAT(Reachable(), ElementsAre("Start"));
    Engine::Desktop::Window window({.size = {1280, 720}, .offscreen = true});
    const Engine::Desktop::Bitmap shot = window.Capture(Engine::Canvas::DrawScene());
    const Engine::Rect lit = At("Slot0/Start")->WorldRect();
    float brightest = 0;
    // Blocks overlap by half, so a bright spot cut by the edge of one block lies further inside
    // its neighbour.
    for (float y = Engine::CanvasRect.min.y; y + Block <= Engine::CanvasRect.max.y; y += Block / 2) {
        for (float x = Engine::CanvasRect.min.x; x + Block <= Engine::CanvasRect.max.x; x += Block / 2) {
            const Engine::Rect block{{x, y}, {x + Block, y + Block}};
            // Blocks that touch the lit control are left out, as its own light would count against
            // it.
            if (block.Intersection(lit).Empty()) {
                brightest = std::max(brightest, Lightness(shot, block));
            }
        }
    }
    EXPECT_GT(Lightness(shot, lit), LeastRatio * brightest);
}

// Without money or a ticket, declining the price must open the way back. A player who can pay is
// held at Ignite instead.
TEST_F(ForgeTest, TheTutorialLetsGoOfAPlayerWhoCannotPay) {
    OpenInTutorial(
        [](LiveDataServer& records) { records.avatarData()->Money = records.avatarData()->ForgeTicket = 0; });
    Enter("Start");
    TapThroughTalks();
    Tap("Ignite");
    Cancel();
    EXPECT_TRUE(CanReach("Materials/Back"));
}

}  // namespace
