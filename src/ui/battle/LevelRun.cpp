/*
 * Reads the current level, node and team from the preferences and looks up the matching content
 * and records afresh on each call, so a copy holds only the five numbers.
 */
#include "ui/battle/LevelRun.h"

#include "ui/toolkit/Screen.h"

LevelRun LevelRun::Read() {
    const auto read = [](const char* key) { return static_cast<uint16_t>(Preferences::GetInt(key)); };
    return {.map = read(PrefKeys::MapIndex),
            .part = read(PrefKeys::MapPartIndex),
            .level = read(PrefKeys::MapLevelIndex),
            .node = read(PrefKeys::MapNodeIndex),
            .team = read(PrefKeys::MapTeamIndex)};
}

const std::vector<const MAP_NODE_CONFIG*>& LevelRun::Nodes() const {
    return Game::Content().GetMapNodeConfig(map, part, level);
}

const MAP_NODE_CONFIG& LevelRun::Node() const {
    // Nodes count from one: in a level of three, node 3 reads index 2, while 0 and 4 throw.
    if (node < 1 || node > Nodes().size()) {
        throw Zarn::Error("level {}.{}.{} has no node {}", map, part, level, node);
    }
    return *Nodes()[node - 1];
}

std::vector<std::shared_ptr<CARD_DATA>> LevelRun::Swords() const {
    return Game::Data().GetTeamCards(team);
}

Sprite LevelRun::Backdrop() const {
    return Sprite::Find(fmt::format("Backdrop/age{}", map));
}
