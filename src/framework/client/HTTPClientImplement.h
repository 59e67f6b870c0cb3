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

/// The requests of the game-call protocol: the login, the calls, which go strictly one at a time, and the logout. A
/// failed call goes out again by itself after a pause that doubles with each failure in a row, or at once on `Retry`.
class HTTPClientImplement {
public:
    /// The error text of a request that fails below HTTP.
    static constexpr const char* TransportFailure = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";
    /// The pause before a failed call goes out again by itself, in calls of `GetResult` (frames): the first, and the
    /// longest that the doubling reaches.
    static constexpr int64_t FirstPause = 60;
    static constexpr int64_t LongestPause = 30 * 60;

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
    /// Posts the failed call at once, without waiting out its pause.
    void Retry();
    int GetQueueSize() const { return static_cast<int>(actions.size()); }
    /// Collects the requests that have finished, and hands out the oldest result. Called once a frame.
    std::optional<Result> GetResult();

private:
    struct Action {
        int32_t seq = 0;
        std::string method;
        std::string parameters;
    };

    void SendAction();
    /// The call stays first, to go out again after a pause.
    Result Failure(std::string text);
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
    int64_t frame = 0;                ///< The calls of `GetResult` so far.
    int64_t pause = 0;                ///< After the latest failure; 0 once a call has been answered.
    std::optional<int64_t> resendAt;  ///< The frame from which the failed call may go out again.
    bool _Logining = false;           ///< From `Login` until its result has been handed out.
    bool tologout = false;
};

}  // namespace Zarn
