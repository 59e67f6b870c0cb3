#include "framework/core/RecordType.h"

#include <map>
#include <typeindex>

#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/core/TypeName.h"

namespace Zarn {
namespace {

std::map<std::type_index, RecordType>& KnownTypes() {
    static std::map<std::type_index, RecordType> types;
    return types;
}

}  // namespace

const RecordType& RecordType::Of(const Record& record) {
    const auto found = KnownTypes().find(typeid(record));
    if (found == KnownTypes().end()) {
        throw Error("{} is in no list of record types", QualifiedName(typeid(record)));
    }
    return found->second;
}

const RecordType& RecordType::Register(RecordType type) {
    const std::type_index key = type.info;
    return KnownTypes().emplace(key, std::move(type)).first->second;
}

std::string ToJson(const Record& record) {
    return WriteJson(RecordType::Of(record).write(record));
}

}  // namespace Zarn
