/*
 * Gives the value types indexed access and field-by-field operations through tables of member
 * pointers.
 */
#include "rules/records/Values.h"

#include "rules/records/Saturate.h"

namespace {

// The order here is the index: 0 reaches `R1`, 3 reaches `R4`, and `at` throws for 4 and above.
constexpr std::array ResourceFields = {&AVATAR_RESOURCE::R1, &AVATAR_RESOURCE::R2, &AVATAR_RESOURCE::R3,
                                       &AVATAR_RESOURCE::R4};

}  // namespace

uint32_t& AVATAR_RESOURCE::operator[](size_t kind) {
    return this->*ResourceFields.at(kind);
}

uint32_t AVATAR_RESOURCE::operator[](size_t kind) const {
    return this->*ResourceFields.at(kind);
}

FIGHT_ATTRIBUTES operator+(FIGHT_ATTRIBUTES left, const FIGHT_ATTRIBUTES& right) {
    for (const auto field : FightAttributeFields) {
        // A sum beyond the range of int32_t stops at its end instead of overflowing.
        SaturatingAdd(left.*field, right.*field);
    }
    return left;
}

NEWBIEGUIDE_NAME NEWBIEGUIDE_NAME::All(const std::string& flag) {
    NEWBIEGUIDE_NAME flags;
    for (const auto field : NewbieGuideFlags) {
        flags.*field = flag;
    }
    return flags;
}
