/*
 * Plays single fights of the battle scene from the opening to the result, and checks what is
 * shown, what is painted ahead and what is saved. EnterLevel loads the scene for a prepared player
 * and stops it on the map; OpenFight then starts the fight, and PlayUntil or PlayToResult runs it
 * frame by frame with an optional look at each. Wounds pass between the scene and the tests
 * through the preferences in PrefKeys::CardHp. Most tests replace or seed random streams, so that
 * a rare event comes when it is wanted.
 */
#include "engine/desktop/HeadlessBackend.h"
#include "play/ScreenTest.h"
#include "support/ReadOnlyFolder.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/LevelRun.h"

namespace {

using Change = std::function<void(LiveDataServer&)>;

/// One weak enemy, with another node behind it; and the level's last node, which always drops 越女.
constexpr LevelRun FirstNode{1, 1, 1, 1};
constexpr LevelRun LastNode{1, 1, 1, 2};
/// Four enemies of level 24, with further nodes behind them.
constexpr LevelRun HardNode{2, 2, 1, 1};

constexpr Veteran Strong{.swordLevel = 10};
// Too weak for HardNode, which the tests of a defeat rest on.
constexpr Veteran Weak{.teamSize = 2, .swordLevel = 1};

/// Begins at a node's fight, without the walk and the divination before it.
class FightTest : public ScreenTest {
protected:
    FightTest() {
        // The lowest draw is the first row of a drop table, which for an ordinary node is nothing.
        Random::Stream("rules").Replace([] { return 0.0; });
    }
    // One of the tests installs changed content; it must not reach the tests that follow.
    ~FightTest() override { ContentManager::ResetInstance(); }

    void EnterLevel(const LevelRun& run, const Veteran& veteran, const Change& change = {}) {
        Players::CreateVeteran(veteran);
        if (change) {
            Players::Edit(change);
        }
        Preferences::SetInt(PrefKeys::MapIndex, run.map);
        Preferences::SetInt(PrefKeys::MapPartIndex, run.part);
        Preferences::SetInt(PrefKeys::MapLevelIndex, run.level);
        for (const char* key : PrefKeys::CardHp) {
            // -1 means that no wound is carried at this position, while 0 would be a fallen sword.
            Preferences::SetInt(key, -1);
        }
        LoadScene("Battle");
        RunUntil([] { return IsShown("Content/MapPoints"); });
        Frames();
        // Hides the map to hold up the walk that would otherwise begin.
        At("Content/MapPoints")->SetActive(false);
        Seconds(0.5);
        // Written last, after the scene has settled, so that this is the node whose fight opens.
        Preferences::SetInt(PrefKeys::MapNodeIndex, run.node);
    }

    void OpenFight() {
        BattleUIManager::Current()->SwitchPrefabTo("Battle");
        // The switch takes some frames; without the wait the next lookups could meet the old
        // screen.
        RunUntil([] { return IsShown("Content/Battle"); });
    }

    void Fight(const LevelRun& run, const Veteran& veteran, const Change& change = {}) {
        EnterLevel(run, veteran, change);
        OpenFight();
    }

    /// Plays on until that object is shown, looking at every frame on the way.
    void PlayUntil(
        std::string_view path, const Callback& look = [] {}) {
        // Bounds the wait at 200 seconds of play, so a fight that never gets there fails the test
        // instead of hanging it. `look` runs before each frame and is not called on the one where
        // the object has appeared.
        constexpr int LongestFight = 200 * Time::FramesPerSecond;
        for (int frame = 0; frame < LongestFight && !IsShown(path); ++frame) {
            look();
            Frames();
        }
        // An ASSERT leaves only this function; the test that called it goes on.
        ASSERT_TRUE(IsShown(path)) << path;
    }

    /// With its counters run down.
    void PlayToResult(const Callback& look = [] {}) {
        PlayUntil("Content/Result", look);
        Seconds(2);
    }

    // Positions count from 0 within the first team.
    static CARD_DATA& Sword(LiveDataServer& records, size_t position) { return *records.GetTeamCards(0).at(position); }
    static int Carried(size_t position) { return Preferences::GetInt(PrefKeys::CardHp[position]); }
    // Reads like "100/250", the present health before the slash. std::stoi stops at the slash and
    // gives the 100.
    static std::string HealthOf(const std::string& card) { return TextAt(card + "/HpText"); }
    static std::string GainOf(int slot) { return TextAt(fmt::format("PlayerCard{}/Sword/EXPSlider/EXPText", slot)); }

