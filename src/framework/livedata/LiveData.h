#pragma once

#include <memory>
#include <typeinfo>

#include "framework/core/Record.h"
#include "framework/core/RecordView.h"

namespace Zarn {

struct RecordType;

using LiveRecords = RecordMap<LIVE_OBJECT>;

template <class T>
using Enumerable = RecordView<T, LIVE_OBJECT>;

/// Read access to a player's live records, on the client or on the server.
class ILiveDataQuery {
public:
    virtual ~ILiveDataQuery() = default;

    /// The first record of exactly that type, or none.
    template <class T>
    std::shared_ptr<T> GetObject() const {
        return std::static_pointer_cast<T>(FindFirst(typeid(T)));
    }

    /// The record under that Guid if it is of exactly that type, or none.
    template <class T>
    std::shared_ptr<T> GetObject(Guid uuid) const {
        return std::static_pointer_cast<T>(Find(typeid(T), uuid));
    }

    /// The records of that type and of those derived from it.
    template <class T>
    Enumerable<T> GetEnumerable() const {
        return Enumerable<T>(Records());
    }

protected:
    virtual std::shared_ptr<const LiveRecords> Records() const = 0;

private:
    std::shared_ptr<LIVE_OBJECT> FindFirst(const std::type_info& type) const;
    std::shared_ptr<LIVE_OBJECT> Find(const std::type_info& type, Guid uuid) const;
};

/// Change access to a player's live records. Every change is marked, to be pushed to the client.
class ILiveDataModifier {
public:
    virtual ~ILiveDataModifier() = default;

    /// A record without a Guid is given one; a Guid already held is an error.
    virtual void AddObject(std::shared_ptr<LIVE_OBJECT> record) = 0;
    /// A record that is not held is ignored.
    virtual void DirtyObject(const LIVE_OBJECT& record) = 0;
    /// Empties the record's `Uuid`. A record that is not held is ignored.
    virtual void RemoveObject(std::shared_ptr<LIVE_OBJECT> record) = 0;
};

/// Empties the map, and the `Uuid` of each record so that whoever still holds one sees that it is stale.
void Abandon(LiveRecords& records);

std::shared_ptr<LIVE_OBJECT> ReadLiveObject(const RecordType& type, std::string_view json);

}  // namespace Zarn
