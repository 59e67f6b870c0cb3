/*
 * The callbacks of a battle are stored as closures in the order they arrive, and are later handed
 * to another observer step by step. `Current` is the one cursor: replaying moves it, while the two
 * queries read the recording through throwaway listeners and leave it alone.
 */
#include "rules/battle/BattleCallbackRecorder.h"

namespace Battle {

void BattleCallbackRecorder::Attack(int from, int to) {
    Body.push_back({Kind::Attack, [=](IBattleCallback& observer) { observer.Attack(from, to); }});
}

void BattleCallbackRecorder::Damage(int who, int amount, bool critical) {
    Body.push_back({Kind::Damage, [=](IBattleCallback& observer) { observer.Damage(who, amount, critical); }});
}

void BattleCallbackRecorder::Result(BATTLE_RANK rank) {
    Body.push_back({Kind::Result, [=](IBattleCallback& observer) { observer.Result(rank); }});
}

std::optional<std::pair<int, int>> BattleCallbackRecorder::NextAttack() const {
    struct Listener final : IBattleCallback {
        void Attack(int from, int to) override { attack = {from, to}; }
        void Damage(int, int, bool) override {}
        void Result(BATTLE_RANK) override {}
        std::optional<std::pair<int, int>> attack;
    } listener;
    // The search starts at the cursor, so an attack that is already replayed or under way is not
    // found again.
    for (size_t entry = Current; entry < Body.size() && !listener.attack; ++entry) {
        if (Body[entry].kind == Kind::Attack) {
            Body[entry].replay(listener);
        }
    }
    return listener.attack;
}

std::optional<BATTLE_RANK> BattleCallbackRecorder::Outcome() const {
    struct Listener final : IBattleCallback {
        void Attack(int, int) override {}
        void Damage(int, int, bool) override {}
        void Result(BATTLE_RANK rank) override { outcome = rank; }
        std::optional<BATTLE_RANK> outcome;
    } listener;
    for (const Entry& entry : Body) {
        if (entry.kind == Kind::Result) {
            entry.replay(listener);
        }
    }
    return listener.outcome;
}

void BattleCallbackRecorder::Play() {
    Current = 0;
    Next();
}

void BattleCallbackRecorder::Next() {
    if (ReplayEntry() != Kind::Attack) {
        return;
    }
    // The damages after an attack belong to its step. If the observer asked for further steps from
    // inside, the loop goes on from wherever the cursor now stands.
    while (!Finished() && Body[Current].kind == Kind::Damage) {
        ReplayEntry();
    }
}

BattleCallbackRecorder::Kind BattleCallbackRecorder::ReplayEntry() {
    // A copy, because the observer may record more entries during the call, and a growing `Body`
    // would move the closure that is running.
    const Entry entry = Body.at(Current);
    // The cursor moves before the call, so that a nested `Next` gets the following entry and not
    // this one again.
    ++Current;
    entry.replay(Callback);
    return entry.kind;
}

}  // namespace Battle