    /// The number that a row of digit sprites shows.
    static int NumberAt(std::string_view path) {
        // The last character of each sprite's name is its digit, and the children come in reading
        // order: sprites ending in 1 and 2 give 12. With no digits at all std::stoi throws.
        std::string digits;
        for (const Ref<Object>& child : At(path)->Children()) {
            if (child->name.starts_with("num")) {
                digits += child->Get<Image>()->sprite.Name().back();
            }
        }
        return std::stoi(digits);
    }
};

TEST_F(FightTest, ABlowShowsWhoHitWhomAndHowHard) {
    Random::Stream("battle.sword").Replace([] { return 0.99; });  // No critical hits.
    Fight(FirstNode, {.teamSize = 1, .swordLevel = 2});
    PlayUntil("Enumies/enumie0");
    // Taken before the first blow, so that the loss of health can be set against the number shown.
    const int full = std::stoi(HealthOf("enumie0"));
    const float restingX = At("player0")->anchoredPosition.x;

    PlayUntil("enumie0/InjuredNumberAnimation");
    EXPECT_TRUE(IsShown("player0/Attacker"));
    EXPECT_TRUE(IsShown("enumie0/Target"));
    // The attacker steps forward for the blow and has to be back in its place when the grade
    // appears.
    EXPECT_GT(At("player0")->anchoredPosition.x, restingX);
    EXPECT_TRUE(IsShown("PlayerSwordImage/10037bigbust_fight"));
    EXPECT_TRUE(IsShown("KnifeLight_10037"));
    // With one enemy and one blow, the number must be exactly the health that went.
    EXPECT_EQ(NumberAt("enumie0/InjuredNumberAnimation"), full - std::stoi(HealthOf("enumie0")));

    PlayUntil("Content/Grade");
    EXPECT_EQ(At("player0")->anchoredPosition.x, restingX);
    EXPECT_EQ(Saved<BATTLE_DATA>().Last_MapId, 1);
}

/// Notes the pictures that the game asks to have painted ahead of showing them.
class AheadBackend final : public Engine::Desktop::HeadlessBackend {
public:
    explicit AheadBackend(Vec2 screenSize) : HeadlessBackend(screenSize) {}

    // Only collects paths and sizes; nothing is passed on to the base class.
    void Prefetch(Engine::DrawList list) override {
        for (const Engine::DrawItem& item : list) {
            if (const auto* picture = std::get_if<Engine::PictureDraw>(&item.what); picture && picture->sprite) {
                ahead.insert(picture->sprite->path);
                float& width = widest[picture->sprite->path];
                // The bounds after the transform, so a picture asked for at several scales is
                // remembered at its widest.
                width = std::max(width, item.transform.Bounds(item.rect).Size().x);
            }
        }
    }

