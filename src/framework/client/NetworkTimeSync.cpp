/*
 * Exchanges clock stamps with a peer in two calls. `TimeSync` sends the own stamp, the side that
 * receives it answers with that stamp and its own, and `TimeSyncEnd` stores an offset that
 * `CurrentTime` adds to the local clock.
 */
#include "framework/client/NetworkTimeSync.h"

#include "framework/client/Calls.h"
#include "framework/core/Utils.h"

namespace Zarn {

void NetworkTimeSyncApi::TimeSyncBegin(uint64_t t) {
    // The method's own name is sent as the name of the call, so renaming the method changes the
    // message.
    Send(NetworkProxy, __func__, t);
}

void NetworkTimeSyncApi::TimeSyncEnd(uint64_t t, uint64_t local) {
    Send(NetworkProxy, __func__, t, local);
}

void NetworkTimeSyncImpl::TimeSync() {
    Proxy.TimeSyncBegin(Utils::CurrentTimestamp());
}

uint64_t NetworkTimeSyncImpl::CurrentTime() const {
    // A negative offset becomes a huge unsigned number, and the wrapping sum then subtracts: 100
    // with an offset of -3 gives 97.
    return Utils::CurrentTimestamp() + static_cast<uint64_t>(timeDelta);
}

void NetworkTimeSyncImpl::TimeSyncBegin(uint64_t t) {
    Proxy.TimeSyncEnd(t, Utils::CurrentTimestamp());
}

void NetworkTimeSyncImpl::TimeSyncEnd(uint64_t t, uint64_t local) {
    // Summed unsigned, because the peer's numbers may be anything and must not overflow.
    const int64_t halfRoundTrip = static_cast<int64_t>(Utils::CurrentTimestamp() - t) / 2;
    timeDelta = static_cast<int64_t>(local - t + static_cast<uint64_t>(halfRoundTrip));
}

}  // namespace Zarn
