#pragma once

#include "monkey/Coverage.h"
#include "monkey/Curiosity.h"
#include "monkey/Playground.h"

/// Plays one game at random, and writes what it does to standard output: its journal.
class Monkey {
public:
    Monkey(Playground& game, uint64_t seed) : game(game), dice(~seed) {}

    /// Takes that many actions. Throws at the first fault, dead screen or trap.
    void Play(int actions);

private:
    void LookAround();
    void WaitForSomethingToPress();
    void CheckForTrap();
    void CheckForFaults();
    void Act();
    void Rest();
    bool IsHomesick() const;
    static bool IsWatchingFight();
    void Note(const std::string& action) const;

    void TapControl();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void Type();
    void Pause();
    void JumpClock();
    void Relaunch();

    const Survey::Control& ChooseControl() { return curiosity.Choose(controls, IsHomesick(), dice); }
    Engine::Vec2 AnyPlace();
    /// On a control, if there is one, half of the time.
    Engine::Vec2 LikelyPlace();

    Playground& game;
    Dice dice;
    Curiosity curiosity;
    Coverage coverage;
    /// What could be pressed at the last look.
    std::vector<Survey::Control> controls;
    int actionNumber = 0;
    /// Actions since the monkey last stood on the free main page or saw a new kind of control.
    int actionsAstray = 0;
};
