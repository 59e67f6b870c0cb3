#pragma once

#include "rules/records/Values.h"

namespace Battle {

/// Hears what happens in a battle. Swords are named by the numbers they were given when the sides were built.
class IBattleCallback {
public:
    virtual ~IBattleCallback() = default;

    virtual void Attack(int from, int to) = 0;
    virtual void Damage(int who, int amount, bool critical) = 0;
    virtual void Result(BATTLE_RANK rank) = 0;
};

}  // namespace Battle
