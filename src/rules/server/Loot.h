#pragma once

#include "rules/records/ItemIds.h"
#include "rules/records/Values.h"

/// Appends each resource of which there is any, under its item id.
inline void AppendResources(RewardList& rewards, const AVATAR_RESOURCE& resources) {
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        if (resources[kind] != 0) {
            rewards.emplace_back(ItemIds::Resources[kind], resources[kind]);
        }
    }
}
