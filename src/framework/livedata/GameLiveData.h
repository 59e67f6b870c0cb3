#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/client/GameConnection.h"
#include "framework/core/TypeName.h"
#include "framework/events/Event.h"
#include "framework/livedata/ClientDataSyncApi.h"
#include "framework/livedata/LiveData.h"

namespace Zarn {

/// The client's copies of the player's records, kept up to date by the server's pushes. An update replaces the copy:
/// the old one stays valid for whoever holds it, with an empty `Uuid`.
class GameLiveData : public GameComponent, public ILiveDataQuery, public IClientDataSyncApi {
public:
    using GameComponent::GameComponent;

    void Initialize() override;
    void Reset() override { ClearObjects(); }

    void RegisterLiveObject(const RecordType& type);
    /// Drops the records and their own events; the events of types stay.
    void ClearObjects();
    /// Puts a whole new set of records in place of the ones held, which go stale. The listeners of a record that is
    /// in both stay with it. Once every record is in, each raises its own event, then its type's, in the order given;
    /// a snapshot that cannot be read leaves the store as it was.
    void ReplaceAll(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                    const std::vector<std::string>& Datas);

    /// Raises the type's event.
    void Sync_New(Guid Uuid, const std::string& TypeName, const std::string& JsonString) override;
    /// Raises the record's event, then the type's.
    void Sync_Update(Guid Uuid, const std::string& JsonString) override;
    /// Raises nothing, and the removed record keeps its `Uuid`.
    void Sync_Remove(Guid Uuid) override;

    /// Calls `action` with each record of type `T` or derived from it, as a `std::shared_ptr<T>`.
    template <class T, class Visitor>
    void ForEach(Visitor action) const {
        for (const auto& record : GetEnumerable<T>()) {
            action(record);
        }
    }

    /// Listens to the updates of one record; does nothing if it is not held. `listener` is a callable or a member
    /// function of the owner.
    template <class Owner, class Listener>
    void AddUpdateListener(Guid uuid, Owner owner, Listener listener) {
        if (_Data->Contains(uuid)) {
            _ObjectEvents[uuid].AddListener(owner, std::move(listener));
        }
    }
    template <class Owner, class Listener>
    void AddUpdateListener(const LIVE_OBJECT& record, Owner owner, Listener listener) {
        AddUpdateListener(record.Uuid, owner, std::move(listener));
    }

    /// Listens to every new and updated record of exactly type `T`.
    template <class T, class Owner, class Listener>
    void AddUpdateListener(Owner owner, Listener listener) {
        _TypeEvents[ShortName(typeid(T))].AddListener(owner, std::move(listener));
    }

private:
    std::shared_ptr<const LiveRecords> Records() const override { return _Data; }
    std::shared_ptr<LIVE_OBJECT> RequireHeld(Guid uuid) const;
    const RecordType& RequireType(const std::string& TypeName) const;

    std::map<Guid, Event<>> _ObjectEvents;
    std::map<std::string, Event<>> _TypeEvents;
    std::shared_ptr<LiveRecords> _Data = std::make_shared<LiveRecords>();
    std::map<std::string, const RecordType*> _Types;
};

}  // namespace Zarn
