#pragma once

#include "rules/battle/Battle.h"

struct CARD_DATA;

namespace Battle {

/// Wraps one battle for callers that have records in hand: build both sides, then fight once.
class BattleWarp {
public:
    static constexpr int FullLife = -1;

    static SwordAttributes ToSwordAttributes(const FIGHT_ATTRIBUTES& attributes);

    /// Adds a sword of the player's with the bonus `other`, and answers its starting life. With `life` 0 it stays out
    /// of the fight; below 0 it starts unhurt.
    int AddFriendly(int index, const CARD_DATA& card, const FIGHT_ATTRIBUTES& other, int life);
    /// Answers the enemy's starting life.
    int AddEnemy(int index, uint32_t level, const FIGHT_ATTRIBUTES& base);
    void Fight(IBattleCallback& callback);

private:
    Battle battle;
};

}  // namespace Battle
