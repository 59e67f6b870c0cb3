/*
 * Checks that no tutorial strands a player whose game is ended in the middle of it. A table
 * describes each tutorial as a list of steps, and each step becomes a test of its own. The test
 * plays the steps up to its own, kills the game, logs in again on the same data and lets a simple
 * player follow whatever the tutorial offers. That player knows no steps: it reads talks and
 * presses what is pointed at, so it can go on from wherever the restart leaves it.
 */
#include "play/ScreenTest.h"
#include "ui/swords/pickers/ItemView.h"

namespace {

/// A sword of one star, to be devoured.
constexpr uint32_t Fodder = 10009;
/// A gem, and enough of it for a combining.
constexpr uint32_t LowGem = 2004;
constexpr uint32_t LowGems = 6;

// Declared ahead because the callbacks of the two structs below take the test, whose class in turn
// hands out a table of them.
class KillTest;

/// One thing that a player does in a tutorial, named for where it leaves the player.
struct Step {
    std::string name;
    // Counts on the screen that the step before it left, so the steps of a tutorial can only be
    // taken in order from the first.
    std::function<void(KillTest&)> take;
};

// `begin` and `reopen` may be left empty, and the test looks before it calls them. Without `begin`
// the first step starts on an empty data folder, and without `reopen` the player goes on from the
// main page.
struct Tutorial {
    std::string name;
    /// Its flag of `SelfPlayerPrefs`, which is done once it is over.
    std::string flag;
    /// Makes the player, if this tutorial needs more than a data folder.
    std::function<void(KillTest&)> begin;
    std::vector<Step> steps;
    /// From the main page of a new start, opens the screen where the tutorial goes on, if it does not go on there.
    std::function<void(KillTest&)> reopen;
    /// Controls that the tutorial leaves the player to find, pressed whenever they are in reach.
    std::vector<std::string> leads;
};

/// Tutorial and step, by index.
using KillPoint = std::pair<size_t, size_t>;

/// Plays a tutorial up to a step, ends the game as a kill would, starts it again on the same data folder, and goes
/// on: the player must find something to press, and finish the tutorial or find it cleanly over.
class KillTest : public ScreenTest, public testing::WithParamInterface<KillPoint> {
public:
    static const std::vector<Tutorial>& Tutorials();

    // Lists each step of each tutorial, so a step added to the table gets its test without further
    // work. Quests, at index 2 with a single step, gives (2, 0); Refinery, at index 3 with five,
    // gives (3, 0) to (3, 4).
    static std::vector<KillPoint> Points() {
        std::vector<KillPoint> points;
        for (size_t tutorial = 0; tutorial < Tutorials().size(); ++tutorial) {
            for (size_t step = 0; step < Tutorials()[tutorial].steps.size(); ++step) {
                points.emplace_back(tutorial, step);
            }
        }
        return points;
    }

    // GoogleTest accepts only letters, digits and underscores here, and wants each name once.
    // Names in the table therefore have no spaces, and a step's name must not come twice within
    // its tutorial. The first step of Quests becomes `Quests_Opened`.
    static std::string NameOf(const testing::TestParamInfo<KillPoint>& point) {
        const Tutorial& tutorial = Tutorials().at(point.param.first);
        return tutorial.name + "_" + tutorial.steps.at(point.param.second).name;
    }

protected:
    /// The login road of a returning player, up to the main page; it asks again for a sword not yet chosen.
    void LogInAgain() {
        LoadScene("Login");
        // Either may come first, depending on whether the movie is played at this start.
        RunUntil([] { return CanReach("ServerPanel/OkButton") || CanReach("Movie"); }, "the server or the movie");
        if (CanReach("Movie")) {
            Tap("Movie");
        }
        Press("ServerPanel/OkButton");
        RunUntil([] { return Scenes::Current() == "Main" || CanReach("CreatPlayerPanel/OkButton"); },
                 "the main scene or the choice of a sword");
        // Reached when the kill came after the name was given but before a sword was chosen, as
        // after the step "Named".
        if (CanReach("CreatPlayerPanel/OkButton")) {
            Tap("CreatPlayerPanel/OkButton");
        }
        WaitForMainPage();
    }

