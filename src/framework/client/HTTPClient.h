#pragma once

#include <deque>
#include <set>
#include <string>

#include "framework/client/GameConnection.h"
#include "framework/client/HTTPClientImplement.h"

namespace Zarn {

/// The connection to a remote game server: operations go out as form posts, and each reply lists the client calls and
/// record pushes to deliver.
class HTTPClient final : public GameConnection {
public:
    explicit HTTPClient(GameClient& client);

    /// The game server's base address, from the next login on.
    void SetUrl(std::string Url) { _Url = std::move(Url); }

    void Login(const std::string& UserID, const std::string& PlatformInfo) override;
    void Logout() override { _Client.Logout(); }
    void SendData(const std::string& MethodName, const Arguments& Params) override;
    int GetQueueSize() const override { return _Client.GetQueueSize(); }
    /// Handles at most one finished request. A reply that cannot be read, or whose calls do not fit their receivers, is
    /// a failed call, which is posted again. A client call that fails in its receiver ends the delivery, and those
    /// after it wait for the next good reply.
    void ProcessMessage() override;
    void Retry() override { _Client.Retry(); }

private:
    using Message = HTTPClientImplement::Call;

    std::string _Url;
    HTTPClientImplement _Client;
    std::deque<Message> _Mesasges;       ///< Messages: client calls not yet delivered.
    std::set<std::string> unknownCalls;  ///< Those already logged.
};

}  // namespace Zarn
