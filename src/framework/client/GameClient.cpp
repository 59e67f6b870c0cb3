/*
 * Owns the client's components and routes the server's calls to their receivers. The constructor
 * adds the live data store; a connection must be added before InitializeComponents, which builds
 * the clock that GetServerTime reads, and before Login or Logout.
 */
#include "framework/client/GameClient.h"

#include "framework/client/Calls.h"
#include "framework/client/NetworkTimeSync.h"

namespace Zarn {

GameClient::GameClient() {
    AddComponent(std::make_unique<GameLiveData>(*this));
}

// Defined here because deleting NetworkTimeSyncImpl needs its full type.
GameClient::~GameClient() = default;

void GameClient::AddComponent(std::unique_ptr<Component> component) {
    if (auto* store = dynamic_cast<GameLiveData*>(component.get())) {
        // The pointer outlives the move below, which hands on ownership and leaves the object
        // where it is.
        liveData = store;
    } else if (auto* line = dynamic_cast<GameConnection*>(component.get())) {
        connection = line;
    }
    _Components.push_back(std::move(component));
}

void GameClient::InitializeComponents() {
    for (const auto& component : _Components) {
        component->Initialize();
    }
    NetworkTimeSync = std::make_unique<NetworkTimeSyncImpl>(Connection());
    RegisterClientApi<INetworkTimeSyncApi>(*NetworkTimeSync);
}

GameConnection& GameClient::Connection() const {
    if (!connection) {
        throw Error("the game client has no connection");
    }
    return *connection;
}

void GameClient::ProcessClientMethod(const std::string& MethodName, const Arguments& args) {
    // The lookup comes first, so an unknown name throws before CallReceived is raised.
    const MethodItem& method = GetServerMethod(MethodName);
    CallReceived.Invoke(MethodName, args);
    method.Invoke(args);
}

void GameClient::Login(const std::string& UserInfo, const std::string& PlatformInfo) {
    for (const auto& component : _Components) {
        component->Reset();
    }
    Connection().Login(UserInfo, PlatformInfo);
}

void GameClient::Logout() {
    Connection().Logout();
}

uint64_t GameClient::GetServerTime() const {
    return NetworkTimeSync->CurrentTime();
}

}  // namespace Zarn