    std::set<std::string> ahead;
    /// On the canvas, at the largest that it was asked for.
    std::map<std::string, float> widest;
};

TEST_F(FightTest, TheArtOfABlowIsPaintedAheadOfIt) {
    auto backend = std::make_unique<AheadBackend>(Engine::Backend::Current().ScreenSize());
    // Taken before the move below. The object itself stays where it is, owned by the installed
    // backend, so the reference holds for as long as that backend is in place.
    const AheadBackend& painted = *backend;
    Engine::Backend::Install(std::move(backend));
    // Starts after the backend is installed, or the first requests would be missed.
    Fight(HardNode, Strong);
    // What a blow brings: the attacker's portrait and blade light, the numbers, the bars' colours, the seals.
    const auto isOfABlow = [](const std::string& path) {
        return std::ranges::any_of(std::array{"bigbust_fight", "Fight/claw", "Fight/fangs", "Kit/fx_slash", "digit_",
                                              "Kit/bar_", "Kit/seal_", "Kit/stamp_"},
                                   [&](const char* part) { return path.find(part) != std::string::npos; });
    };
    // Pictures of a blow that were drawn without having been asked for before and without having
    // been on the screen earlier.
    std::set<std::string> late;
    std::set<std::string> shown;
    // Stays true once set: the loop below stops asking as soon as one attacker has been seen.
    bool attacking = false;
    PlayUntil("Content/Grade", [&] {
        // The opening shows the captain at once; from the first attack on, everything is known a blow ahead.
        for (int position = 0; position < 5 && !attacking; ++position) {
            attacking = IsShown(fmt::format("player{}/Attacker", position)) ||
                        IsShown(fmt::format("enumie{}/Attacker", position));
        }
        for (const Engine::DrawItem& item : Engine::Canvas::DrawScene()) {
            const auto* picture = std::get_if<Engine::PictureDraw>(&item.what);
            if (!picture || !picture->sprite) {
                continue;
            }
            const std::string& path = picture->sprite->path;
            // A picture counts as late only at its first showing. What the opening has already
            // drawn is ready and needs no request.
            if (attacking && isOfABlow(path) && !painted.ahead.contains(path) && !shown.contains(path)) {
                late.insert(path);
            }
            // Noted even before the first attack, which is what excuses the art of the opening.
            shown.insert(path);
        }
    });
    EXPECT_THAT(late, testing::IsEmpty());
}

TEST_F(FightTest, TheGradeStampIsPaintedAheadAtTheSizesItsAnimationShows) {
    auto backend = std::make_unique<AheadBackend>(Engine::Backend::Current().ScreenSize());
    AheadBackend& painted = *backend;
    Engine::Backend::Install(std::move(backend));
    Fight(FirstNode, Strong);
    PlayUntil("Content/Grade");
    // Which grade was given is read from the screen, so the test does not depend on how the fight
    // went.
    const std::string grade = At("Jibie/JibieImage")->Get<Image>()->sprite->path;
    for (const std::string& path : {std::string("Kit/medallion"), grade, std::string("Fight/word_victory")}) {
        EXPECT_TRUE(painted.ahead.contains(path)) << path;
    }
    // The width as drawn in this frame, or 0 when the picture is not on the canvas.
    const auto widthOf = [](std::string_view path) {
        for (const Engine::DrawItem& item : Engine::Canvas::DrawScene()) {
            const auto* picture = std::get_if<Engine::PictureDraw>(&item.what);
            if (picture && picture->sprite && picture->sprite->path == path) {
                return item.transform.Bounds(item.rect).Size().x;
            }
        }
        return 0.f;
    };
    // By now the stamp has come to rest, and its width is the final one.
    Seconds(1);
    // The stamp comes down from thrice its size: the largest of it is ready too.
    EXPECT_GT(painted.widest["Kit/medallion"], 2.5f * widthOf("Kit/medallion"));
    // Keeps the comparison above honest: with the stamp missing, its width of 0 would let almost
    // any number pass.
    EXPECT_GT(widthOf("Kit/medallion"), 0);
}

TEST_F(FightTest, TheResultScreenIsPaintedAheadWhileTheGradeShows) {
    auto backend = std::make_unique<AheadBackend>(Engine::Backend::Current().ScreenSize());
    const AheadBackend& painted = *backend;
    Engine::Backend::Install(std::move(backend));
    Fight(HardNode, Strong);
    PlayUntil("Content/Grade");
    // Runs to the very end of the grade, the last moment at which the art may be asked for.
    while (IsShown("Content/Grade")) {
        Frames();
    }
    // The screen goes black from here: what the result shows must be on its way already, and kept ready.
    const std::set<std::string> ahead = painted.ahead;
    // The set above is a copy, so requests that come later do not count. This one holds what the
    // canvas keeps ready at the same moment.
    std::set<std::string> held;
    for (const Engine::DrawItem& item : Engine::Canvas::Held()) {
        const auto* picture = std::get_if<Engine::PictureDraw>(&item.what);
        if (picture && picture->sprite) {
            held.insert(picture->sprite->path);
        }
    }
    PlayUntil("Content/Result");
    std::set<std::string> shown;
    for (const Ref<Image>& image : At("Content/Result")->GetAllBelow<Image>()) {
        if (image->sprite) {
            shown.insert(image->sprite->path);
        }
    }
    // Without this, a result with no pictures would pass the two checks below.
    ASSERT_THAT(shown, testing::Contains(testing::HasSubstr("smallbust_stand")));
    std::set<std::string> late;
    // std::set_difference needs sorted ranges, which sets are. What is left was shown without
    // having been asked for.
    std::ranges::set_difference(shown, ahead, std::inserter(late, late.end()));
    EXPECT_THAT(late, testing::IsEmpty());
    std::set<std::string> unheld;
    std::ranges::set_difference(shown, held, std::inserter(unheld, unheld.end()));
    EXPECT_THAT(unheld, testing::IsEmpty());
    // Once shown, the screen's art is drawn, and held no longer.
    EXPECT_THAT(Engine::Canvas::Held(), testing::IsEmpty());
}

TEST_F(FightTest, ADefeatOffersOnlyTheWayHome) {
    Fight(HardNode, Weak);
    // These moments pass quickly, so each is remembered with |= once a frame has shown it.
    bool woundedMoment = false;
    bool leftTheFight = false;
    bool blockedBlowCostOne = false;
    PlayToResult([&] {
        woundedMoment |= IsShown("CardZhongShang");
        leftTheFight |= IsShown("CardTuiChu");
        blockedBlowCostOne |=
            IsShown("enumie0/InjuredNumberAnimation") && NumberAt("enumie0/InjuredNumberAnimation") == 1;
    });
    EXPECT_TRUE(woundedMoment);
    EXPECT_TRUE(leftTheFight);
    EXPECT_TRUE(blockedBlowCostOne);
    EXPECT_EQ(Saved<BATTLE_DATA>().PVEFuNum, 1u);
    // The fallen are carried on with 0, and the captain's health and code name are kept apart
    // under keys of their own.
    EXPECT_EQ(Carried(0), 0);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::DuiZhangHp, -1), 0);
    EXPECT_EQ(Preferences::GetString(PrefKeys::DuiZhangCodeName), "10037");
    EXPECT_TRUE(IsShown("PlayerCard0/Sword/Fallen"));
    // The team has two swords, so the third place on the result is empty.
    EXPECT_TRUE(IsShown("PlayerCard2/NoFightImage"));
    EXPECT_FALSE(IsShown("GoButton"));

    Press("ReturnButton");
    RunUntil([] { return Scenes::Current() == "Main"; });
}

