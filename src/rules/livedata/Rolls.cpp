// The part of LiveDataServer that draws at random: drops, gem attributes and forgings.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/services/Random.h"
#include "rules/livedata/LiveDataServer.h"
#include "rules/records/Saturate.h"

namespace {

constexpr std::array<uint32_t, 6> FirstDropSwords = {10015, 10026, 10017, 10041, 10036, 10025};
/// A resource this far from a formula's rules the formula out.
constexpr double ClosenessSpan = 1000;
constexpr double PerMille = 1000;
constexpr double SevenDecimals = 1e7;

// All rolls here share one named stream, so an added or dropped draw shifts the results of those
// after it.
Engine::Random& Rand() {
    return Engine::Random::Stream("rules");
}

/// In [0, bound), for a bound above 0.
int64_t DrawBelow(int64_t bound) {
    // For a large bound the product can round up to the bound itself; the minimum keeps the result
    // below it.
    return std::min(Saturate<int64_t>(Rand().Unit() * static_cast<double>(bound)), bound - 1);
}

/// A place among `weights`, each as likely as its weight; none unless some weight is above 0.
std::optional<size_t> DrawByWeight(const std::vector<double>& weights) {
    // Walks the weights until the drawn amount is used up. Weights 2, 0, 3 with a draw of 0.5
    // start at 2.5, fall to 0.5 at place 0, skip place 1 and go below 0 at place 2, which is the
    // result. If rounding leaves a remainder at the end, the last place with a positive weight
    // stands.
    double left = std::accumulate(weights.begin(), weights.end(), 0.0) * Rand().Unit();
    std::optional<size_t> drawn;
    for (size_t place = 0; place < weights.size() && left >= 0; ++place) {
        if (weights[place] > 0) {
            drawn = place;
            left -= weights[place];
        }
    }
    return drawn;
}

// Without a range, that is with a maximum of 0 or a minimum not below the maximum, the result is
// the maximum, even if it equals the origin. The 64-bit parameters keep the width of the range
// from overflowing.
int32_t RollAttribute(int64_t min, int64_t max, int64_t origin) {
    if (max == 0 || min >= max) {
        return static_cast<int32_t>(max);
    }
    const bool skipsOrigin = min <= origin && origin <= max;
    // An origin inside the range takes one value out of the draw, and results from it upwards move
    // up by one. For 5 to 8 with origin 6, the draw gives 5, 6 or 7, which become 5, 7 or 8,
    // equally likely. With origin 20 all four values can come.
    const int64_t value = min + DrawBelow(max - min + (skipsOrigin ? 0 : 1));
    return static_cast<int32_t>(skipsOrigin && value >= origin ? value + 1 : value);
}

double Closeness(const FORGE_FORMULA_CONFIG& formula, const AVATAR_RESOURCE& makeRes, const TuningValues& values) {
    double product = 1;
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        // Subtracted as doubles, since the unsigned amounts would wrap when the player puts in
        // more than the formula asks.
        const double distance = std::abs(static_cast<double>(formula.MakeRes[kind]) - makeRes[kind]);
        product *= std::pow(std::max(1 - distance / ClosenessSpan, 0.0), double{values.Forge_MatRatio});
    }
    // Rounding to a whole number can turn a very small closeness into 0, which also takes the
    // formula out of the draw.
    return std::nearbyint(product * values.Forge_MatWeight);
}

