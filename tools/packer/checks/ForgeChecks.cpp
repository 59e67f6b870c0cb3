#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr std::string_view Table = "FORGE_FORMULA_CONFIG";

/// A box of inputs: each resource from `low` to `high`.
struct Inputs {
    AVATAR_RESOURCE low;
    AVATAR_RESOURCE high;

    AVATAR_RESOURCE FarthestFrom(const AVATAR_RESOURCE& point) const {
        AVATAR_RESOURCE corner;
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            corner[kind] = 2 * point[kind] > low[kind] + high[kind] ? low[kind] : high[kind];
        }
        return corner;
    }
};

/// Boxes that between them hold every input.
std::vector<Inputs> AllInputs() {
    constexpr uint32_t Width = 238;
    std::vector<Inputs> boxes(1);
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        std::vector<Inputs> split;
        for (Inputs box : boxes) {
            for (box.low[kind] = LeastForgeInput; box.low[kind] <= MostForgeInput; box.low[kind] += Width) {
                box.high[kind] = std::min(box.low[kind] + Width - 1, MostForgeInput);
                split.push_back(box);
            }
        }
        boxes = std::move(split);
    }
    return boxes;
}

/// Closeness falls with distance, so a formula that can be drawn at a box's farthest corner can be drawn all through
/// it. One-star swords do not count, because a rich input refuses them.
void CheckEveryInputYields(const Tables& tables, Findings& findings) {
    const double ratio = tables.Tuning("Forge_MatRatio");
    const double weight = tables.Tuning("Forge_MatWeight");
    for (const Inputs& box : AllInputs()) {
        const bool yields = std::ranges::any_of(tables.formulas, [&](const FORGE_FORMULA_CONFIG& formula) {
            const CARD_CONFIG* sword = tables.FindSword(formula.ItemID);
            return sword && sword->ItemRarity != ITEM_RARITY::OneStar && formula.Weight > 0 &&
                   ForgeCloseness(formula, box.FarthestFrom(formula.MakeRes), ratio, weight) >= 1;
        });
        if (!yields) {
            Subject(findings, Table)
                .Fail("MakeRes", fmt::format("has no formula near enough to inputs from {}/{}/{}/{} up", box.low.R1,
                                             box.low.R2, box.low.R3, box.low.R4));
            return;
        }
    }
}

}  // namespace

void CheckForge(const Tables& tables, Findings& findings) {
    for (const auto& formula : tables.formulas) {
        const Subject subject(findings, Table, std::to_string(formula.ItemID));
        RequireSword(tables, subject, "ItemID", formula.ItemID);
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            subject.Require(formula.MakeRes[kind] >= LeastForgeInput && formula.MakeRes[kind] <= MostForgeInput,
                            fmt::format("MakeRes.R{}", kind + 1), "must be 50 to 999");
        }
    }
    CheckEveryInputYields(tables, findings);
}

}  // namespace Packer