    void WaitForMainPage() {
        // The scene can be current before its interface exists, so both are awaited.
        RunUntil([] { return Scenes::Current() == "Main" && MainUI(); }, "the main page");
        Frames(2);
    }

    static bool IsOver(const Tutorial& tutorial) {
        // The flag alone is not enough: a talk or the guide's backdrop may still be up when it is
        // already done, and would keep the player from the page.
        return SelfPlayerPrefs::GetString(tutorial.flag) == SelfPlayerPrefs::Done && !Guide()->IsTalking() &&
               !Guide()->Bg->ActiveSelf();
    }

    /// Does what the tutorial asks until it is over: reads each talk, and presses the one control in reach, or one
    /// that the tutorial points at among a few, or a lead. Waits while there is nothing of the kind.
    void Follow(const Tutorial& tutorial) {
        // The limit is 300 seconds of game time, counted in frames. Looking only at every tenth
        // frame gives the screen time to answer one tap before the next is chosen.
        constexpr int MostFrames = 300 * Time::FramesPerSecond;
        constexpr int FramesPerLook = 10;
        for (int frame = 0; !IsOver(tutorial); frame += FramesPerLook) {
            if (frame > MostFrames) {
                // Thrown rather than waited out, with the paths in reach, so that a dead end shows
                // where the player was left.
                throw std::runtime_error("the tutorial leads nowhere; in reach is " + InReach());
            }
            // Nothing to press is no failure yet: a fight or a change of scene may be running, so
            // the loop just looks again later.
            if (const auto control = NextControl(tutorial)) {
                Tap(control->position);
            }
            Frames(FramesPerLook);
        }
    }

    /// A player past the first tutorial, at the main page, with this one to come.
    static std::function<void(KillTest&)> Pending(const char* flag, const Veteran& veteran = {},
                                                  const std::function<void(LiveDataServer&)>& change = {}) {
        // Captures by value, because the veteran and the change may be default arguments that are
        // gone once `Pending` returns. Only the pointer of the flag is copied, so it must point to
        // a lasting string. The flag is rewound after the player is made and before the main page
        // opens, as that is where the tutorial may begin.
        return [=](KillTest& test) {
            Players::CreateVeteran(veteran);
            if (change) {
                Players::Edit(change);
            }
            Rewind(flag);
            Players::EnterMainPage(test);
        };
    }
    static std::function<void(KillTest&)> Entering(const std::string& path) {
        // Does not read the talk that the screen may open with, so a kill after this step falls in
        // the middle of it.
        return [=](KillTest& test) { test.Enter(path); };
    }

    /// Reads what is said, and presses the control.
    static std::function<void(KillTest&)> Pressing(const std::string& path) {
        // Talks are read before the press, not after it. A talk that the press brings up is still
        // open when the step ends, and is left to the next step or to the kill.
        return [=](KillTest& test) {
            test.TapThroughTalks();
            test.Press(path);
        };
    }
    /// On the gem screen, the first combining, which the gem tutorial leads to.
    static void CombineGems(KillTest& test) {
        // `Pressing` only builds a step, so it is called with the test at once to carry it out.
        Pressing("Left/RefinerySlot")(test);
        for (const char* control : {"Rows/0", "OkBtn", "CombineBtn"}) {
            Pressing(control)(test);
        }
        test.TapThroughTalks();
    }

