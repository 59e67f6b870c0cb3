#pragma once

#include <string>

#include "framework/client/NetworkProxy.h"

namespace Zarn {

class GameClient;

/// A part of the game client.
class GameComponent {
public:
    explicit GameComponent(GameClient& client) : Client(client) {}
    GameComponent(const GameComponent&) = delete;
    GameComponent& operator=(const GameComponent&) = delete;
    virtual ~GameComponent() = default;

    /// Runs once, after the client is built.
    virtual void Initialize() {}
    /// Runs at each login, before the connection logs in.
    virtual void Reset() {}

    GameClient& Client;
};

/// The component that carries calls to the server and brings its answers back.
class GameConnection : public GameComponent, public INetworkProxy {
public:
    using GameComponent::GameComponent;

    /// Sooner or later raises the client's `LoginResult`.
    virtual void Login(const std::string& /*UserID*/, const std::string& /*PlatformInfo*/) {}
    virtual void Logout() {}
    void SendData(const std::string& /*MethodName*/, const Arguments& /*Params*/) override {}
    /// The calls sent and not yet answered.
    virtual int GetQueueSize() const { return 0; }
    /// Delivers what has arrived. The root screen of each scene calls it once a frame.
    virtual void ProcessMessage() {}
    /// Sends the pending call again.
    virtual void Retry() {}

    /// While set, a remote server's calls are held back.
    bool IsPause = false;
};

}  // namespace Zarn
