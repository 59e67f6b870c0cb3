#pragma once

#include "binding/TesskGameServerApis.h"
#include "framework/client/GameLocalServer.h"

/// The in-process server, with the game's operations and record types.
class TesskGameLocalServer final : public Zarn::GameLocalServer {
public:
    explicit TesskGameLocalServer(Zarn::GameClient& client);

private:
    TesskGameServerApis apis;
};
