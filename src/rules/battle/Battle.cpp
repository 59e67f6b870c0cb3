/*
 * Two sides of swords trade blows in passes, and the battle ends in one grade. Swords are added
 * first, each linked behind the last of its side; the fight then sorts them by initiative and lets
 * the living strike random living rivals. When the passes are over, or an attacker finds no rival
 * alive, the lead in mean life share decides the rank.
 */
#include "rules/battle/Battle.h"

#include <algorithm>
#include <iterator>

#include "engine/services/Random.h"

namespace Battle {
namespace {

float MeanLifeShare(const std::vector<Sword*>& side) {
    float sum = 0;
    for (const Sword* sword : side) {
        sum += sword->LifeShare();
    }
    return side.empty() ? 0 : sum / static_cast<float>(side.size());
}

BATTLE_RANK Grade(float lead) {
    using enum BATTLE_RANK;
    if (lead <= 0) {
        return RANK_FAIL;
    }
    // A bound itself belongs to the next rank: mean shares of 0.7 and 0.25 give a lead of 0.45,
    // which passes 0.2 and 0.4 and earns RANK_A.
    constexpr std::pair<float, BATTLE_RANK> GradeBelow[] = {
        {0.2f, RANK_C}, {0.4f, RANK_B}, {0.6f, RANK_A}, {0.8f, RANK_S}};
    for (const auto& [bound, rank] : GradeBelow) {
        if (lead < bound) {
            return rank;
        }
    }
    return RANK_SS;
}

}  // namespace

int Battle::AddSword(const Sword& sword) {
    // The copy on the heap keeps its address while `all` grows or is sorted; the side lists and
    // the links between swords rely on that.
    Sword& added = *all.emplace_back(std::make_unique<Sword>(sword));
    std::vector<Sword*>& side = added.friendly ? friends : enemies;
    added.Join(side.empty() ? nullptr : side.back());
    side.push_back(&added);
    return added.StartingLife();
}

void Battle::Fight(IBattleCallback& callback) {
    std::ranges::stable_sort(all, SwordPriorComparer{}, &std::unique_ptr<Sword>::get);
    for (int pass = Sword::Rounds; pass > 0; --pass) {
        for (const auto& sword : all) {
            if (sword->round != pass || !sword->IsAlive()) {
                continue;
            }
            Sword* rival = FindRival(*sword);
            if (!rival) {
                EndBattle(callback);
                return;
            }
            sword->DoAttack(*rival, callback);
        }
    }
    EndBattle(callback);
}

Sword* Battle::FindRival(const Sword& attacker) const {
    std::vector<Sword*> living;
    std::ranges::copy_if(attacker.friendly ? enemies : friends, std::back_inserter(living), &Sword::IsAlive);
    if (living.empty()) {
        return nullptr;
    }
    return living[Engine::Random::Stream("battle.rival").Range(0, static_cast<int>(living.size()))];
}

void Battle::EndBattle(IBattleCallback& callback) const {
    callback.Result(Grade(MeanLifeShare(friends) - MeanLifeShare(enemies)));
}

}  // namespace Battle
