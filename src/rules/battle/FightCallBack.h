#pragma once

#include <vector>

#include "rules/battle/IBattleCallback.h"
#include "rules/livedata/LiveDataCommon.h"

/// The observer of a battle that nobody watches: it keeps only the grade.
class FightCallBack : public Battle::IBattleCallback {
public:
    /// Fights one node of an expedition, with every sword unhurt and no bonus.
    static BATTLE_RANK ExpedFight(const LiveDataCommon& dataManager, const std::vector<Guid>& playerTeams,
                                  const std::vector<int>& mapEnemyLevel,
                                  const std::vector<const MAP_ENEMY_CONFIG*>& mapEnemysConfig);

    void Attack(int, int) override {}
    void Damage(int, int, bool) override {}
    void Result(BATTLE_RANK rank) override { BattleRank = rank; }

    BATTLE_RANK BattleRank = BATTLE_RANK::RANK_FAIL;
};
