/*
 * Describes two families of records, one under LIVE_OBJECT and one under CONTENT_OBJECT, so that
 * Boost.Describe can walk their bases and fields.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/RecordTypeOf.h"

/// Small record types that stand in for the game's.
namespace Sample {

struct ITEM : Zarn::LIVE_OBJECT {
    // Not zero, so an untouched default differs from a zeroed field.
    uint32_t Count = 7;
    Zarn::Text Name;
};
BOOST_DESCRIBE_STRUCT(ITEM, (Zarn::LIVE_OBJECT), (Count, Name))

struct GEM : ITEM {};
BOOST_DESCRIBE_STRUCT(GEM, (ITEM), ())

BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Rare)

struct Stats {
    int16_t Attack = 0;
    bool Sharp = false;
};
BOOST_DESCRIBE_STRUCT(Stats, (), (Attack, Sharp))

struct ROW : Zarn::CONTENT_OBJECT {
    uint32_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(ROW, (Zarn::CONTENT_OBJECT), (Id))

struct SWORD_ROW : ROW {
    Zarn::Text Name;
    float Rate = 1;
    uint64_t Time = 0;
    Rarity Rank = Rarity::Common;
    Stats Base;
    std::vector<int32_t> Drops;
};
// Lists only the struct's own fields; Id comes through the base ROW.
BOOST_DESCRIBE_STRUCT(SWORD_ROW, (ROW), (Name, Rate, Time, Rank, Base, Drops))

}  // namespace Sample
