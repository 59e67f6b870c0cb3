/*
 * Builds the in-process server on its base's user context, then adds each live record type.
 */
#include "binding/TesskGameLocalServer.h"

#include "rules/api/TesskGameTypes.h"

TesskGameLocalServer::TesskGameLocalServer(Zarn::GameClient& client) : GameLocalServer(client), apis(UserContext()) {
    for (const Zarn::RecordType* type : TesskGameTypes::GetLiveTypes()) {
        AddType(*type);
    }
}