TEST_F(FightTest, WoundsAreCarriedByPositionAndTheFallenStayOut) {
    // Empties the second place of the team. The others close up and stand as player0 to player3,
    // which is why there is no player4 below.
    EnterLevel(HardNode, {.swordLevel = 26}, [](LiveDataServer& records) { records.GetTeam(0)[1] = {}; });
    // Counted by the closed-up positions: the one at 1 has fallen before the fight, and the one at
    // 2 enters it with 100.
    Preferences::SetInt(PrefKeys::CardHp[1], 0);
    Preferences::SetInt(PrefKeys::CardHp[2], 100);
    OpenFight();
    PlayUntil("Friendly/player0");
    EXPECT_TRUE(IsShown("player1/Fallen"));
    EXPECT_THAT(HealthOf("player2"), testing::StartsWith("100/"));
    EXPECT_FALSE(IsShown("Friendly/player4"));

    bool fallenFought = false;
    bool woundedPose = false;
    PlayToResult([&] {
        // Watched over the whole fight: the fallen may neither strike nor be struck.
        fallenFought |= IsShown("player1/Attacker") || IsShown("player1/Target");
        woundedPose |= IsShown("PlayerSwordImage/10003bigbust_dying");
    });
    EXPECT_FALSE(fallenFought);
    EXPECT_TRUE(woundedPose);
    // Fallen before the fight counts as not having taken part; the sword beside it fell during the
    // fight and is shown as fallen.
    EXPECT_TRUE(IsShown("PlayerCard1/NoFightImage"));
    EXPECT_TRUE(IsShown("PlayerCard2/Sword/Fallen"));

    constexpr int Positions = 4;
    std::vector<std::string> afterFirst;
    afterFirst.reserve(Positions);
    for (int position = 0; position < Positions; ++position) {
        // The slash is kept so that 10 cannot be taken for the beginning of 100.
        afterFirst.push_back(fmt::format("{}/", std::stoi(HealthOf(fmt::format("player{}", position)))));
    }
    // A second fight without a reset in between, which has to begin with the health that the first
    // one left.
    OpenFight();
    for (int position = 0; position < 4; ++position) {
        EXPECT_THAT(HealthOf(fmt::format("player{}", position)), testing::StartsWith(afterFirst[position]));
    }
}

