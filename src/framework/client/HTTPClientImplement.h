#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/Http.h"
#include "framework/core/Text.h"
#include "framework/core/Value.h"

namespace Zarn {

/// The requests of the game-call protocol: the login, the calls, which go strictly one at a time, and the logout.
class HTTPClientImplement {
public:
    /// The error text of a request that fails below HTTP.
    static constexpr const char* TransportFailure = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";

    /// One client call of a reply.
    struct Call {
        std::string name;
        Arguments args;
    };

    /// A finished login or call.
    struct Result {
        bool isLogin = false;
        bool error = false;
        std::string response;     ///< The error text.
        std::vector<Call> calls;  ///< A call's reply, in order.
    };

    /// Throws for a call of a reply that its receiver could not take.
    using CallCheck = std::function<void(const Call&)>;

    /// A reply with a call that `check` refuses is a failed call, like one that cannot be read.
    explicit HTTPClientImplement(CallCheck check = {}) : checkCall(std::move(check)) {}

    /// Ignored while a login is pending. Queued calls stay, and wait until its result has been handed out.
    void Login(const std::string& baseurl, const std::string& UserID, const std::string& PlatformInfo);
    /// Only a session whose key is the empty text is logged out; any other is replaced by the next login.
    void Logout();
    /// Queues a call, unless a logout is pending.
    void SendAction(std::string method, std::string parameters);
    void Retry() { SendAction(); }
    int GetQueueSize() const { return static_cast<int>(actions.size()); }
    /// Collects the requests that have finished, and hands out the oldest result.
    std::optional<Result> GetResult();

private:
    struct Action {
        int32_t seq = 0;
        std::string method;
        std::string parameters;
    };

    void SendAction();
    Result FinishLogin(const Engine::HttpRequest& request);
    Result FinishAction(const Engine::HttpRequest& request);
    void FinishLogout();

    CallCheck checkCall;
    std::shared_ptr<Engine::HttpRequest> loginRequest;
    std::shared_ptr<Engine::HttpRequest> actionRequest;
    std::shared_ptr<Engine::HttpRequest> logoutRequest;
    std::deque<Action> actions;
    std::deque<Result> results;
    Text session;
    std::string baseURL;
    int32_t sequence = 0;
    bool _Logining = false;  ///< From `Login` until its result has been handed out.
    bool tologout = false;
};

}  // namespace Zarn
