/*
 * Plays the game with random input until the actions run out or something goes wrong. Each turn
 * looks at the scene, usually waits for a control, checks that the monkey is not stuck, acts, and
 * lets some frames pass. LookAround refreshes the list of controls on which the choices of that
 * turn rest, and throws if a fault has been logged. Trouble leaves Play as an exception, with the
 * journal showing the actions that led to it.
 */
#include "monkey/Monkey.h"

#include <fmt/format.h>

#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/widgets/InputField.h"
#include "framework/core/Error.h"
#include "framework/core/Utils.h"

using namespace Engine;

namespace {

/// Longer than any walk or show outside a fight.
constexpr int DeadScreenSeconds = 90;
/// A fight offers nothing to press unless its node has been won before. It plays at most twenty attacks of at most
/// 8.2 seconds each, after an opening of a few seconds, and then waits for the server's grade.
constexpr int FightSeconds = 240;
/// The login road stops for good after some failures of the network; there the player starts the game again.
constexpr int LoginDeadEndSeconds = 20;
// Looking is done only this often during a wait, so a limit may be overrun by a few frames.
constexpr int FramesBetweenLooks = 20;
/// After so many actions astray the monkey heads for the main page; after so many it is trapped.
constexpr int HomesickActions = 150;
constexpr int TrappedActions = 900;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

std::string Describe(Vec2 place) {
    return fmt::format("{:.0f} {:.0f}", place.x, place.y);
}

// The first line of the text, up to 16 characters. The cut is made on decoded characters, so it
// cannot split a UTF-8 sequence.
std::string Abridged(const std::string& text) {
    constexpr size_t Letters = 16;
    const std::u32string letters = Utf8::Decode(text.substr(0, text.find('\n')));
    return Utf8::Encode(letters.substr(0, Letters));
}

/// Quoted with escapes. The copy of fmt that the logging library carries asserts on malformed UTF-8 in a debug
/// format, so such a text is shown byte by byte.
std::string Quoted(std::string_view text) {
    // Malformed text does not survive decoding and encoding unchanged, which is how it is told
    // apart.
    if (Utf8::Encode(Utf8::Decode(text)) == text) {
        return fmt::format("{:?}", text);
    }
    std::string quoted = "\"";
    for (const unsigned char byte : text) {
        quoted += fmt::format("\\x{:02x}", byte);
    }
    return quoted + '"';
}

}  // namespace

void Monkey::Play(int actions) {
    for (actionNumber = 1; actionNumber <= actions; ++actionNumber) {
        LookAround();
        // Now and then the monkey does not wait for a fade or an animation.
        if (IsHomesick() || dice.Chance(0.7)) {
            WaitForSomethingToPress();
        }
        CheckForTrap();
        Act();
        Rest();
    }
    // Catches the faults of the last action, which no further turn would report.
    LookAround();
}

void Monkey::LookAround() {
    // Comes before a relaunch, so that a fault is reported against the action that caused it.
    CheckForFaults();
    if (World::QuitRequested()) {
        Relaunch();
    }
    coverage.Look();
    // Must follow the relaunch, after which the earlier controls no longer apply.
    controls = Survey::Controls();
}

void Monkey::WaitForSomethingToPress() {
    int idleFrames = 0;
    int fightFrames = 0;
    while (controls.empty()) {
        // Both kinds of waiting count towards this total, while each has a limit of its own below.
        const int seconds = (idleFrames + fightFrames) / Time::FramesPerSecond;
        if (idleFrames >= DeadScreenSeconds * Time::FramesPerSecond ||
            fightFrames >= FightSeconds * Time::FramesPerSecond) {
            throw Zarn::Error("there has been nothing to press for {} seconds", seconds);
        }
        if (seconds >= LoginDeadEndSeconds && game.IsOnline() && Scenes::Current() == Game::FirstScene) {
            Relaunch();
            // The relaunched game gets the full time again.
            idleFrames = fightFrames = 0;
        }
        (IsWatchingFight() ? fightFrames : idleFrames) += FramesBetweenLooks;
        game.Frames(FramesBetweenLooks);
        LookAround();
    }
}

