#pragma once

#include <vector>

#include "content/bot/Account.h"
#include "packer/Tables.h"

namespace Bot {

/// One run through a story level with the first team, played as the battle screens play it: wounds are carried from
/// fight to fight, and a defeat ends the run.
class Sortie {
public:
    enum class Outcome { Cleared, Defeated, Exhausted };

    Sortie(Account& player, const Stage& level);

    /// Whether every sword of the team has an action point left.
    static bool CanFight(const Account& player);

    /// Walks the layout, taking branches and signs as they fall.
    Outcome Walk(const Packer::Layouts& layouts);
    /// Simulates a node's fight under that sign and reports its grade.
    bool Fight(const MAP_NODE_CONFIG& node, const DIVINATION_CONFIG& sign);

private:
    const MAP_NODE_CONFIG& NextNode(const std::vector<uint32_t>& successors) const;

    Account& account;
    Stage stage;
    const ContentManager::Rows<MAP_NODE_CONFIG>& nodes;
    std::vector<int> life;
};

}  // namespace Bot
