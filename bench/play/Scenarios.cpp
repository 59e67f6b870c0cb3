/*
 * Plays fixed stretches of the game through a Session and prints what they cost: frame lengths,
 * pixels, processor time, memory or driver speed. Each scenario makes its own session, creates a
 * veteran player and goes to the page or fight it needs before it measures. The helpers do the
 * moving about and bring the game back to where the next one can start, which lets Hour chain
 * them. Recording has to stop before the FrameTimes it fills go out of scope, and the painting
 * figures have to be copied before it stops.
 */
#include "Scenarios.h"

#include <sys/resource.h>

#include <fstream>
#include <iostream>

#include "Session.h"
#include "driver/Players.h"
#include "driver/Survey.h"
#include "engine/core/Time.h"
#include "engine/services/Preferences.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/toolkit/PrefKeys.h"
#include "ui/toolkit/Screen.h"

using namespace Engine;

namespace Scenarios {
namespace {

using Clock = std::chrono::steady_clock;

/// The first node of this level has five enemies of level 29; a team of level 30 fights them for a while.
constexpr uint16_t FightMap = 2;
constexpr uint16_t FightPart = 3;
constexpr uint16_t FightLevel = 3;
constexpr uint16_t FightNode = 1;
constexpr Veteran FightTeam{.swords = 12, .teamSize = 5, .swordLevel = 30, .map = 5, .part = 5, .mapLevel = 4};
constexpr Veteran Collector{.swords = 60, .teamSize = 5, .swordLevel = 30, .map = 5, .part = 5, .mapLevel = 4};
constexpr double LongestFightSeconds = 200;
constexpr double SettleSeconds = 3;
constexpr double LookSeconds = 1.5;

constexpr Vec2 InList{900, 540};
constexpr int DragFrames = 20;
constexpr int ScrollRounds = 4;
// Pointer positions have y growing downwards, so a drag by this moves the pointer up the screen,
// from 540 to 140.
constexpr Vec2 DownOnePage{0, -400};
constexpr float WheelNotches = 3;
constexpr int FramesBetween = 30;
constexpr Vec2 ThumbTravel{0, 750};
/// The entries of the book whose pages bring a portrait that no earlier page showed.
constexpr int BookEntries = 8;
constexpr uint32_t FirstBookEntry = 10001;
constexpr double MinuteSeconds = 60;

struct Memory {
    double residentMiB = 0;
    double peakMiB = 0;
};

Memory ReadMemory() {
    constexpr double KiBPerMiB = 1024;
    std::ifstream status("/proc/self/status");
    Memory memory;
    std::string key;
    double kib = 0;
    // Read word by word, so a label and its number are two reads, and the unit after the number
    // passes as one more key. A label that never comes leaves its figure at 0.
    while (status >> key) {
        if (key == "VmRSS:" && status >> kib) {
            memory.residentMiB = kib / KiBPerMiB;
        } else if (key == "VmHWM:" && status >> kib) {
            memory.peakMiB = kib / KiBPerMiB;
        }
    }
    return memory;
}

/// User and system time of all the process's threads.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Print(std::string_view what, const FrameTimes& times) {
    std::cout << what << ": " << times.Summary() << std::endl;
}

void PrintPainting(const Session::Painting& painting) {
    constexpr double Million = 1e6;
    // Keeps both divisions from a zero when nothing was drawn. 6 million pixels painted in two
    // frames, with 2 million changed, print as 3.00 million a frame and 3.0 for each one changed.
    if (painting.frames > 0 && painting.changedPixels > 0) {
        std::cout << fmt::format("  painted {:.2f} million pixels a drawn frame, {:.1f} for each one changed",
                                 painting.paintedPixels / painting.frames / Million,
                                 painting.paintedPixels / painting.changedPixels)
                  << std::endl;
    }
}

// Also true where there is no main UI, so a wait on it ends at once there.
bool SwitchEnded() {
    return !MainUI() || !MainUI()->At("FadeMask")->ActiveSelf();
}

void EnterMainPage(Session& session) {
    Players::EnterMainPage(session.Drive());
    session.Seconds(SettleSeconds);
}

/// From the level's map to the first frame of the fight.
void OpenFight(Session& session) {
    Preferences::SetInt(PrefKeys::MapIndex, FightMap);
    Preferences::SetInt(PrefKeys::MapPartIndex, FightPart);
    Preferences::SetInt(PrefKeys::MapLevelIndex, FightLevel);
    // Each fight starts from the same values, whatever an earlier one in the session left under
    // these keys.
    for (const char* key : PrefKeys::CardHp) {
        Preferences::SetInt(key, -1);
    }
    session.Drive().LoadScene("Battle");
    session.RunUntil([] { return Session::IsShown("Content/MapPoints"); }, "the level's map");
    session.Frames();
    // The map is hidden and the node chosen without a tap. The node is set before the switch, so
    // that it is in place when the fight is brought up.
    Survey::Find("Content/MapPoints")->SetActive(false);
    session.Seconds(0.5);
    Preferences::SetInt(PrefKeys::MapNodeIndex, FightNode);
    BattleUIManager::Current()->SwitchPrefabTo("Battle");
    session.RunUntil([] { return Session::IsShown("Content/Battle"); }, "the fight");
}

// Looks for the result before each frame and gives up silently at the limit of game time, so
// callers cannot tell the two endings apart. Turns are counted rather than frames run, because
// Frames does nothing once a quit is requested and FrameCount would stand still.
void FightToResult(Session& session) {
    const auto limit = static_cast<int>(Time::FramesFor(LongestFightSeconds));
    for (int frame = 0; frame < limit && !Session::IsShown("Content/Result"); ++frame) {
        session.Frames();
    }
}

void OpenPicker(Session& session) {
    std::vector<Guid> swords;
    for (const auto& record : Game::Store().GetEnumerable<CARD_DATA>()) {
        swords.push_back(record->Uuid);
    }
    PickRequest request{.Filters = {{"全部", swords}}};
    ItemView::Instance()->Show(ItemView::ShowType::Sword, std::move(request), true);
    session.Seconds(1);
}

// Four rounds down, a long drag of the thumb, then four rounds the other way with each round's
// steps reversed. The pauses between steps are recorded too, with whatever the list still does
// after a release.
void ScrollPicker(Session& session) {
    for (int round = 0; round < ScrollRounds; ++round) {
        session.Drag(InList, InList + DownOnePage, DragFrames);
        session.Frames(FramesBetween);
        session.Wheel(InList, -WheelNotches);
        session.Frames(FramesBetween);
    }
    // The thumb is no control of its own: a drag that starts on it moves it.
    const Vec2 thumb = Survey::Find("ItemView/List/Track/Thumb")->WorldPosition() * Vec2{1, -1} + CanvasSize / 2;
    // The world position counts from the canvas's centre with y upwards, hence the flipped sign
    // and the added half canvas: a thumb 300 above the centre gets a y of half the height less
    // 300.
    session.Drag(thumb, thumb + ThumbTravel, DragFrames);
    session.Frames(FramesBetween);
    for (int round = 0; round < ScrollRounds; ++round) {
        session.Wheel(InList, WheelNotches);
        session.Frames(FramesBetween);
        session.Drag(InList, InList - DownOnePage, DragFrames);
        session.Frames(FramesBetween);
    }
}

void ClosePicker(Session& session) {
    session.Tap("ItemView/Close");
    session.Seconds(1);
}

void GoBack(Session& session) {
    if (Survey::Controls("MainUI/BackButton").empty()) {
        EnterMainPage(session);
        return;
    }
    session.Tap("MainUI/BackButton");
    session.RunUntil(SwitchEnded, "the end of the switch");
    session.Seconds(1);
}

/// Taps the control and looks for a while at what it opens.
void Open(Session& session, const std::string& path, FrameTimes& all, FrameTimes& clear) {
    // Recording covers the tap, the switch and the look. It stops before the caller goes back, so
    // leaving a screen is not counted.
    session.Record(&all, &clear);
    session.Tap(path);
    session.RunUntil(SwitchEnded, "the end of the switch");
    session.Seconds(LookSeconds);
    session.Record(nullptr);
}

// The visit whose worst frame outside fades was the longest. `milliseconds` is that same visit's
// longest frame with fades, which another visit may have exceeded.
struct Longest {
    std::string what;
    double milliseconds = 0;
    double outsideFades = 0;
};

void Note(Longest& longest, const std::string& what, const FrameTimes& all, const FrameTimes& clear) {
    std::cout << "  " << what << ": longest " << fmt::format("{:.1f}", all.Longest()) << " ms, outside fades "
              << fmt::format("{:.1f}", clear.Longest()) << " ms" << std::endl;
    // A visit with 40 ms outside fades and 90 in all replaces one with 30 and 200. On a tie the
    // earlier visit stays.
    if (clear.Longest() > longest.outsideFades) {
        longest = {what, all.Longest(), clear.Longest()};
    }
}

std::vector<std::string> MainPageButtons() {
    constexpr std::string_view Row = "LB_Buttons/";
    std::vector<std::string> paths;
    for (const Survey::Control& control : Survey::Controls()) {
        // Cuts off what comes before the row: "A/LB_Buttons/B" becomes "LB_Buttons/B". The paths
        // are copied into strings, so the list outlives the controls when the page is left.
        if (const size_t at = control.path.find(Row); at != std::string::npos) {
            paths.push_back(control.path.substr(at));
        }
    }
    return paths;
}

// With `print` off the same visits are made, but nothing is noted and the result stays empty; Hour
// needs only the visits.
Longest VisitScreens(Session& session, bool print) {
    Longest longest;
    for (const std::string& path : MainPageButtons()) {
        FrameTimes all;
        FrameTimes clear;
        Open(session, path, all, clear);
        if (print) {
            Note(longest, path, all, clear);
        }
        GoBack(session);
    }
    return longest;
}

Longest VisitBook(Session& session, bool print, uint32_t firstEntry) {
    Longest longest;
    session.Tap("LB_Buttons/Illustration");
    session.RunUntil(SwitchEnded, "the end of the switch");
    session.Seconds(1);
    for (int entry = 0; entry < BookEntries; ++entry) {
        const std::string path = fmt::format("Entries/{}", firstEntry + entry);
        // Without this check Tap would wait for an entry that is not there, and throw when its
        // patience ran out.
        if (Survey::Controls(path).empty()) {
            continue;
        }
        FrameTimes all;
        FrameTimes clear;
        Open(session, path, all, clear);
        if (print) {
            Note(longest, "portrait " + path, all, clear);
        }
        GoBack(session);
    }
    // The GoBack in the loop leaves a portrait; this one leaves the book.
    GoBack(session);
    return longest;
}

}  // namespace

