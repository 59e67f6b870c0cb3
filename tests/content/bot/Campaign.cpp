/*
 * Plays the story from the first level on a clock that moves only when the bot moves it.
 * PlayCampaign seeds the generators and creates a Player, which holds two sittings a day until its
 * goals are met or the days run out. In a sitting the bot does its chores, fights while it can and
 * then sends out an expedition. The count of cleared levels decides where it fights next, and the
 * report gathers the results on the way.
 */
#include "content/bot/Campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/bot/Chores.h"
#include "content/bot/Sortie.h"
#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "packer/checks/Common.h"

namespace Bot {
namespace {

// Clock times are in seconds.
constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
/// 2025-03-03, 00:00 on the server's clock.
constexpr double FirstMidnight = 1'740'931'200;
constexpr std::array SittingHours = {8, 20};
// Added to the clock after each sortie, so timed work such as the forge also advances within a
// sitting.
constexpr double SecondsPerSortie = 150;

constexpr int LevelsPerPart = BATTLE_FIELD_DATA::LevelCount;
constexpr int LevelsPerMap = BATTLE_FIELD_DATA::PartCount * LevelsPerPart;
constexpr int StoryLevels = BATTLE_FIELD_DATA::MapCount * LevelsPerMap;
/// After a defeat the bot makes this many sorties on an earlier level before it tries again.
constexpr int TrainingSorties = 2;
// With 10 levels cleared, training takes place on level 7, counted from 0.
constexpr int TrainingStepBack = 3;

/// Levels count from 0 through the whole story.
Stage StageOf(int level) {
    // With 4 levels to a part and 5 parts to a map, level 27 becomes map 2, part 2, level 4: 27 /
    // 20 + 1, then 7 / 4 + 1, then 27 % 4 + 1.
    return {.map = static_cast<uint16_t>(level / LevelsPerMap + 1),
            .part = static_cast<uint16_t>(level % LevelsPerMap / LevelsPerPart + 1),
            .level = static_cast<uint16_t>(level % LevelsPerPart + 1)};
}

/// The wall clock, for as long as this lives.
struct VirtualClock {
    // The callback holds a pointer to this object, so the object must stay where it was made.
    VirtualClock() {
        Engine::WallClock::Replace([this] { return now; });
    }
    ~VirtualClock() { Engine::WallClock::Replace({}); }

    // Starts at the first sitting, so that an account created before Play already sees a time on
    // day 1.
    double now = FirstMidnight + SittingHours.front() * Hour;
};

class Player {
public:
    Player(uint32_t starter, const Packer::Layouts& levelLayouts) : layouts(levelLayouts), account(starter) {}

    Report Play(int dayLimit) {
        // The goals are tested between days only, so the evening sitting still takes place when
        // the morning one meets the last goal.
        for (; day <= dayLimit && !report.Finished(); ++day) {
            for (const int hour : SittingHours) {
                // Set outright instead of added to, so the time spent on sorties never delays
                // later sittings.
                clock.now = FirstMidnight + (day - 1) * Day + hour * Hour;
                Sit();
                NoteGoals();
            }
            report.levelsByDay.push_back(cleared);
        }
        const LiveDataCommon& data = account.Data();
        report.wins = data.battleData()->PVEShengNum;
        report.losses = data.battleData()->PVEFuNum;
        report.captainLevel = data.GetTeamCards(0).front()->Level;
        report.playerLevel = data.avatarData()->Level;
        report.money = data.avatarData()->Money;
        report.refusals = account.refusals;
        return report;
    }

private:
    // The server ticks first, so the chores work on the state for the new time.
    void Sit() {
        account.Server().Tick();
        TendQuests(account);
        SignIn(account);
        CollectExpedition(account);
        HoldTeaParties(account);
        // The chores come before every test of CanFight, so that whatever they gain counts towards
        // one more sortie.
        for (Tend(); Sortie::CanFight(account); Tend()) {
            SetOut();
            clock.now += SecondsPerSortie;
        }
        // Comes last because the levels and story progress of this sitting may open a later
        // expedition.
        StartExpedition(account);
    }

    void Tend() {
        TendQuests(account);
        TendForge(account);
        TendTeam(account);
        TendGems(account);
    }

    void SetOut() {
        // Once the story is cleared the bot keeps training, and trainingLeft may then fall below
        // zero; cleared no longer changes, so this branch is still taken.
        if (trainingLeft > 0 || cleared == StoryLevels) {
            --trainingLeft;
            Sortie(account, StageOf(std::max(0, cleared - TrainingStepBack))).Walk(layouts);
            return;
        }
        const Sortie::Outcome outcome = Sortie(account, StageOf(cleared)).Walk(layouts);
        // Measured before reachedOn moves: a level reached on day 3 and cleared on day 5 counts as
        // a stall of 2 days. Failed tries count too, so an uncleared level also shows.
        report.longestStallDays = std::max(report.longestStallDays, day - reachedOn);
        if (outcome == Sortie::Outcome::Cleared) {
            ++cleared;
            reachedOn = day;
        } else if (outcome == Sortie::Outcome::Defeated) {
            trainingLeft = TrainingSorties;
        }
    }

    void NoteGoals() {
        // Keeps the first day on which a goal is seen as reached; 0 marks a goal still open.
        const auto note = [this](int& firstDay, bool reached) { firstDay = firstDay == 0 && reached ? day : firstDay; };
        const Stage last = Packer::LastStage;
        const auto& lastNodes = ContentManager::Instance().GetMapNodeConfig(last.map, last.part, last.level);
        note(report.storyDay,
             account.Data().GetLevelNodes(last.map, last.part, last.level).at(lastNodes.size() - 1) != 0);
        // MaxExpedID is the highest expedition open, so it passes the number of expeditions only
        // when the last is done: 26 if there are 25.
        note(report.expeditionsDay,
             account.Data().expeditionData()->MaxExpedID > ContentManager::Instance().GetAllExpeditionConfig().Size());
        note(report.awakeningDay, std::ranges::any_of(account.All<CARD_DATA>(), &CARD_DATA::IsOpenEx));
        if (sittings++ == 0) {
            report.firstSittingLevels = cleared;
        }
    }

    const Packer::Layouts& layouts;
    // Declared before the account, so the account is created on virtual time and destroyed before
    // the real clock returns.
    VirtualClock clock;
    Account account;
    Report report;
    int sittings = 0;
    int cleared = 0;
    int trainingLeft = 0;
    int day = 1;
    int reachedOn = 1;  ///< The day on which the furthest level opened.
};

}  // namespace

std::string Report::Describe() const {
    return fmt::format(
        "story on day {}, expeditions on day {}, awakening on day {}; won {:.1f} % of {} fights; longest stall {} "
        "days; "
        "{} levels in the first sitting; captain level {}, player level {}, {} 符; levels by day: {}",
        storyDay, expeditionsDay, awakeningDay, 100 * WinRate(), wins + losses, longestStallDays, firstSittingLevels,
        captainLevel, playerLevel, money, fmt::join(levelsByDay, " "));
}

Report PlayCampaign(uint64_t seed, const Packer::Layouts& layouts, int dayLimit) {
    // Must come before the Player, whose account is created on the server at once and should draw
    // from the seeded generators.
    Engine::Random::SeedAll(seed);
    // Consecutive seeds go through the starters in turn.
    return Player(Packer::StarterSwords[seed % Packer::StarterSwords.size()], layouts).Play(dayLimit);
}

}  // namespace Bot
