/*
 * Supplies the current stamp and a month comparison in which the year counts too, so two Januaries
 * of different years differ.
 */
#include "rules/livedata/GameTime.h"

#include "framework/core/Utils.h"

namespace GameTime {

uint64_t Now() {
    return Zarn::Utils::CurrentTimestamp();
}

bool SameMonth(uint64_t first, uint64_t second) {
    const Zarn::DateTime one = Zarn::Utils::FromTimestamp(first);
    const Zarn::DateTime other = Zarn::Utils::FromTimestamp(second);
    return one.Year() == other.Year() && one.Month() == other.Month();
}

}  // namespace GameTime