TEST_F(FightTest, SkippingIsEarnedAndEndsAsWatchingWould) {
    // Clears the wounds and seeds the random streams alike, so each call opens the same fight with
    // the same draws.
    const auto fight = [this] {
        for (const char* key : PrefKeys::CardHp) {
            Preferences::SetInt(key, -1);
        }
        Random::SeedAll(7);
        OpenFight();
        PlayUntil("Friendly/player0");
    };
    // Three healths from both sides stand for the course of the fight; equal draws must lead to
    // equal ones.
    const auto outcome = [] { return std::vector{HealthOf("player0"), HealthOf("player3"), HealthOf("enumie1")}; };

    // Far above the level's limit, so that nothing is gained between the two fights.
    EnterLevel(HardNode, {.swordLevel = 40});
    fight();
    // Not offered at the first meeting; the fight has to be seen through once.
    EXPECT_FALSE(IsShown("TiaoGuoButton"));
    PlayUntil("Content/Grade");
    const auto watched = outcome();
    PlayToResult();

    fight();
    // Skipped right at the opening, before a blow has been shown.
    Tap("TiaoGuoButton");
    Seconds(1);
    EXPECT_TRUE(IsShown("Content/Grade"));
    EXPECT_FALSE(IsShown("TiaoGuoButton"));
    EXPECT_EQ(outcome(), watched);
    PlayToResult();

    fight();
    // Now skipped in the middle of the fight, where blows already shown must not be counted again.
    Seconds(1.5);
    Tap("TiaoGuoButton");
    Seconds(3.1);
    EXPECT_TRUE(IsShown("Content/Grade"));
    EXPECT_EQ(outcome(), watched);
}

class SkillTest : public FightTest, public testing::WithParamInterface<uint32_t> {};

// Runs at both edges of the range: 3000 and 3006 lie just outside and must show nothing, while
// 3001, 3004 and 3005 lie inside.
TEST_P(SkillTest, OnlyTheFiveSkillsHaveACutIn) {
    const uint32_t skill = GetParam();
    Random::Stream("fight.skill").Replace([] { return 0.505; });  // 50, the highest draw that shows one.
    Fight(FirstNode, {.teamSize = 1, .swordLevel = 30},
          [skill](LiveDataServer& records) { Sword(records, 0).EffectId = skill; });
    std::string shown;
    PlayUntil("enumie0/Fallen", [&] {
        if (IsShown("DaShaYi/Show")) {
            // Noted while it is on the screen, since the cut-in is gone by the time the enemy
            // falls.
            shown = At<Image>("DaShaYi/Show/Band/Name")->sprite.Name();
        }
    });
    EXPECT_EQ(shown, skill >= 3001 && skill <= 3005 ? fmt::format("skill{}_name", skill) : "");
    EXPECT_FALSE(IsShown("DaShaYi/Show"));
    PlayToResult();
}

INSTANTIATE_TEST_SUITE_P(Fight, SkillTest, testing::Values(3000, 3001, 3004, 3005, 3006));

TEST_F(FightTest, SplashLandsWithTheBlowThatACutInDelays) {
    Random::Stream("fight.skill").Replace([] { return 0.0; });
    Fight(HardNode, {.teamSize = 1, .swordLevel = 60}, [](LiveDataServer& records) {
        // This sword's blow also hits enemies beside its target, and the skill set below puts a
        // cut-in before the blow.
        Sword(records, 0).ItemId = 10007;
        Sword(records, 0).EffectId = 3002;
    });
    const auto anyEnemyShows = [](const char* child) {
        return std::ranges::any_of(At("Battle/Enumies")->Children(), [child](const Ref<Object>& card) {
            // Not each card has such a child, so it is looked up before it is asked whether it is
            // active.
            return card->Find(child) && card->Find(child)->ActiveInScene();
        });
    };
    // Stops at the first frame that shows the splash: the strike has to be there too, and the
    // cut-in over.
    RunUntil([&] { return anyEnemyShows("JianShe"); });
    EXPECT_TRUE(IsShown("Lightning/Strike"));
    EXPECT_FALSE(IsShown("DaShaYi/Show"));
}

