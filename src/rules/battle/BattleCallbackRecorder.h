#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "rules/battle/IBattleCallback.h"

namespace Battle {

/// Records a whole battle, then replays it a step at a time: an attack with its damages, or the result.
class BattleCallbackRecorder : public IBattleCallback {
public:
    explicit BattleCallbackRecorder(IBattleCallback& callback) : Callback(callback) {}

    void Attack(int from, int to) override;
    void Damage(int who, int amount, bool critical) override;
    void Result(BATTLE_RANK rank) override;

    /// Replays the first step.
    void Play();
    /// Replays the next step; the observer may call it again from inside. Throws once the result has been replayed.
    void Next();
    bool Finished() const { return Current >= Body.size(); }
    /// The attacker and the target of the next attack that is still to be replayed, if any.
    std::optional<std::pair<int, int>> NextAttack() const;
    /// The result that the replay will end with, once it is recorded.
    std::optional<BATTLE_RANK> Outcome() const;

    size_t Current = 0;  ///< The next entry to replay.

private:
    enum class Kind { Attack, Damage, Result };
    struct Entry {
        Kind kind;
        std::function<void(IBattleCallback&)> replay;
    };

    Kind ReplayEntry();

    IBattleCallback& Callback;
    std::vector<Entry> Body;
};

}  // namespace Battle
