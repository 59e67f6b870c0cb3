#pragma once

#include <cstdint>

/// Where the player or a sword stands: a level, and the experience gathered within it.
struct Experience {
    template <class Record>
    static Experience Of(const Record& record) {
        return {record.Level, record.CurExp};
    }

    /// What it took to get from here to `later`. `upExp` answers what a level needs to be left.
    uint32_t GainUpTo(Experience later, uint32_t (*upExp)(uint16_t level)) const {
        int64_t gain = int64_t{later.exp} - exp;
        for (uint16_t passed = level; passed < later.level; ++passed) {
            gain += upExp(passed);
        }
        return later.level < level || gain < 0 ? 0 : static_cast<uint32_t>(gain);
    }

    uint16_t level = 1;
    uint32_t exp = 0;
};