void Fight(const std::string& frameLog) {
    Session session;
    Players::CreateVeteran(FightTeam);
    OpenFight(session);
    FrameTimes times;
    std::ofstream log;
    if (!frameLog.empty()) {
        log.open(frameLog);
        session.LogFrames(&log);
    }
    session.Record(&times);
    const int64_t start = session.FrameCount();
    FightToResult(session);
    // Copied, not held by reference, because the Record call below sets the session's own figures
    // back to zero.
    const Session::Painting painting = session.Painted();
    session.Record(nullptr);
    // The log was made after the session and is destroyed before it, so the session gives up its
    // pointer here.
    session.LogFrames(nullptr);
    std::cout << fmt::format("fight of {:.1f} s",
                             static_cast<double>(session.FrameCount() - start) / Time::FramesPerSecond)
              << std::endl;
    Print("five against five", times);
    PrintPainting(painting);
}

void MainPage(double seconds) {
    Session session;
    Players::CreateVeteran(Collector);
    EnterMainPage(session);
    FrameTimes times;
    session.Record(&times);
    const double cpuBefore = CpuSeconds();
    const Clock::time_point start = Clock::now();
    session.Seconds(seconds);
    // Processor time of all threads over real time: 3 s of work in 15 s is 0.200 cores.
    const double cores = (CpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - start).count();
    session.Record(nullptr);
    Print("the main page", times);
    std::cout << fmt::format("  {:.3f} cores; peak memory {:.1f} MiB", cores, ReadMemory().peakMiB) << std::endl;
}

