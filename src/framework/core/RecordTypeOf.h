#pragma once

#include "framework/core/Codec.h"
#include "framework/core/RecordType.h"
#include "framework/core/TypeName.h"

namespace Zarn {

/// Compiles the type's reader and writer, so it belongs in the few source files that list record types.
template <std::derived_from<Record> T>
const RecordType& RecordTypeOf() {
    static const RecordType& type = RecordType::Register({
        .info = typeid(T),
        .name = ShortName(typeid(T)),
        .qualifiedName = QualifiedName(typeid(T)),
        .isContent = std::derived_from<T, CONTENT_OBJECT> && !std::same_as<T, CONTENT_OBJECT>,
        .isLive = std::derived_from<T, LIVE_OBJECT> && !std::same_as<T, LIVE_OBJECT>,
        .read = [](const Value& object) -> std::shared_ptr<Record> {
            auto record = std::make_shared<T>();
            ReadValue(object, *record);
            return record;
        },
        .write = [](const Record& record) { return ToValue(static_cast<const T&>(record)); },
    });
    return type;
}

template <class... Types>
RecordTypes RecordTypesOf() {
    return {&RecordTypeOf<Types>()...};
}

}  // namespace Zarn
