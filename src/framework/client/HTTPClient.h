#pragma once

#include <deque>
#include <string>

#include "framework/client/GameConnection.h"
#include "framework/client/HTTPClientImplement.h"

namespace Zarn {

/// The connection to a remote game server: operations go out as form posts, and each reply lists the client calls and
/// record pushes to deliver.
class HTTPClient final : public GameConnection {
public:
    using GameConnection::GameConnection;

    /// The game server's base address, from the next login on.
    void SetUrl(std::string Url) { _Url = std::move(Url); }

    void Login(const std::string& UserID, const std::string& PlatformInfo) override;
    void Logout() override { _Client.Logout(); }
    void SendData(const std::string& MethodName, const Arguments& Params) override;
    int GetQueueSize() const override { return _Client.GetQueueSize(); }
    /// Handles at most one finished request. A malformed reply is an error, and the calls that it leaves undelivered
    /// wait for the next good one.
    void ProcessMessage() override;
    void Retry() override { _Client.Retry(); }

private:
    struct Message {
        std::string MethodName;
        Arguments MethodData;
    };

    void QueueMessages(const std::string& reply);

    std::string _Url;
    HTTPClientImplement _Client;
    std::deque<Message> _Mesasges;  ///< Messages: client calls not yet delivered.
};

}  // namespace Zarn