bool Monkey::IsWatchingFight() {
    const Ref<Object> fight = Survey::Find("BattleUI/Content/Battle");
    return fight && fight->ActiveInScene();
}

void Monkey::CheckForTrap() {
    const auto offers = [this](std::string_view path) {
        return std::ranges::any_of(controls, [path](const auto& each) { return each.path.ends_with(path); });
    };
    const bool atHome = offers("/Main/FightButton") && offers("/Main/Forge");
    // Notice stands first so that it records the controls even on the main page. With nothing to
    // press the action counts as astray. The monkey is homesick from 151 on and trapped at 901.
    actionsAstray = curiosity.Notice(controls) || atHome ? 0 : actionsAstray + 1;
    if (actionsAstray > TrappedActions) {
        std::string paths;
        for (const Survey::Control& control : controls) {
            paths += "\n    " + control.path;
        }
        throw Zarn::Error("{} actions have not led back to the main page; within reach is{}", TrappedActions, paths);
    }
}

void Monkey::CheckForFaults() {
    // Taking the faults also clears them; only the first is reported.
    if (const auto faults = Log::TakeFaults(); !faults.empty()) {
        throw Zarn::Error("{}", faults.front());
    }
}

bool Monkey::IsHomesick() const {
    return actionsAstray > HomesickActions;
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*action)();
        double weight;
    };
    // A weight of zero keeps the two habits that choose a control from being drawn while there is
    // none, since Choose needs a list that is not empty.
    const double pressing = controls.empty() ? 0 : 1;
    // A restart would let it out of a trap.
    const double restarting = IsHomesick() ? 0 : 1;
    // The weights are relative. With controls on show, no focused field and no homesickness they
    // add up to 97.25, so about 70% of the actions tap a control. A focused field raises typing to
    // about half of all actions.
    const Habit habits[] = {
        {&Monkey::TapControl, 68 * pressing},
        {&Monkey::TapTwice, 7 * pressing},
        {&Monkey::TapAnywhere, 8},
        {&Monkey::Drag, 7},
        {&Monkey::TurnWheel, 3},
        {&Monkey::Type, Input::Focused() ? 100 : 0.5},
        {&Monkey::Pause, 2},
        {&Monkey::JumpClock, 1.5},
        {&Monkey::Relaunch, 0.25 * restarting},
    };
    std::vector<double> weights;
    for (const Habit& habit : habits) {
        weights.push_back(habit.weight);
    }
    (this->*habits[dice.Weighted(weights)].action)();
}

void Monkey::Rest() {
    // The upper bound is excluded: a draw of 1 means no frames at all, and a draw of 60 means up
    // to 59.
    game.Frames(dice.Range(0, dice.OneOf({1, 4, 12, 30, 60})));
}

// Each action calls this before it touches the game, so the last action in the journal is the one
// during which a failure arose.
void Monkey::Note(const std::string& action) const {
    fmt::print("{:>6} {}\n", actionNumber, action);
}

void Monkey::TapControl() {
    const Survey::Control& control = ChooseControl();
    Note(fmt::format("tap {} {}", control.path, Abridged(control.text)));
    game.Tap(control.position);
}

void Monkey::TapTwice() {
    const Survey::Control& first = ChooseControl();
    // Half of the time this is a deliberate double tap; otherwise the second choice may still fall
    // on the same control.
    const Survey::Control& second = dice.Chance(0.5) ? first : ChooseControl();
    Note(fmt::format("tap {} and in the same frame {}", first.path, second.path));
    // Press and release are sent directly, with no frame in between, so the tap that follows meets
    // a game that has not yet moved on.
    Input::Press(Survey::ToCanvas(first.position));
    Input::Release(Survey::ToCanvas(first.position));
    game.Tap(second.position);
}

