#pragma once

#include <memory>

#include "framework/client/NetworkTimeSync.h"
#include "framework/livedata/UserContext.h"
#include "rules/api/ITesskGameNetworkServerApi.h"

/// The game's operations and the server's clock, registered on one player context by whatever hosts it.
class TesskGameServerApis {
public:
    explicit TesskGameServerApis(Zarn::UserContext& context);

private:
    std::unique_ptr<ITesskGameNetworkServerApi> operations;
    Zarn::NetworkTimeSyncImpl clock;
};