TEST_F(FightTest, ADroppedSwordIsAnnouncedByTheCaptainAndRevealed) {
    Fight(LastNode, Strong);
    PlayUntil("FoundPanel");
    Expect(GameText::FoundNewCard);
    // The one who speaks is the captain; the name of the sword that was found comes only after the
    // next button.
    EXPECT_EQ(TextAt("FoundPanel/Views/NameText"), "却邪");
    Press("FoundPanel/NextBtn");
    Until("越女");
    RunUntil([this] {
        // The reveal goes on by taps anywhere, so this taps the same spot until the result has
        // come.
        Tap({960, 400});
        return IsShown("Content/Result");
    });
    Wait("ReturnButton");
    // It was the last node of the level, so there is nowhere to go on to.
    EXPECT_FALSE(IsShown("GoButton"));
    EXPECT_THAT(AllSaved<CARD_DATA>(), testing::Contains(testing::Field(&CARD_DATA::ItemId, 10012u)));
}

TEST_F(FightTest, ADropThatIsNoSwordGoesOnToTheResult) {
    constexpr uint32_t GemTable = 301;
    // A copy made by saving and loading, so that the shared content stays as it is.
    auto content = ContentManager::Load(Game::Content().Save());
    for (const auto& node : content->GetByType<MAP_NODE_CONFIG>()) {
        // Changes the test's own copy, and before it is installed, while nothing else reads it.
        // Each node gets the table, so it does not matter which one is fought.
        const_cast<MAP_NODE_CONFIG&>(*node).DropTable1 = GemTable;
    }
    ContentManager::Install(std::move(content));

    // Starts without gems, so the single one found afterwards is the drop.
    Fight(FirstNode, {.swordLevel = 10, .gems = 0});
    PlayToResult();
    EXPECT_EQ(AllSaved<GEM_DATA>().size(), 1u);
    EXPECT_TRUE(CanReach("GoButton"));
}

TEST_F(FightTest, AWinThatCannotBeSavedWaitsUnderTheSaveBoxUntilItIs) {
    Fight(FirstNode, Strong);
    // Taken before the win, to tell a win that was saved from one that was only fought.
    const uint32_t wins = Saved<BATTLE_DATA>().PVEShengNum;
    {
        // Holds for this block only; the folder can be written again when the block ends, before
        // Retry is pressed.
        const ReadOnlyFolder readOnly(DataDir());
        // Some systems let certain users, such as root, write regardless, and then the test has
        // nothing to show.
        if (!readOnly.Holds()) {
            GTEST_SKIP() << "the data folder could not be made read-only";
        }
        PlayUntil("Buttons/Retry");
        Expect("存档无法读取或写入");
        // Time alone must not lead past the box to the result.
        Seconds(3);
        EXPECT_FALSE(CanReach("GoButton") || CanReach("ReturnButton"));
        EXPECT_TRUE(CanReach("Buttons/Cancel"));
        EXPECT_EQ(Saved<BATTLE_DATA>().PVEShengNum, wins);
    }
    Press("Buttons/Retry");
    PlayToResult();
    EXPECT_FALSE(Sees("存档无法读取或写入"));
    // Saved by the retry, and counted once although it took two attempts.
    EXPECT_EQ(Saved<BATTLE_DATA>().PVEShengNum, wins + 1);
    EXPECT_TRUE(CanReach("GoButton"));
}

TEST_F(FightTest, TheExperienceShownIsWhatWasGranted) {
    Fight(FirstNode, {.level = 1, .teamSize = 4, .swordLevel = 1}, [](LiveDataServer& records) {
        records.avatarData()->CurExp = 150;
        Sword(records, 0).CurExp = 100;
        for (const auto& sword : records.GetTeamCards(0)) {
            // Comes before the two lines that set CurExecu by hand, so that the 1 and the 0 are
            // what the fight finds.
            LiveDataCommon::UpdateSwordExe(sword);
        }
        Sword(records, 1).CurExecu = 1;
        Sword(records, 2).CurExecu = 0;
    });
    PlayToResult();
    const std::string gain = fmt::format("EXP+{}", Game::Content().GetCardLevelConfig(1).Exp_SS);
    // The gain expected above is the one for this grade; with another the comparisons would mean
    // nothing.
    ASSERT_EQ(At<Image>("PingJiDi/PingJi")->sprite.Name(), "grade_ss");
    // This sword rises a level through the fight, yet its gain is still reckoned by level 1.
    EXPECT_EQ(GainOf(0), gain) << "by the level before the fight";
    EXPECT_EQ(GainOf(1), gain) << "for its last action point";
    // With no action point left there is no gain, and no text either.
    EXPECT_EQ(GainOf(2), "");
    EXPECT_TRUE(IsShown("PlayerCard0/Fight_shengji_zi"));
    EXPECT_FALSE(IsShown("PlayerCard3/Fight_shengji_zi"));

    const AVATAR_DATA player = Saved<AVATAR_DATA>();
    EXPECT_EQ(TextAt("ExpSlider/ExpText"), "EXP+100");
    EXPECT_EQ(TextAt("Views/PlayerLevel"), "Lv.2");
    // The bar shows the share of the new level: the 150 at the start and the 100 gained have led
    // past the first one.
    EXPECT_EQ(At<Slider>("Views/ExpSlider")->Value(), ExpShare(player.CurExp, Game::PlayerLevel().UpExp));
}