    /// Reads what is said, and presses the one control that is left in reach.
    static void TakingTheLead(KillTest& test) {
        // Four of the five steps of Refinery and the last three of Gems go this way. It names no
        // control, so it also proves that the tutorial leaves the player no other choice.
        test.TapThroughTalks();
        const std::vector<Survey::Control> controls = Survey::Controls();
        // None in reach would strand the player, and two or more would let them stray, so both end
        // the test with the list.
        if (controls.size() != 1) {
            throw std::runtime_error("the tutorial leaves not one control in reach, but" + InReach());
        }
        test.Tap(controls.front().position);
        // The press may open another screen, and the next step would otherwise still see the
        // controls of this one.
        test.WaitForSwitch();
    }

    /// The leader comes back from a fight with little health left.
    static void Wound() {
        constexpr float HealthLeft = 0.1f;
        // Worked out from the starter sword's own attributes, so the wound stays a tenth if they
        // change. The cast drops the fraction: a health of 1234 leaves 123.
        const int health =
            LiveDataCommon::CalcCardFightAttributes(*Game::Data().GetCardData(Players::Starter), true).HP;
        Preferences::SetInt(PrefKeys::DuiZhangHp, static_cast<int>(static_cast<float>(health) * HealthLeft));
        // Stored beside the health to say whose it is. Both have to be written before the main
        // page opens.
        Preferences::SetString(PrefKeys::DuiZhangCodeName, std::to_string(Players::Starter));
    }

private:
    static std::optional<Survey::Control> NextControl(const Tutorial& tutorial) {
        // A divination leaves all five signs in reach, and points at the middle one.
        static const std::vector<std::string> Awaited = {"Talk",
                                                         "Signs/Pai2",
                                                         "GetNewCardPanle",
                                                         "FoundPanel/NextBtn",
                                                         "Result/GoButton",
                                                         "Result/ReturnButton",
                                                         "ConfirmPanel/Confirm"};
        // The arrow comes first, since it is the plainest hint and settles cases in which many
        // controls are in reach.
        if (auto pointed = Pointed()) {
            return pointed;
        }
        // The top bar's shortcut to the shop is in reach above every tutorial, and leads out of it.
        std::vector<Survey::Control> controls = Survey::Controls();
        std::erase_if(controls, [](const auto& control) { return control.path.find("/TopBar/") != std::string::npos; });
        // A single control left is taken to be the one that the tutorial wants, whatever its name.
        // This is why the shortcut has to be taken out of the count first.
        if (controls.size() == 1) {
            return controls.front();
        }
        // The order of the paths is their rank. Talks, results and questions come before the
        // tutorial's own leads, so that whatever is open gets its answer before the player looks
        // further.
        for (const auto* paths : {&Awaited, &tutorial.leads}) {
            for (const std::string& path : *paths) {
                if (const auto found = Survey::Controls(path); !found.empty()) {
                    return found.front();
                }
            }
        }
        // Several controls are in reach and none is known, so the caller waits rather than press
        // one at random.
        return std::nullopt;
    }

    /// The control nearest the tutorial's arrow, while it is shown.
    static std::optional<Survey::Control> Pointed() {
        // There may be no guide at all, so it is tested before its arrow is touched.
        if (!Guide() || !Guide()->ArrowObj->ActiveInScene()) {
            return std::nullopt;
        }
        const Vec2 arrow = Guide()->ArrowObj->WorldPosition();
        const std::vector<Survey::Control> controls = Survey::Controls();
        // Control positions are converted to the canvas, where the arrow's position is measured,
        // or the distances would mean nothing. With the arrow at (100, 100) and controls at (110,
        // 100) and (300, 100), the distances are 10 and 200 and the first is taken.
        const auto nearest = std::ranges::min_element(controls, {}, [&](const Survey::Control& control) {
            return (Survey::ToCanvas(control.position) - arrow).Length();
        });
        // With no control in reach the search returns the end, which must not be dereferenced.
        return nearest == controls.end() ? std::nullopt : std::optional(*nearest);
    }