void Scroll() {
    Session session;
    Players::CreateVeteran(Collector);
    EnterMainPage(session);
    OpenPicker(session);
    FrameTimes times;
    session.Record(&times);
    ScrollPicker(session);
    const Session::Painting painting = session.Painted();
    session.Record(nullptr);
    Print("scrolling sixty swords", times);
    PrintPainting(painting);
}

void Screens() {
    Session session;
    Players::CreateVeteran(FightTeam);
    EnterMainPage(session);
    std::cout << "opening the screens of the main page:" << std::endl;
    const Longest screens = VisitScreens(session, true);
    std::cout << "showing new portraits:" << std::endl;
    const Longest portraits = VisitBook(session, true, FirstBookEntry);
    for (const Longest& longest : {screens, portraits}) {
        std::cout << fmt::format("longest outside fades: {:.1f} ms ({}; {:.1f} ms with fades)", longest.outsideFades,
                                 longest.what, longest.milliseconds)
                  << std::endl;
    }
}

void Hour(double gameSeconds, int drawEvery) {
    Session session({.realTime = false, .drawEvery = drawEvery});
    Players::CreateVeteran(Collector);
    EnterMainPage(session);
    const auto end = static_cast<int64_t>(Time::FramesFor(gameSeconds));
    const auto minute = static_cast<int64_t>(Time::FramesFor(MinuteSeconds));
    const Clock::time_point start = Clock::now();
    int64_t nextSample = 0;
    auto sample = [&] {
        if (session.FrameCount() < nextSample) {
            return;
        }
        // The first frame of the next full minute. With 3600 frames a minute, a sample at frame
        // 7500 prints minute 2 and sets 10800. Samples come only between visits, so a long visit
        // can skip a minute's line.
        nextSample = (session.FrameCount() / minute + 1) * minute;
        const Memory memory = ReadMemory();
        std::cout << fmt::format("minute {}: resident {:.1f} MiB, peak {:.1f} MiB, {:.0f} s of real time",
                                 session.FrameCount() / minute, memory.residentMiB, memory.peakMiB,
                                 std::chrono::duration<double>(Clock::now() - start).count())
                  << std::endl;
    };
    // The end is checked only between rounds, so the last round is finished and the session can
    // run past `gameSeconds`.
    for (uint32_t round = 0; session.FrameCount() < end; ++round) {
        sample();
        VisitScreens(session, false);
        sample();
        // Rounds start at entries 10001, 10009, 10017, 10025 and 10033, then at 10001 again, so
        // portraits keep changing from one round to the next.
        VisitBook(session, false, FirstBookEntry + (round * BookEntries) % 40);
        sample();
        OpenPicker(session);
        ScrollPicker(session);
        ClosePicker(session);
        sample();
        OpenFight(session);
        FightToResult(session);
        session.Seconds(SettleSeconds);
        EnterMainPage(session);
    }
    // Makes the closing sample print even if the current minute already has its line.
    nextSample = 0;
    sample();
}

void DriverSpeed(double gameSeconds) {
    Session session({.realTime = false, .drawEvery = 0});
    Players::CreateVeteran(FightTeam);
    EnterMainPage(session);
    const auto frames = static_cast<int>(Time::FramesFor(gameSeconds));
    Clock::time_point start = Clock::now();
    session.Frames(frames);
    const double mainPage = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << fmt::format("driver on the main page: {:.0f} × real time ({} frames in {:.2f} s)",
                             gameSeconds / mainPage, frames, mainPage)
              << std::endl;

    OpenFight(session);
    // Started afresh, so that loading the level and its map is left out of the fight's speed.
    start = Clock::now();
    const int64_t first = session.FrameCount();
    FightToResult(session);
    const double fightFrames = static_cast<double>(session.FrameCount() - first);
    const double fight = std::chrono::duration<double>(Clock::now() - start).count();
    // 7200 frames are 120 s of play at 60 a second; run in 4 s, they print as 30 × real time.
    std::cout << fmt::format("driver in a fight: {:.0f} × real time ({:.0f} frames in {:.2f} s)",
                             fightFrames / Time::FramesPerSecond / fight, fightFrames, fight)
              << std::endl;
}

}  // namespace Scenarios
