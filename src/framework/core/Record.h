#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "framework/core/Guid.h"
#include "framework/core/Text.h"

namespace Zarn {

/// Base of every record. A record type is a default-constructible structure that lists its own fields once, after its
/// definition: `BOOST_DESCRIBE_STRUCT(STACKABLE_DATA, (ITEM_DATA), (Count))`. Codec.h tells what a field may be.
struct Record {
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    Guid Uuid;
};
BOOST_DESCRIBE_STRUCT(Record, (), (Uuid))

/// Base of the rows of the game's tables. Its `Uuid` is empty until it is read.
struct CONTENT_OBJECT : Record {};
BOOST_DESCRIBE_STRUCT(CONTENT_OBJECT, (Record), ())

/// Base of the records that make up a player's state.
struct LIVE_OBJECT : Record {
    LIVE_OBJECT() { Uuid = Guid::NewGuid(); }
};
BOOST_DESCRIBE_STRUCT(LIVE_OBJECT, (Record), ())

}  // namespace Zarn
