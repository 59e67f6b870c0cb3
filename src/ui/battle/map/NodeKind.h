/*
 * Derives a node's kind from its enemy slots and its finish flag.
 */
#pragma once

#include <algorithm>

#include "rules/records/StoryConfigs.h"

enum class NodeKind { Resource, Fight, Boss };

inline NodeKind KindOf(const MAP_NODE_CONFIG& node) {
    /* Slots with id 0 are empty. This test comes first, so a finishing node without enemies is
       still a resource. */
    if (std::ranges::all_of(node.Enemies(), [](EnemySlot enemy) { return enemy.id == 0; })) {
        return NodeKind::Resource;
    }
    return node.IsFinish ? NodeKind::Boss : NodeKind::Fight;
}