TEST_F(FightTest, TheTopLevelHasFullBarsAndNoCounters) {
    Fight({5, 1, 1, 1}, {.level = 60, .teamSize = 3, .swordLevel = 98, .map = 5},
          [](LiveDataServer& records) { Sword(records, 0).Level = 99; });
    PlayToResult();
    EXPECT_EQ(At<Slider>("Views/ExpSlider")->Value(), 1);
    EXPECT_FALSE(IsShown("ExpSlider/ExpText"));
    EXPECT_EQ(At<Slider>("PlayerCard0/Sword/EXPSlider")->Value(), 1);
    EXPECT_EQ(GainOf(0), "");
    EXPECT_NE(GainOf(1), "");
}

TEST_F(FightTest, OverTheLevelLimitNothingIsGainedAndGoingOnAsks) {
    // Above the level up to which this part of the map gives experience.
    Fight(FirstNode, {.swordLevel = 13});
    Preferences::SetString(PrefKeys::IsFirstUpMaxLevel, "isTrue");
    PlayToResult();
    EXPECT_FALSE(IsShown("ExpSlider/ExpText"));
    EXPECT_EQ(GainOf(0), "");

    Press("GoButton");
    Expect(GameText::NoHaveExp);
    // Cancel has to stay on the result, so that the same question can be asked again.
    Press("ConfirmBox/Cancel");
    EXPECT_FALSE(IsShown("Content/MapPoints"));
    Press("GoButton");
    Press("ConfirmBox/Confirm");
    // The consent is remembered, by turning the flag that the test set above.
    EXPECT_EQ(Preferences::GetString(PrefKeys::IsFirstUpMaxLevel), "isFalse");
    // The result has been taken away, not merely covered by the map.
    EXPECT_EQ(At("BattleUI/Content")->ChildCount(), 1);
    RunUntil([] { return Preferences::GetInt(PrefKeys::MapNodeIndex) == 2; });
}

class FightTutorialTest : public FightTest {
protected:
    void FightInTutorial(const LevelRun& run, const Veteran& veteran) {
        // The guide is set only after the level has been entered, so that it begins with the fight
        // and not on the map.
        EnterLevel(run, veteran);
        Rewind(SelfPlayerPrefs::IsFirstLogin);
        GuideStates::Set(GuideStates::Fight);
        OpenFight();
        // Far longer than the opening takes, so the missing player shows that the fight is being
        // held back.
        Seconds(10);
        EXPECT_FALSE(IsShown("Friendly/player0")) << "the fight waits for the talk";
        TapThroughTalks();
        PlayToResult();
        EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));
    }
};

TEST_F(FightTutorialTest, AVictoryPointsAtGo) {
    FightInTutorial(FirstNode, Strong);
    // While the arrow points at the way on, the way home is locked.
    EXPECT_FALSE(CanReach("ReturnButton"));
    Tap("GoButton");
    EXPECT_FALSE(IsShown("NewbieGuide/Bg"));
    EXPECT_TRUE(IsShown("Content/MapPoints"));
}

TEST_F(FightTutorialTest, ADefeatPointsAtReturn) {
    // After a defeat there is no way on, so here the tutorial has to free the way home.
    FightInTutorial(HardNode, Weak);
    Tap("ReturnButton");
    RunUntil([] { return Scenes::Current() == "Main"; });
}

}  // namespace