/// Each formula's share of the draw, in table order; 0 where the arithmetic gives no positive number.
std::vector<double> ForgeShares(const AVATAR_RESOURCE& makeRes, bool withAuxMat) {
    const auto& formulas = ContentManager::Instance().GetForgeFoumulaConfig();
    const TuningValues& values = ContentManager::Instance().valueConfig;
    std::vector<double> shares;
    for (const FORGE_FORMULA_CONFIG* formula : formulas) {
        shares.push_back(Closeness(*formula, makeRes, values));
    }
    const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    const double exWeight = withAuxMat ? values.Forge_ExWeight : 0;
    for (size_t place = 0; place < shares.size(); ++place) {
        const FORGE_FORMULA_CONFIG& formula = *formulas[place];
        // The auxiliary material adds to the formula's own weight. With an exWeight of 500, a
        // WeightEx of 200, a ratio of 2 and a Weight of 10, this is 500 * 200 / 1000 / 2 + 10 =
        // 60.
        const double weight = exWeight * formula.WeightEx / PerMille / values.Forge_ExWeightRatio + formula.Weight;
        const double share = std::nearbyint(shares[place] / sum * weight * SevenDecimals) / SevenDecimals;
        // If no formula is close, the sum is 0 and the division gives no finite number. Such
        // shares become 0 here, so that Forge ends with null.
        shares[place] = std::isfinite(share) && share > 0 ? share : 0;
    }
    return shares;
}

}  // namespace

RewardList LiveDataServer::GetDropItems(uint32_t dropTable1, uint32_t dropTable2) {
    std::vector<const DROPTABLE_ITEM_CONFIG*> rows;
    std::vector<double> weights;
    for (const uint32_t group : {dropTable1, dropTable2}) {
        // Rows of both groups compete in one draw, so a group with more total weight wins more
        // often; the same group given twice doubles its rows without changing the odds.
        for (const DROPTABLE_ITEM_CONFIG* row : ContentManager::Instance().GetDropTableItemConfig(group)) {
            rows.push_back(row);
            weights.push_back(row->Weight);
        }
    }
    const auto drawn = DrawByWeight(weights);
    // A row with item id 0 is a blank: its weight counts in the draw, but it yields nothing.
    if (!drawn || rows[*drawn]->ItemId == 0) {
        return {};
    }
    return {{rows[*drawn]->ItemId, rows[*drawn]->Count}};
}

RewardList::value_type LiveDataServer::GetFirstDropItem() {
    return {FirstDropSwords[DrawBelow(FirstDropSwords.size())], 1};
}

FIGHT_ATTRIBUTES LiveDataServer::GetGemAttr(const FIGHT_ATTRIBUTES& min, const FIGHT_ATTRIBUTES& max,
                                            const FIGHT_ATTRIBUTES& origin) {
    FIGHT_ATTRIBUTES rolled;
    for (const auto field : FightAttributeFields) {
        rolled.*field = RollAttribute(min.*field, max.*field, origin.*field);
    }
    return rolled;
}

const FORGE_FORMULA_CONFIG* LiveDataServer::Forge(const AVATAR_RESOURCE& makeRes, bool withAuxMat) {
    const ContentManager& content = ContentManager::Instance();
    const auto& formulas = content.GetForgeFoumulaConfig();
    // Widened to 64 bits so that the sum cannot wrap; the division drops the fraction, so 10, 10,
    // 10 and 13 average 10.
    const uint64_t average = (uint64_t{makeRes.R1} + makeRes.R2 + makeRes.R3 + makeRes.R4) / AVATAR_RESOURCE::Kinds;

    std::vector<double> shares = ForgeShares(makeRes, withAuxMat);
    // Enough material on average rules out one-star swords. The other shares need no rescaling,
    // because DrawByWeight sums what is left.
    if (average >= content.valueConfig.Forge_NoneOneStar) {
        for (size_t place = 0; place < shares.size(); ++place) {
            const CARD_CONFIG* sword = content.GetCardConfig(formulas[place]->ItemID);
            if (sword && sword->ItemRarity == ITEM_RARITY::OneStar) {
                shares[place] = 0;
            }
        }
    }

    const auto drawn = DrawByWeight(shares);
    if (!drawn) {
        return nullptr;
    }
    // Called only for its check: a formula whose sword is not in the table must fail here and not
    // reach the caller.
    content.RequireCardConfig(formulas[*drawn]->ItemID);
    return formulas[*drawn];
}