    static std::string InReach() {
        std::string list;
        for (const Survey::Control& control : Survey::Controls()) {
            // Each path brings its own leading space, which the second message above relies on to
            // part it from its last word.
            list += " " + control.path;
        }
        return list;
    }
};

const std::vector<Tutorial>& KillTest::Tutorials() {
    // Built on the first call and kept, because both the list of points and the tests refer to it
    // by index. Fields that an entry leaves out stay empty.
    static const std::vector<Tutorial> tutorials = {
        {.name = "First",
         .flag = SelfPlayerPrefs::IsFirstLogin,
         .steps = {{"Named",
                    [](KillTest& test) {
                        test.LoadScene("Login");
                        test.Press("ServerPanel/OkButton");
                        test.Press("InputPlayerName/InputField");
                        test.Type(Players::Name);
                        test.Tap("QueDingButton");
                        // The sword is not chosen yet. A kill here is what makes the next login
                        // ask for it.
                        test.Wait("CreatPlayerPanel/OkButton");
                    }},
                   {"Created",
                    [](KillTest& test) {
                        test.Tap("CreatPlayerPanel/OkButton");
                        test.WaitForMainPage();
                        test.Wait("SingleTalk/Talk");
                    }},
                   {"Welcomed", [](KillTest& test) { test.TapThroughTalks(); }},
                   {"OnTheWorldMap",
                    [](KillTest& test) {
                        test.Enter("Main/FightButton");
                        test.Wait("Talk");
                        test.TapThroughTalks();
                    }},
                   {"InTheChapter",
                    [](KillTest& test) {
                        test.Press("WorldMap0/MapPart0");
                        test.Wait("Talk");
                        test.TapThroughTalks();
                    }},
                   {"OnTheWalk",
                    [](KillTest& test) {
                        test.Press("MapPartPanel/FightButton");
                        test.Wait("SingleTalk/Talk");
                        test.TapThroughTalks();
                    }},
                   {"AtTheFirstDivination",
                    [](KillTest& test) {
                        // Two talks follow each other, with a gap in which none is shown. Reading
                        // until none is left ends with the first, so each one is awaited by
                        // itself.
                        for (int talk = 0; talk < 2; ++talk) {
                            test.Wait("TwoTalk/Talk");
                            test.TapThroughTalks();
                        }
                    }},
                   {"InTheFirstFight",
                    [](KillTest& test) {
                        test.Press("Signs/Pai2");
                        test.Wait("TwoTalk/Talk");
                        test.TapThroughTalks();
                    }},
                   {"AtTheFirstResult",
                    [](KillTest& test) {
                        test.Press("FoundPanel/NextBtn");
                        // The found sword speaks twice, and each press reads one line. The result
                        // is shown only after both.
                        test.Press("GetNewCardPanle/Talk");
                        test.Press("GetNewCardPanle/Talk");
                        test.Wait("Result/GoButton");
                    }},
                   {"AtTheSecondNode",
                    [](KillTest& test) {
                        test.Tap("Result/GoButton");
                        test.Wait("TwoTalk/Talk");
                        test.TapThroughTalks();
                    }},
                   {"InTheSecondFight", [](KillTest& test) { test.Press("Signs/Pai2"); }},
                   {"AtTheSecondResult",
                    [](KillTest& test) {
                        test.Press("FoundPanel/NextBtn");
                        test.Press("GetNewCardPanle/Talk");
                        test.Press("GetNewCardPanle/Talk");
                        test.Wait("Result/ReturnButton");
                    }},
                   {"SentToTheForge",
                    [](KillTest& test) {
                        test.Tap("Result/ReturnButton");
                        test.Wait("SingleTalk/Talk");
                        test.TapThroughTalks();
                    }},
                   {"AtTheForge",
                    [](KillTest& test) {
                        test.Enter("Main/Forge");
                        test.TapThroughTalks();
                    }},
                   {"Forging",
                    [](KillTest& test) {
                        for (const char* control : {"Start", "Ignite"}) {
                            test.Press(control);
                            test.TapThroughTalks();
                        }
                    }},
                   {"Forged",
                    [](KillTest& test) {
                        test.Press("SpeedUp");
                        test.TapThroughTalks();
                        // Speeding up asks for a confirmation, and the question can be answered
                        // only after the talk before it has been read.
                        test.Confirm();
                        test.Wait("Reveal/Talk");
                    }},
                   {"SentToTheTeam",
                    [](KillTest& test) {
                        test.Seconds(2);
                        // The reveal is left by a tap at a fixed place, not on a named control,
                        // after two seconds to play.
                        test.Tap(Vec2{200, 300});
                        test.TapThroughTalks();
                        test.GoBack();
                        test.TapThroughTalks();
                    }},
                   {"AtTheTeam",
                    [](KillTest& test) {
                        test.Enter("LB_Buttons/Team");
                        test.TapThroughTalks();
                    }},
                   {"PickingASword",
                    [](KillTest& test) {
                        test.Press("Slot2/ClickArea");
                        test.TapThroughTalks();
                    }},
                   {"OneSwordAdded",
                    [](KillTest& test) {
                        test.TapText("Lv.");
                        test.TapThroughTalks();
                        test.Press("OkBtn");
                        test.TapThroughTalks();
                    }}}},
        {.name = "Book",
         .flag = SelfPlayerPrefs::IsFirstIllustration,
         .begin = Pending(SelfPlayerPrefs::IsFirstIllustration),
         .steps = {{"Opened", Entering("LB_Buttons/Illustration")},
                   {"ToldOfTheSwords", [](KillTest& test) { test.TapThroughTalks(); }},
                   {"AtTheMemories", Pressing("MemoryTab")}},
         .reopen = Entering("LB_Buttons/Illustration"),
         .leads = {"MemoryTab"}},
        {.name = "Quests",
         .flag = SelfPlayerPrefs::IsFirstQuest,
         .begin = Pending(SelfPlayerPrefs::IsFirstQuest),
         .steps = {{"Opened", Entering("LB_Buttons/Quest")}},
         .reopen = Entering("LB_Buttons/Quest")},
        {.name = "Refinery",
         .flag = SelfPlayerPrefs::IsFirstRefinery,
         .begin = Pending(SelfPlayerPrefs::IsFirstRefinery, {.swords = 1, .teamSize = 1, .swordLevel = 1},
                          [](LiveDataServer& records) { records.AddCard(Fodder); }),
         .steps = {{"Opened", Entering("LB_Buttons/Refinery")},
                   {"PickingTheLeader", TakingTheLead},
                   {"LeaderPicked", TakingTheLead},
                   {"LeaderInPlace", TakingTheLead},
                   {"FodderInPlace", TakingTheLead}},
         .reopen = Entering("LB_Buttons/Refinery")},
        {.name = "Expedition",
         .flag = SelfPlayerPrefs::IsFirstExpedition,
         .begin = Pending(SelfPlayerPrefs::IsFirstExpedition),
         .steps = {{"AtTheList", Entering("LB_Buttons/ExpeditionBtn")},
                   {"AtThePlace", Pressing("MapPanel0/PanelButton0")},
                   {"Departed",
                    [](KillTest& test) {
                        Pressing("FightButton")(test);
                        // Lets the departure play out, so that the kill finds the expedition under
                        // way.
                        test.Seconds(2);
                    }},
                   {"AskedToHurry", Pressing("QuickFightButton")},
                   {"Hurried",
                    [](KillTest& test) {
                        Pressing("ConfirmPanel/Confirm")(test);
                        // The expedition has to arrive before the kill, and the talk is the sign
                        // that it has.
                        test.Wait("Talk");
                    }},
                   {"Arrived", Pressing("EndExpedButton")},
                   {"Rewarded", Pressing("OKButton")}},
         .reopen = Entering("LB_Buttons/ExpeditionBtn")},
        {.name = "TeaParty",
         .flag = SelfPlayerPrefs::IsFirstTeaParty,
         .begin = Pending(SelfPlayerPrefs::IsFirstTeaParty),
         .steps = {{"Opened", Entering("LB_Buttons/TeaParty")},
                   {"PickingTheHost", Pressing("SwordSel/Empty")},
                   {"HostPicked",
                    [](KillTest& test) {
                        test.TapThroughTalks();
                        // The row's name is known only once the picker is open, so it is looked up
                        // when the step runs and not when the table is built.
                        Pressing(ItemView::Instance()->ShownRow(0)->name)(test);
                    }},
                   {"HostSeated", Pressing("OkBtn")},
                   {"OutfitOffered", Pressing("UnlockBtn")},
                   {"OutfitBought", Pressing("ConfirmPanel/Confirm")},
                   {"AtTheTable", Pressing("BeginBtn")},
                   {"Chatting",
                    [](KillTest& test) {
                        test.Press("Chat/Talk");
                        test.Press("Chat/Talk");
                    }}},
         .reopen = Entering("LB_Buttons/TeaParty"),
         .leads = {"SwordSel/Empty", "OkBtn"}},
        {.name = "Gems",
         .flag = SelfPlayerPrefs::IsFirstGem,
         .begin = Pending(SelfPlayerPrefs::IsFirstGem, {.gems = 0},
                          [](LiveDataServer& records) { records.AddGem(LowGem, LowGems); }),
         .steps = {{"Opened", Entering("GemCombine")},
                   {"Combined", CombineGems},
                   {"SentToTheTeam",
                    [](KillTest& test) {
                        test.GoBack();
                        test.TapThroughTalks();
                    }},
                   {"AtTheTeam", TakingTheLead},
                   {"AtTheSword", TakingTheLead},
                   {"AtTheGem", TakingTheLead}},
         .reopen =
             [](KillTest& test) {
                 // If the kill came before the combining, the gems are still there and the
                 // combining is done now. If it came later, the tutorial goes on from the main
                 // page, and the gem screen is not needed.
                 if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstGem)) {
                     test.Enter("GemCombine");
                     CombineGems(test);
                     test.GoBack();
                 }
             }},
        {.name = "Healing",
         .flag = SelfPlayerPrefs::IsFirstMoDao,
         .begin =
             [](KillTest&) {
                 // `Pending` does not fit here, as it would open the main page before the wound is
                 // written. The page is opened by the step itself.
                 Players::CreateVeteran();
                 Rewind(SelfPlayerPrefs::IsFirstMoDao);
                 Wound();
             },
         .steps = {{"Told",
                    [](KillTest& test) {
                        Players::EnterMainPage(test);
                        test.Wait("SingleTalk/Talk");
                        test.Seconds(1);
                    }}},
         // A new start heals the leader, and the tutorial waits for the next wound.
         .reopen =
             [](KillTest& test) {
                 Wound();
                 Players::EnterMainPage(test);
             }},
    };
    return tutorials;
}

// Runs in a fixed order: make the player, take the steps, kill, log in, reopen the screen where
// one is named, and follow the tutorial to its end.
TEST_P(KillTest, TheGameStartsAgainAndThePlayerGoesOn) {
    const Tutorial& tutorial = Tutorials().at(GetParam().first);
    if (tutorial.begin) {
        tutorial.begin(*this);
    }
    // The bound is included, since the kill comes after the step that the test is named for. Point
    // (3, 1) takes "Opened" and "PickingTheLeader".
    for (size_t step = 0; step <= GetParam().second; ++step) {
        tutorial.steps.at(step).take(*this);
    }
    Kill();
    LogInAgain();

    // Checked before the test opens any screen itself, so that it sees what the player sees right
    // after the login. The same check at the end makes sure that a finished tutorial gives the
    // controls back.
    EXPECT_FALSE(Survey::Controls().empty());
    if (tutorial.reopen) {
        tutorial.reopen(*this);
    }
    Follow(tutorial);
    EXPECT_FALSE(Survey::Controls().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KillTest, testing::ValuesIn(KillTest::Points()), KillTest::NameOf);

}  // namespace
