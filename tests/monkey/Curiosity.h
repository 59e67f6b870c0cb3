#pragma once

#include <map>

#include "driver/Survey.h"
#include "monkey/Dice.h"

/// Chooses what to press. It likes what it has seldom pressed, and takes all the rows of a list as one thing, so that
/// the monkey gets deep into every screen.
class Curiosity {
public:
    /// Whether any of the controls is of a kind never seen before.
    bool Notice(const std::vector<Survey::Control>& controls);
    /// `homesick` prefers the controls that close and go back, which are otherwise avoided.
    const Survey::Control& Choose(const std::vector<Survey::Control>& controls, bool homesick, Dice& dice);

private:
    std::map<std::string, int> pressesByKind;
};
