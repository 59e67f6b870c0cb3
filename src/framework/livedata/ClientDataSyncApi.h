#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "framework/client/NetworkProxy.h"
#include "framework/core/Guid.h"

namespace Zarn {

/// The record pushes, by which the server keeps the client's copies up to date.
class IClientDataSyncApi {
public:
    virtual ~IClientDataSyncApi() = default;
    virtual void Sync_New(Guid Uuid, const std::string& TypeName, const std::string& JsonString) = 0;
    virtual void Sync_Update(Guid Uuid, const std::string& JsonString) = 0;
    virtual void Sync_Remove(Guid Uuid) = 0;
};
BOOST_DESCRIBE_STRUCT(IClientDataSyncApi, (), (Sync_New, Sync_Update, Sync_Remove))

/// The server's stub of the record pushes.
class ClientDataSyncApi final : public IClientDataSyncApi {
public:
    explicit ClientDataSyncApi(INetworkProxy& proxy) : NetworkProxy(proxy) {}

    void Sync_New(Guid Uuid, const std::string& TypeName, const std::string& JsonString) override;
    void Sync_Update(Guid Uuid, const std::string& JsonString) override;
    void Sync_Remove(Guid Uuid) override;

private:
    INetworkProxy& NetworkProxy;
};

}  // namespace Zarn
