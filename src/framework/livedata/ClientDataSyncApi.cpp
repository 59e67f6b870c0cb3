#include "framework/livedata/ClientDataSyncApi.h"

#include "framework/client/Calls.h"

namespace Zarn {

void ClientDataSyncApi::Sync_New(Guid Uuid, const std::string& TypeName, const std::string& JsonString) {
    Send(NetworkProxy, __func__, Uuid, TypeName, JsonString);
}

void ClientDataSyncApi::Sync_Update(Guid Uuid, const std::string& JsonString) {
    Send(NetworkProxy, __func__, Uuid, JsonString);
}

void ClientDataSyncApi::Sync_Remove(Guid Uuid) {
    Send(NetworkProxy, __func__, Uuid);
}

}  // namespace Zarn
