#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/client/ApiTable.h"
#include "framework/client/GameConnection.h"
#include "framework/core/Text.h"
#include "framework/events/Event.h"
#include "framework/livedata/GameLiveData.h"

namespace Zarn {

class NetworkTimeSyncImpl;

/// The root of the client side: its components (the store of live records, then one connection), the receivers of the
/// server's calls by name, and its view of the server's clock.
class GameClient {
public:
    using Component = GameComponent;

    GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    virtual ~GameClient();

    void AddComponent(std::unique_ptr<Component> component);
    /// Called once, after the connection has been added.
    void InitializeComponents();

    /// The first component of that type or of one derived from it, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    GameLiveData& LiveData() const { return *liveData; }
    /// An error while there is none.
    GameConnection& Connection() const;

    template <class Interface>
    void RegisterServerApi(std::type_identity_t<Interface>& stub) {
        ServerApis.AddApi(stub);
    }
    template <class Interface>
    Interface& GetServerApi() const {
        return ServerApis.GetApi<Interface>();
    }
    /// The receiver must outlive its use here. Callers include Calls.h.
    template <class Interface>
    void RegisterClientApi(std::type_identity_t<Interface>& receiver) {
        ClientApis.AddReceiver(receiver);
    }
    template <class Interface>
    Interface& GetClientApi() const {
        return ClientApis.GetApi<Interface>();
    }

    /// The method that the server calls under that name; an unknown name is an error.
    const MethodItem& GetServerMethod(const std::string& MethodName) const { return ClientApis.GetMethod(MethodName); }
    /// Null for a name that no receiver has.
    const MethodItem* FindServerMethod(const std::string& MethodName) const {
        return ClientApis.FindMethod(MethodName);
    }
    /// Delivers one call of the server to its receiver.
    void ProcessClientMethod(const std::string& MethodName, const Arguments& args);

    /// Resets every component, then has the connection log in.
    void Login(const std::string& UserInfo, const std::string& PlatformInfo);
    void Logout();
    uint64_t GetServerTime() const;

    /// A call failed on its way: a flag that is always false, and the error text.
    Event<bool, std::string> NetworkError;
    /// The error text; none at all, as opposed to an empty one, on success.
    Event<Text> LoginResult;
    /// The name and arguments of each call of the server, just before it is delivered: for tools that watch the line.
    Event<std::string, Arguments> CallReceived;

private:
    std::vector<std::unique_ptr<Component>> _Components;
    GameConnection* connection = nullptr;
    GameLiveData* liveData = nullptr;
    ApiTable ServerApis{"ServerApi"};
    ApiTable ClientApis{"ClientApi"};
    std::unique_ptr<NetworkTimeSyncImpl> NetworkTimeSync;
};

}  // namespace Zarn