void Monkey::TapAnywhere() {
    const Vec2 place = AnyPlace();
    // Looked up before the tap, which may remove the object or cover it.
    const Ref<Object> target = Input::ClickTarget(Survey::ToCanvas(place));
    Note(fmt::format("tap {} {}", Describe(place), target ? target->Path() : ""));
    game.Tap(place);
}

void Monkey::Drag() {
    const Vec2 from = LikelyPlace();
    const Vec2 anywhere = AnyPlace();
    // Ends anywhere, at a likely place, or straight across or straight up or down from the start,
    // as scrolling a list needs.
    const Vec2 to = dice.OneOf({anywhere, LikelyPlace(), Vec2{anywhere.x, from.y}, Vec2{from.x, anywhere.y}});
    Note(fmt::format("drag {} {}", Describe(from), Describe(to)));
    game.Drag(from, to);
}

void Monkey::TurnWheel() {
    const Vec2 place = LikelyPlace();
    const float notches = dice.OneOf({-30.f, -3.f, -1.f, 0.3f, 1.f, 3.f, 30.f});
    Note(fmt::format("wheel {} {}", Describe(place), notches));
    game.Wheel(place, notches);
}

void Monkey::Type() {
    if (dice.Chance(0.4)) {
        // Entries that appear twice are twice as likely.
        const Key key = dice.OneOf({Key::Backspace, Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home,
                                    Key::End, Key::Enter, Key::Enter, Key::Escape});
        const int times = dice.OneOf({1, 1, 20});
        Note(fmt::format("key {} x{}", static_cast<int>(key), times));
        for (int i = 0; i < times; ++i) {
            Input::PressKey(key);
        }
        return;
    }
    const char* text =
        dice.OneOf({"欧冶子", "欧冶子", "剑", "a", "7", " ", "GIFT2024", "{0}{}%s", "<color=red><b>", "\"\\;&=\n\t",
                    "𠮷😀", "\xE5\x89", "一二三四五六七八九十一二三四五六七八九十一二三四五"});
    const bool unfinished = dice.Chance(0.15);
    Note(fmt::format("{} {}", unfinished ? "compose" : "type", Quoted(text)));
    unfinished ? Input::Compose(text) : Input::TypeText(text);
}

void Monkey::Pause() {
    const float seconds = dice.Range(0.f, dice.OneOf({2.f, 2.f, 6.f, 30.f}));
    const bool inBackground = dice.Chance(0.3);
    Note(fmt::format("pause {:.1f} s{}", seconds, inBackground ? " after a while in the background" : ""));
    if (inBackground) {
        // No frame passes between the two calls; the time is spent afterwards.
        World::SetPaused(true);
        World::SetPaused(false);
    }
    game.Seconds(seconds);
}

void Monkey::JumpClock() {
    const int span = dice.OneOf({Minute, 20 * Minute, 3 * Hour, 12 * Hour, 2 * Day, 40 * Day});
    // At least one second and less than the span, and backwards one time in four.
    const int64_t jump = int64_t{dice.Range(1, span)} * (dice.Chance(0.25) ? -1 : 1);
    Note(fmt::format("clock {:+} s", jump));
    game.SetClock(Zarn::Utils::CurrentTimestamp() + jump);
}

void Monkey::Relaunch() {
    Note("restart");
    game.Relaunch();
}

Vec2 Monkey::AnyPlace() {
    return {dice.Range(0.f, CanvasSize.x), dice.Range(0.f, CanvasSize.y)};
}

Vec2 Monkey::LikelyPlace() {
    // An empty list must be ruled out first, as there would be no index to draw.
    if (controls.empty() || dice.Chance(0.5)) {
        return AnyPlace();
    }
    return controls[dice.Range(0, static_cast<int>(controls.size()))].position;
}
