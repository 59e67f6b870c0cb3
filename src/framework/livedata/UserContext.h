#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/client/ApiTable.h"
#include "framework/client/NetworkProxy.h"
#include "framework/core/RecordType.h"
#include "framework/livedata/ClientDataSyncApi.h"
#include "framework/livedata/LiveData.h"

namespace Zarn {

/// The saved form of one live record.
struct UserObject {
    Guid Uuid;
    std::string Type;  ///< The type's short name.
    std::string Data;  ///< The record's JSON.
};
BOOST_DESCRIBE_STRUCT(UserObject, (), (Uuid, Type, Data))

UserObject ToUserObject(const LIVE_OBJECT& record);

/// The server's view of one player: the live records, which of them changed since the last push, the operations by
/// name, and the road back to the client.
class UserContext final : public ILiveDataQuery, public ILiveDataModifier {
public:
    using MethodItem = Zarn::MethodItem;
    using TypeMap = std::map<std::string, const RecordType*>;

    explicit UserContext(IServerProxy& proxy);
    UserContext(const UserContext&) = delete;
    UserContext& operator=(const UserContext&) = delete;

    /// The player's quest manager. The game names its type; it is built on first use from (query, pointer to modifier).
    template <class Manager>
    Manager& questManager() {
        if (!quests.has_value()) {
            quests = std::make_shared<Manager>(*this, this);
        }
        return *std::any_cast<std::shared_ptr<Manager>&>(quests);
    }

    /// The implementation must outlive its use here. Callers include Calls.h.
    template <class Interface>
    void RegisterServerApi(std::type_identity_t<Interface>& implementation) {
        ServerApis.AddReceiver(implementation);
    }
    template <class Interface>
    Interface& GetServerApi() const {
        return ServerApis.GetApi<Interface>();
    }
    const MethodItem* GetServerMethod(const std::string& MethodName) const { return ServerApis.FindMethod(MethodName); }
    /// Runs an operation by name, without `Sync`; an unknown name is an error.
    void Invoke(const std::string& MethodName, const Arguments& args) { ServerApis.GetMethod(MethodName).Invoke(args); }

    const LiveRecords& GetAllLiveObject() const { return *_Data; }
    void AddObject(std::shared_ptr<LIVE_OBJECT> record) override;
    void DirtyObject(const LIVE_OBJECT& record) override;
    void RemoveObject(std::shared_ptr<LIVE_OBJECT> record) override;

    /// Pushes the new records, then the changed, then the removed. A listener may throw, or send another operation.
    void Sync();
    /// Drops what `Sync` would push, for when the client is about to get every record anew.
    void ForgetChanges() {
        NewObjects.Clear();
        DirtyObjects.Clear();
        RemoveObjects.Clear();
    }
    /// The records added, changed or removed since the last call, each once: for a writer that keeps the text of what
    /// did not change. `LoadData` and `Reset` forget them.
    std::vector<Guid> TakeUnsaved();
    /// Replaces the records by saved ones and marks nothing. A failure keeps those before the failing one.
    void LoadData(const std::vector<UserObject>& Objects, const TypeMap& Types);
    void Reset();

    uint64_t GetServerTime() const;
    /// Whether a stamp from the client is not yet 30 seconds ahead of the server's clock.
    bool CheckTimeBefore(uint64_t client) const;
    /// Whether a stamp from the client is not yet 30 seconds behind the server's clock.
    bool CheckTimeAfter(uint64_t client) const;

    IServerProxy& ServerProxy;

private:
    struct Mark {};
    using Marks = PlaceMap<Guid, Mark>;

    std::shared_ptr<const LiveRecords> Records() const override { return _Data; }
    bool PushNext();

    ApiTable ServerApis{"ServerApi"};
    std::shared_ptr<LiveRecords> _Data = std::make_shared<LiveRecords>();
    Marks NewObjects;
    Marks DirtyObjects;
    Marks RemoveObjects;
    Marks UnsavedObjects;
    Zarn::ClientDataSyncApi ClientDataSyncApi;
    std::any quests;
};

}  // namespace Zarn
