/*
 * Checks the named tuning values: each known name must have a row, no row may have an unknown
 * name, and the numbers must lie in the range their use needs. CheckTuning first goes through the
 * rows and then looks up single names for stricter limits.
 */
#include <cmath>

#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"
#include "rules/content/ValueConfig.h"

namespace Packer {
namespace {

constexpr std::string_view Table = "VALUE_CONFIG";
// Holds a list of items instead of a number, so CheckNumber is not applied to it.
const std::string GiveAway = "CreatPlayerGiveAway";

/// The per-unit rates and the two ratios of the forge; every other number is whole.
const std::set<std::string> Fractional = {"R1toMoney",    "R2toMoney", "R3toMoney",      "R4toMoney",
                                          "Second2Money", "Execution", "Forge_MatRatio", "Forge_ExWeightRatio"};

void CheckNumber(const Subject& subject, const std::string& name, double number) {
    // NaN fails this comparison too, so one test catches both a negative value and one that is not
    // a number.
    if (subject.Require(number >= 0, "Value", "must be a number, not negative")) {
        subject.Require(Fractional.contains(name) || number == std::floor(number), "Value", "must be whole");
    }
}

}  // namespace

void CheckTuning(const Tables& tables, Findings& findings) {
    const auto subject = [&](std::string_view name) { return Subject(findings, Table, name); };
    RequireDistinct(findings, Table, tables.values, &VALUE_CONFIG::Name, "Name");

    const std::vector<std::string> known = TuningValues::Names();
    std::set<std::string> unset(known.begin(), known.end());
    for (const auto& row : tables.values) {
        // Whatever is left after the loop is a known name without a row.
        unset.erase(row.Name);
        // An unknown name stops here and is never looked up as a number.
        if (subject(row.Name).Require(Contains(known, row.Name), "Name", "is no tuning value") &&
            row.Name != GiveAway) {
            CheckNumber(subject(row.Name), row.Name, tables.Tuning(row.Name));
        }
    }
    for (const std::string& name : unset) {
        subject(name).Fail("Name", "has no record");
    }

    // CheckNumber accepts 0, which these four must not be.
    for (const char* name : {"Second2Money", "Forge_MatWeight", "Forge_ExWeightRatio", "IntimacyAddCount"}) {
        subject(name).Require(tables.Tuning(name) > 0, "Value", "must be above 0");
    }
    // The daily resets restore these two amounts whatever the table says.
    for (const auto& [name, fixed] : {std::pair{"TeaPartyCount", 3}, std::pair{"AddExecu", 50}}) {
        subject(name).Require(tables.Tuning(name) == fixed, "Value", fmt::format("must be {}", fixed));
    }
}

}  // namespace Packer
