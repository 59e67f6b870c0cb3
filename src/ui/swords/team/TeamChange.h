#pragma once

#include <cstdint>
#include <vector>

#include "rules/records/ItemRecords.h"

/// Whether the sword stands in a team that is on an expedition.
bool IsAway(const CARD_DATA& card);

/// What it takes to put a sword into a position: the teams to send, or the reason why it cannot be done. The teams are
/// copies, as sending the first may replace the player's record.
struct TeamChange {
    struct Team {
        uint16_t index = 0;
        std::vector<Guid> members;
    };

    /// A null sword empties the position. One that stands in any team changes places with the position's member.
    static TeamChange Plan(uint16_t team, size_t position, const CARD_DATA* sword);

    std::vector<Team> teams{};
    const char* refusal = nullptr;
};
