/*
 * A sword's attributes pass through three stages: the base grown by level plus the gem, then the
 * bonus on joining a side, then the values in play that blows wear down. An attack strikes its
 * rival first and may then splash onto the rival's neighbours, which are found through the links
 * made on joining. Each blow is reported to the callback as it lands.
 */
#include "rules/battle/Sword.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Random.h"
#include "rules/records/Saturate.h"

namespace Battle {
namespace {

constexpr float Percent = 100;
constexpr int64_t InitiativePerLevel = 4;

Engine::Random& Dice() {
    return Engine::Random::Stream("battle.sword");
}

void Add(SwordAttributes& sum, const SwordAttributes& other) {
    using A = SwordAttributes;
    for (const auto field :
         {&A::life, &A::prior, &A::attack, &A::defense, &A::crit, &A::boost, &A::msrange, &A::msrate}) {
        SaturatingAdd(sum.*field, other.*field);
    }
}

}  // namespace

void SwordAttributes::Merge(const SwordAttributes& other) {
    Add(*this, other);
    msrange = std::max(msrange, 0);
    msrate = std::max(msrate, 0);
}

Sword::Sword(int index, int level, bool friendly, const SwordAttributes& base, const SwordAttributes& gem,
             const SwordAttributes& other)
    : index(index), level(level), friendly(friendly), _base(base), _gem(gem), _other(other) {
    Refresh();
}

void Sword::Refresh() {
    // Level 1 leaves the base as it is, and level 36 about doubles it, as 1.02 to the power 35 is
    // 2.00. Life and attack alone grow; the gem is added afterwards, unscaled.
    const double growth = std::pow(double{LevelUpRatio}, level - 1);
    _current = _base;
    _current.life = Saturate<int32_t>(_base.life * growth);
    _current.attack = Saturate<int32_t>(_base.attack * growth);
    Add(_current, _gem);
}

void Sword::Wound(int life) {
    _current.life = std::min(_current.life, life);
}

void Sword::Join(Sword* last) {
    // A bad sign weakens a sword but does not kill it.
    const int leastLife = _current.life > 0 ? 1 : 0;
    _current.Merge(_other);
    _current.life = std::max(_current.life, leastLife);
    // The values in play are copied after the bonus and the floor on life. Until then the sword
    // counts as dead, since its life in play is 0.
    _effective = _current;

    prev = last;
    if (last) {
        last->next = this;
    }
}

float Sword::LifeShare() const {
    return IsAlive() ? static_cast<float>(_effective.life) / static_cast<float>(_current.life) : 0;
}

int64_t Sword::Initiative() const {
    // Four points of `prior` weigh as much as one level: 10 at level 5 gives 30 and acts before 25
    // at level 1, which gives 29.
    return _effective.prior + InitiativePerLevel * level;
}

void Sword::DoAttack(Sword& rival, IBattleCallback& callback) {
    callback.Attack(index, rival.index);
    const bool critical = Dice().Unit() <= static_cast<float>(_effective.crit) / Percent;
    const float multiplier = critical ? static_cast<float>(_effective.boost) / Percent : 1;
    const float strength = multiplier * static_cast<float>(_effective.attack);
    rival.TakeBlow(level, strength, critical, callback);

    // The splash comes from the blow before the rival's defense: attack 200 with a critical boost
    // of 150 strikes with 300, and a rate of 50 then splashes 150.
    const float splash = strength * static_cast<float>(_effective.msrate) / Percent;
    if (splash > 0) {
        rival.CollateralDamage(level, splash, _effective.msrange, critical, callback);
    }
    // `Battle::Fight` matches this count with its pass; without the step down the sword would sit
    // out the next pass.
    --round;
}

float Sword::RelativeDefense(int attackerLevel) const {
    if (_effective.defense == 0) {
        return 0;  // A gap of hundreds of levels is infinite in float, and 0 times that is no number.
    }
    // Defense 40 against an attacker two levels lower absorbs 0.4 * 1.24 * 1.24, about 0.62 of the
    // blow; against one two levels higher, about 0.26.
    const auto levelFactor = static_cast<float>(std::pow(double{LevelDefNum}, level - attackerLevel));
    return static_cast<float>(_effective.defense) * levelFactor / Percent;
}

void Sword::TakeBlow(int attackerLevel, float strength, bool critical, IBattleCallback& callback) {
    const float defense = RelativeDefense(attackerLevel);
    // A share above 1 must give no damage, as a negative one would heal. The amount reported is
    // that of the whole blow, even if less life was left.
    const auto damage = Saturate<int32_t>(strength * (defense > 1 ? 0 : 1 - defense));
    _effective.life = std::max(Saturate<int32_t>(int64_t{_effective.life} - damage), 0);
    callback.Damage(index, damage, critical);
}

void Sword::CollateralDamage(int attackerLevel, float strength, int range, bool critical, IBattleCallback& callback) {
    std::vector<Sword*> candidates;
    Sword* after = next;
    Sword* before = prev;
    // Each step looks one place further on both sides. A dead neighbour takes up its step but is
    // no candidate, so the splash does not reach further past it.
    for (int step = 0; step < range && (after || before); ++step) {
        for (Sword* neighbour : {after, before}) {
            if (neighbour && neighbour->IsAlive()) {
                candidates.push_back(neighbour);
            }
        }
        after = after ? after->next : nullptr;
        before = before ? before->prev : nullptr;
    }

    // Range 2 in the middle of five living swords finds four candidates and hits two of them.
    // Erasing the chosen one keeps it from being hit twice by the same splash.
    for (int hits = 0; hits < range && !candidates.empty(); ++hits) {
        const auto chosen = candidates.begin() + Dice().Range(0, static_cast<int>(candidates.size()));
        (*chosen)->TakeBlow(attackerLevel, std::max(strength, 1.0f), critical, callback);
        candidates.erase(chosen);
    }
}

}  // namespace Battle
