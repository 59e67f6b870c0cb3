#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "framework/client/NetworkProxy.h"

namespace Zarn {

/// The exchange by which one side learns the other's clock.
class INetworkTimeSyncApi {
public:
    virtual ~INetworkTimeSyncApi() = default;
    /// `t` is the sender's stamp.
    virtual void TimeSyncBegin(uint64_t t) = 0;
    /// `t` is the stamp received, `local` that of the side that answers.
    virtual void TimeSyncEnd(uint64_t t, uint64_t local) = 0;
};
BOOST_DESCRIBE_STRUCT(INetworkTimeSyncApi, (), (TimeSyncBegin, TimeSyncEnd))

/// The stub of the clock exchange.
class NetworkTimeSyncApi final : public INetworkTimeSyncApi {
public:
    explicit NetworkTimeSyncApi(INetworkProxy& proxy) : NetworkProxy(proxy) {}

    void TimeSyncBegin(uint64_t t) override;
    void TimeSyncEnd(uint64_t t, uint64_t local) override;

private:
    INetworkProxy& NetworkProxy;
};

/// One side of the clock exchange, with the offset that it has learnt.
class NetworkTimeSyncImpl final : public INetworkTimeSyncApi {
public:
    explicit NetworkTimeSyncImpl(INetworkProxy& proxy) : Proxy(proxy) {}

    /// Starts an exchange.
    void TimeSync();
    /// The peer's stamp, as far as it is known.
    uint64_t CurrentTime() const;

    void TimeSyncBegin(uint64_t t) override;
    void TimeSyncEnd(uint64_t t, uint64_t local) override;

private:
    NetworkTimeSyncApi Proxy;
    int64_t timeDelta = 0;  ///< How far the peer is ahead, in seconds.
};

}  // namespace Zarn
