#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/Record.h"
#include "framework/core/Value.h"

namespace Zarn {

/// A record type at run time. There is one for each type, made by `RecordTypeOf` (RecordTypeOf.h).
struct RecordType {
    /// The type of a record at hand; an error if no `RecordTypeOf` has described it.
    static const RecordType& Of(const Record& record);
    /// Makes a type known to `Of`.
    static const RecordType& Register(RecordType type);

    const std::type_info& info;
    std::string name;
    std::string qualifiedName;
    bool isContent = false;  ///< Derives from `CONTENT_OBJECT`.
    bool isLive = false;     ///< Derives from `LIVE_OBJECT`.
    /// A new record with its defaults, then the members of an object.
    std::shared_ptr<Record> (*read)(const Value& object) = nullptr;
    Value (*write)(const Record& record) = nullptr;
};

using RecordTypes = std::vector<const RecordType*>;

/// The record as pushes and the save file carry it.
std::string ToJson(const Record& record);

}  // namespace Zarn
