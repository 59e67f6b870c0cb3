#pragma once

#include <memory>
#include <vector>

#include "rules/battle/Sword.h"

namespace Battle {

/// One automatic battle: two sides exchange blows for two rounds and are graded by the life they have left.
class Battle {
public:
    /// Answers the sword's starting life.
    int AddSword(const Sword& sword);
    void Fight(IBattleCallback& callback);

private:
    Sword* FindRival(const Sword& attacker) const;
    void EndBattle(IBattleCallback& callback) const;

    std::vector<Sword*> friends;
    std::vector<Sword*> enemies;
    std::vector<std::unique_ptr<Sword>> all;
};

}  // namespace Battle
