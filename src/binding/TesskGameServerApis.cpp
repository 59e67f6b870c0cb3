/*
 * Builds the operations on the given context and the clock on its server proxy, then registers
 * each under its interface type.
 */
#include "binding/TesskGameServerApis.h"

#include "framework/client/Calls.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

TesskGameServerApis::TesskGameServerApis(Zarn::UserContext& context)
    : operations(std::make_unique<TesskGameNetworkServerApiImpl>(context)), clock(context.ServerProxy) {
    context.RegisterServerApi<ITesskGameNetworkServerApi>(*operations);
    context.RegisterServerApi<Zarn::INetworkTimeSyncApi>(clock);
}
