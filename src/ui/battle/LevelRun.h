#pragma once

#include <memory>
#include <vector>

#include "engine/drawing/Sprite.h"
#include "rules/records/ItemRecords.h"
#include "rules/records/StoryConfigs.h"

/// The story level being played, the node reached and the team, as the chapter panel and the walk leave them in the
/// preferences.
struct LevelRun {
    static LevelRun Read();

    /// Entry n - 1 is node n.
    const std::vector<const MAP_NODE_CONFIG*>& Nodes() const;
    /// Throws at the start point, which is no node.
    const MAP_NODE_CONFIG& Node() const;
    /// The team's current records without its empty slots, which is the order of a fight's positions.
    std::vector<std::shared_ptr<CARD_DATA>> Swords() const;
    /// The landscape of the age's fights.
    Engine::Sprite Backdrop() const;

    uint16_t map = 0;
    uint16_t part = 0;
    uint16_t level = 0;
    uint16_t node = 0;
    uint16_t team = 0;
};
