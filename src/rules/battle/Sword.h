#pragma once

#include <cstdint>

#include "rules/battle/IBattleCallback.h"

namespace Battle {

/// The fight attributes under the names that the simulation uses.
struct SwordAttributes {
    int32_t life = 0;
    int32_t prior = 0;  ///< Speed.
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t crit = 0;     ///< Chance of a critical hit, in percent.
    int32_t boost = 0;    ///< Critical damage, in percent.
    int32_t msrange = 0;  ///< Splash range.
    int32_t msrate = 0;   ///< Splash strength, in percent.

    /// Adds `other`; the two splash values do not fall below 0.
    void Merge(const SwordAttributes& other);
};

/// One fighter.
class Sword {
public:
    static constexpr float LevelUpRatio = 1.02f;
    static constexpr float LevelDefNum = 1.24f;
    static constexpr int Rounds = 2;

    Sword(int index, int level, bool friendly, const SwordAttributes& base, const SwordAttributes& gem = {},
          const SwordAttributes& other = {});

    /// Makes it start the battle with at most this much life, before the bonus.
    void Wound(int life);
    /// Applies the bonus and takes the place after `last`, the last sword of its side so far, if any.
    void Join(Sword* last);
    void DoAttack(Sword& rival, IBattleCallback& callback);

    int StartingLife() const { return _current.life; }
    bool IsAlive() const { return _effective.life > 0; }
    /// The share of its starting life that is left.
    float LifeShare() const;
    /// The higher, the earlier it acts.
    int64_t Initiative() const;

    const int index;
    const int level;
    const bool friendly;
    int round = Rounds;  ///< Actions left.

private:
    void Refresh();
    /// The share of a blow from that level which it absorbs; may pass 1.
    float RelativeDefense(int attackerLevel) const;
    void TakeBlow(int attackerLevel, float strength, bool critical, IBattleCallback& callback);
    void CollateralDamage(int attackerLevel, float strength, int range, bool critical, IBattleCallback& callback);

    SwordAttributes _base;
    SwordAttributes _gem;
    SwordAttributes _other;
    SwordAttributes _current;    ///< At the start of the battle.
    SwordAttributes _effective;  ///< In play.
    Sword* prev = nullptr;
    Sword* next = nullptr;
};

/// Orders swords as they act.
struct SwordPriorComparer {
    bool operator()(const Sword* first, const Sword* second) const {
        return first->Initiative() > second->Initiative();
    }
};

}  // namespace Battle
