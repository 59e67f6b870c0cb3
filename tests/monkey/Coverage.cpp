/*
 * Measures how much of the game the monkey gets to see. AllGoals lists every scene, screen and
 * server operation as a kind followed by a name; Coverage strikes each off when first met and
 * prints a line for it. CoverageReport reads those lines back from the journals and sets the
 * counts against the same list, so the mark and the kinds are a format that both sides share.
 */
#include "monkey/Coverage.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <sstream>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "rules/api/ITesskGameNetworkServerApi.h"

namespace {

constexpr std::string_view ReachedMark = "reached ";
constexpr std::string_view CallMark = "Calling ";
const std::string Scene = "scene ";
const std::string Screen = "screen ";
const std::string Operation = "operation ";

/// A screen is a template of "Prefab/UI", whose object bears its name.
std::set<std::string> AllGoals() {
    using namespace boost::describe;
    std::set<std::string> goals;
    for (const auto& [kind, folder] : {std::pair{Scene, "Scenes"}, {Screen, "Prefab/UI"}}) {
        for (const std::string& path : Engine::Assets::List(folder, ".xml")) {
            goals.insert(kind + path.substr(path.rfind('/') + 1));
        }
    }
    // These templates do not count as screens, and would otherwise be listed as missed.
    for (const char* noScreen : {"ButtonAudio", "ServerItem", "Spriter"}) {
        goals.erase(Screen + noScreen);
    }
    // Takes the names from the description of the interface, so an operation must be described
    // there to become a goal. Overloads share one goal.
    boost::mp11::mp_for_each<describe_members<ITesskGameNetworkServerApi, mod_public | mod_function>>(
        [&](auto method) { goals.insert(Operation + method.name); });
    return goals;
}

}  // namespace

Coverage::Coverage() : unreached(AllGoals()) {}

void Coverage::Look() {
    Reach(Scene + Engine::Scenes::Current());
    LookBelow(*Engine::World::Root());
    // Takes the captured text and leaves it empty, so that each line is read at one look only.
    std::istringstream lines(std::exchange(log.text, {}));
    for (std::string line; getline(lines, line);) {
        if (line.starts_with(CallMark)) {
            Reach(Operation + line.substr(CallMark.size()));
        }
    }
}

void Coverage::LookBelow(const Engine::Object& parent) {
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        // The button that opens a screen may have the same name.
        if (child->anchorMin != child->anchorMax) {
            Reach(Screen + child->name);
        }
        LookBelow(*child);
    }
}

void Coverage::Reach(const std::string& goal) {
    // Nothing is erased the second time, nor for a name that is not a goal, so callers may pass
    // any name.
    if (unreached.erase(goal) > 0) {
        fmt::print("{}{}\n", ReachedMark, goal);
    }
}

void CoverageReport::Read(const std::string& journalLine) {
    if (journalLine.starts_with(ReachedMark)) {
        // A run prints a goal once at most, so counting lines counts runs.
        ++runsByGoal[journalLine.substr(ReachedMark.size())];
    }
}

void CoverageReport::Print() const {
    const std::set<std::string> goals = AllGoals();
    for (const std::string& kind : {Scene, Screen, Operation}) {
        std::string reached;
        std::string missed;
        for (const std::string& goal : goals) {
            if (!goal.starts_with(kind)) {
                continue;
            }
            const std::string name = goal.substr(kind.size());
            if (const auto runs = runsByGoal.find(goal); runs != runsByGoal.end()) {
                reached += fmt::format(" {}({})", name, runs->second);
            } else {
                missed += " " + name;
            }
        }
        // The kind ends in a space, which gives lines such as "screen reached: Main(3)".
        fmt::print("{}reached:{}\n{}not reached:{}\n", kind, reached, kind, missed.empty() ? " none" : missed);
    }
}
