/*
 * Plays a story level from the start of its layout until a point has no successors, drawing each
 * branch by weight. Resource points are just reported to the server; other points need action
 * points and a simulated battle, whose grade is sent to the server and decides whether the walk
 * goes on. The battles share one life list, so an object stands for a single run.
 */
#include "content/bot/Sortie.h"

#include <algorithm>

#include "engine/services/Random.h"
#include "rules/battle/BattleWarp.h"
#include "rules/battle/FightCallBack.h"

namespace Bot {
namespace {

constexpr int FirstEnemyIndex = AVATAR_DATA::TeamSize;

// Writes battle damage straight into the sortie's own life list, so the next fight starts from it.
// Indexes from the team size up are enemies and are ignored.
class WoundKeeper final : public FightCallBack {
public:
    explicit WoundKeeper(std::vector<int>& teamLife) : life(teamLife) {}

    void Damage(int who, int amount, bool) override {
        if (who < FirstEnemyIndex) {
            life[who] = std::max(0, life[who] - amount);
        }
    }

private:
    std::vector<int>& life;
};

// Subtracts weights from the roll until it drops below zero: with weights 2, 3 and 5, a roll of 4
// leaves 2, then -1, and takes the second row. The roll must stay below the total, or no row is
// found to dereference.
template <class Row>
const Row& DrawByWeight(const std::vector<const Row*>& rows) {
    int total = 0;
    for (const Row* row : rows) {
        total += static_cast<int>(row->Weight);
    }
    int roll = Engine::Random::Stream("bot").Range(0, total);
    return **std::ranges::find_if(rows, [&](const Row* row) { return (roll -= static_cast<int>(row->Weight)) < 0; });
}

}  // namespace

Sortie::Sortie(Account& player, const Stage& level)
    : account(player),
      stage(level),
      nodes(ContentManager::Instance().GetMapNodeConfig(level.map, level.part, level.level)),
      life(AVATAR_DATA::TeamSize, Battle::BattleWarp::FullLife) {}

bool Sortie::CanFight(const Account& player) {
    return std::ranges::all_of(player.Data().GetTeamCards(0), [](const auto& sword) { return sword->CurExecu > 0; });
}

Sortie::Outcome Sortie::Walk(const Packer::Layouts& layouts) {
    const Packer::Layout& layout = layouts.at(nodes.front()->MapSharp);
    // Point 0 is the start and has no node. Later points count from 1, so point 3 has its kind at
    // index 2 but its successors at index 3.
    for (uint16_t point = 0; !layout.successors[point].empty();) {
        const MAP_NODE_CONFIG& node = NextNode(layout.successors[point]);
        point = node.MapNodeIndex;
        if (layout.kinds[point - 1] == Packer::Layout::Resource) {
            account.Server().BattleGoods(stage.map, stage.part, stage.level, point);
        } else if (!CanFight(account)) {
            return Outcome::Exhausted;
        } else if (!Fight(node, DrawByWeight(ContentManager::Instance().GetDivinationsConfig()))) {
            return Outcome::Defeated;
        }
    }
    return Outcome::Cleared;
}

bool Sortie::Fight(const MAP_NODE_CONFIG& node, const DIVINATION_CONFIG& sign) {
    Battle::BattleWarp battle;
    int index = 0;
    for (const auto& sword : account.Data().GetTeamCards(0)) {
        life[index] = battle.AddFriendly(index, *sword, sign.Add, life[index]);
        ++index;
    }
    index = FirstEnemyIndex;
    for (const auto [level, id] : node.Enemies()) {
        if (id != 0) {
            battle.AddEnemy(index++, level, ContentManager::Instance().GetMapEnemyConfig(id).FightAttributes);
        }
    }
    WoundKeeper observer(life);
    battle.Fight(observer);

    account.Server().BeginBattle(stage.map, stage.part, stage.level, 0);
    account.Server().BattleFight(node.MapNodeIndex, observer.BattleRank);
    return IsWin(observer.BattleRank);
}

const MAP_NODE_CONFIG& Sortie::NextNode(const std::vector<uint32_t>& successors) const {
    ContentManager::Rows<MAP_NODE_CONFIG> choices;
    for (const uint32_t successor : successors) {
        choices.push_back(nodes.at(successor - 1));
    }
    return DrawByWeight(choices);
}

}  // namespace Bot
