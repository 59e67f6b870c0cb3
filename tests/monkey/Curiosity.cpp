/*
 * Picks the next control to press by weighted chance. Controls are grouped into kinds by their
 * paths without numbering; Notice records which kinds have been seen, and Choose weighs each
 * control by its name, by how often its kind was pressed and by how many of that kind are on show.
 */
#include "monkey/Curiosity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LeavingWeight = 0.25;
constexpr double HomesickLeavingWeight = 10;
/// Of a control that carries out what the presses before it have prepared.
constexpr double ConfirmingWeight = 3;

/// The path, with each name cut off at its first digit.
std::string KindOf(const Survey::Control& control) {
    std::string kind;
    bool cut = false;
    for (const char letter : control.path) {
        // A slash ends the cut, so only the rest of one name is lost: "List/Row12/Buy" becomes
        // "List/Row/Buy".
        cut = letter != '/' && (cut || (letter >= '0' && letter <= '9'));
        if (!cut) {
            kind += letter;
        }
    }
    return kind;
}

bool NameHas(const Survey::Control& control, std::initializer_list<std::string_view> words) {
    const std::string name = control.path.substr(control.path.rfind('/') + 1);
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

double Liking(const Survey::Control& control, bool homesick) {
    // Comes before the test for "Cancel" below, which would match too and raise the weight of this
    // button to 10 when homesick.
    if (control.path.ends_with("/Buttons/Cancel") || NameHas(control, {"Quit", "Exit"})) {
        return LeavingWeight * LeavingWeight;
    }
    if (NameHas(control, {"Back", "Close", "Cancel", "Return"})) {
        return homesick ? HomesickLeavingWeight : LeavingWeight;
    }
    return NameHas(control, {"Ok", "Confirm", "Retry"}) ? ConfirmingWeight : 1;
}

}  // namespace

bool Curiosity::Notice(const std::vector<Survey::Control>& controls) {
    const size_t known = pressesByKind.size();
    for (const Survey::Control& control : controls) {
        // Adds a new kind with no presses and leaves the count of a known one alone.
        pressesByKind.try_emplace(KindOf(control));
    }
    return pressesByKind.size() > known;
}

const Survey::Control& Curiosity::Choose(const std::vector<Survey::Control>& controls, bool homesick, Dice& dice) {
    std::map<std::string, int> shownByKind;
    for (const Survey::Control& control : controls) {
        ++shownByKind[KindOf(control)];
    }
    std::vector<double> weights;
    for (const Survey::Control& control : controls) {
        const std::string kind = KindOf(control);
        const double staleness = homesick ? 1 : std::sqrt(1.0 + pressesByKind[kind]);
        // Three presses halve the weight, and four rows of a kind halve it again: an ordinary row
        // then weighs 1 / 2 / 2 = 0.25.
        weights.push_back(Liking(control, homesick) / staleness / std::sqrt(shownByKind[kind]));
    }
    // The list must not be empty. The result refers into it, and is valid only as long as the
    // caller leaves the list unchanged.
    const Survey::Control& chosen = controls[dice.Weighted(weights)];
    ++pressesByKind[KindOf(chosen)];
    return chosen;
}
