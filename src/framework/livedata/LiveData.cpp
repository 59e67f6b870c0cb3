/*
 * Answers record queries by exact type for whichever store supplies `Records()`, and turns JSON
 * into records.
 */
#include "framework/livedata/LiveData.h"

#include "framework/core/Formats.h"
#include "framework/core/RecordType.h"

namespace Zarn {
namespace {

// A record of a derived type does not match its base, which keeps the unchecked casts in
// `GetObject` valid.
bool IsExactly(const LIVE_OBJECT& record, const std::type_info& type) {
    return typeid(record) == type;
}

}  // namespace

std::shared_ptr<LIVE_OBJECT> ILiveDataQuery::FindFirst(const std::type_info& type) const {
    const auto records = Records();
    for (const auto& [uuid, record] : *records) {
        if (IsExactly(*record, type)) {
            return record;
        }
    }
    return nullptr;
}

std::shared_ptr<LIVE_OBJECT> ILiveDataQuery::Find(const std::type_info& type, Guid uuid) const {
    const auto* record = Records()->Find(uuid);
    return record && IsExactly(**record, type) ? *record : nullptr;
}

void Abandon(LiveRecords& records) {
    // The Guids are emptied first: after `Clear` the map no longer leads to the records.
    for (const auto& [uuid, record] : records) {
        record->Uuid = Guid();
    }
    records.Clear();
}

std::shared_ptr<LIVE_OBJECT> ReadLiveObject(const RecordType& type, std::string_view json) {
    // The cast is not checked, so `type` must be one whose reader yields a `LIVE_OBJECT`.
    return std::static_pointer_cast<LIVE_OBJECT>(type.read(ParseJson(json)));
}

}  // namespace Zarn
