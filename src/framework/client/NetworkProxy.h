#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Value.h"

namespace Zarn {

/// The one-way channel through which every stub sends its calls.
class INetworkProxy {
public:
    virtual ~INetworkProxy() = default;
    virtual void SendData(const std::string& MethodName, const Arguments& args) = 0;
};

/// What the rules see of the server that hosts them: the road back to the client, and its bookkeeping hooks.
class IServerProxy : public INetworkProxy {
public:
    virtual void Log(const std::string& Action, const std::vector<std::string>& Data) = 0;
    /// Money is about to be spent; throwing refuses the spend.
    virtual void Consume(uint32_t Count, const std::string& Reason) = 0;
    virtual void AddMoney(uint32_t Count, const std::string& Reason) = 0;
};

}  // namespace Zarn
