/*
 * An expedition node is fought to its end in one call, and the grade is read from the observer
 * afterwards.
 */
#include "rules/battle/FightCallBack.h"

#include "rules/battle/BattleWarp.h"

BATTLE_RANK FightCallBack::ExpedFight(const LiveDataCommon& dataManager, const std::vector<Guid>& playerTeams,
                                      const std::vector<int>& mapEnemyLevel,
                                      const std::vector<const MAP_ENEMY_CONFIG*>& mapEnemysConfig) {
    Battle::BattleWarp battle;
    for (size_t place = 0; place < playerTeams.size(); ++place) {
        // A guid without a card fails the whole fight.
        const auto card = dataManager.GetCardData(playerTeams[place]);
        battle.AddFriendly(static_cast<int>(place), Require(card), {}, Battle::BattleWarp::FullLife);
    }
    for (size_t place = 0; place < mapEnemysConfig.size(); ++place) {
        // Enemies are numbered from `TeamSize` up, so their numbers stay apart from those of a
        // team that fits its places. A missing level throws.
        battle.AddEnemy(static_cast<int>(AVATAR_DATA::TeamSize + place), mapEnemyLevel.at(place),
                        mapEnemysConfig[place]->FightAttributes);
    }
    FightCallBack observer;
    battle.Fight(observer);
    return observer.BattleRank;
}
