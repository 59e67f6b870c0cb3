/*
 * Runs the login, the queued calls and the logout as HTTP posts, and is driven by polling.
 * `SendAction` without arguments is the one place that posts calls and the logout, and it does
 * nothing while something stands in the way, so the other methods call it whenever their change
 * may have cleared the road. `GetResult` counts frames, collects finished requests, lets the
 * `Finish` methods read them, and queues the results for handing out one at a time.
 */
#include "framework/client/HTTPClientImplement.h"

#include <algorithm>
#include <utility>

#include "framework/core/Error.h"
#include "framework/core/Formats.h"

namespace Zarn {
namespace {

constexpr const char* loginURL = "/Login";
constexpr const char* actionURL = "/Action";
constexpr const char* logoutURL = "/Logout";
constexpr const char* NoSession = "null";
constexpr char Separator = ';';

/// The session has expired, or the account has logged in elsewhere: posting again can never succeed.
bool EndsSession(const std::string& body) {
    return body == "ERROR=20" || body == "ERROR=30" || body == "ERROR=40";
}

/// The client calls of a reply: a JSON array of objects, each with one property whose value is the call's arguments.
std::vector<HTTPClientImplement::Call> ReadCalls(std::string_view reply) {
    std::vector<HTTPClientImplement::Call> calls;
    const Value list = ParseJson(reply);
    for (const Value& call : list.Require(Value::Kind::Array).Items()) {
        // One entry of the wrong shape throws and so refuses the whole reply. For example,
        // [{"A":[1,2]}] gives one call `A` with two arguments.
        if (!call.Is(Value::Kind::Object) || call.Names().size() != 1 || !call.Items().front().Is(Value::Kind::Array)) {
            throw Error("invalid data");
        }
        calls.push_back({call.Names().front(), call.Items().front().Items()});
    }
    return calls;
}

// Empties the member when its request is done, which marks the slot as free for the next post. A
// request that is absent or still running gives null and stays as it is.
std::shared_ptr<Engine::HttpRequest> TakeIfDone(std::shared_ptr<Engine::HttpRequest>& request) {
    return request && request->done ? std::exchange(request, nullptr) : nullptr;
}

}  // namespace

void HTTPClientImplement::Login(const std::string& baseurl, const std::string& UserID,
                                const std::string& PlatformInfo) {
    if (_Logining) {
        return;
    }
    _Logining = true;
    // A pause left by earlier failures must not hold up the calls that go out after this login.
    pause = 0;
    resendAt.reset();
    tologout = false;  // The session that was to be logged out is being replaced.
    baseURL = baseurl;
    session.reset();
    sequence = 0;
    Engine::HttpForm form{{"UserID", UserID}};
    if (!PlatformInfo.empty()) {
        form.emplace_back("PlatformInfo", PlatformInfo);
    }
    loginRequest = Engine::Http::Post(baseURL + loginURL, std::move(form));
}

void HTTPClientImplement::Logout() {
    if (session == "") {
        tologout = true;
        SendAction();
    }
}

void HTTPClientImplement::SendAction(std::string method, std::string parameters) {
    if (tologout) {
        return;
    }
    actions.push_back({++sequence, std::move(method), std::move(parameters)});
    SendAction();
}

void HTTPClientImplement::Retry() {
    resendAt.reset();
    SendAction();
}

void HTTPClientImplement::SendAction() {
    // One call is in flight at a time, none goes out during a login, and a failed one waits for
    // its frame. `Retry` clears `resendAt` first to get past the last condition.
    if (actionRequest || _Logining || (resendAt && frame < *resendAt)) {
        return;
    }
    Engine::HttpForm form{{"session", session.value_or(NoSession)}};
    if (!actions.empty()) {
        // The call is only copied into the form. It stays first in the queue until `FinishAction`
        // has a readable reply, so a repeat carries the same number.
        const Action& action = actions.front();
        form.emplace_back("seq", std::to_string(action.seq));
        form.emplace_back("method", action.method);
        form.emplace_back("params", action.parameters);
        actionRequest = Engine::Http::Post(baseURL + actionURL, std::move(form));
    } else if (tologout && !logoutRequest) {
        logoutRequest = Engine::Http::Post(baseURL + logoutURL, std::move(form));
    }
}

std::optional<HTTPClientImplement::Result> HTTPClientImplement::GetResult() {
    ++frame;
    if (resendAt && frame >= *resendAt) {
        resendAt.reset();
        SendAction();
    }
    if (const auto request = TakeIfDone(loginRequest)) {
        results.push_back(FinishLogin(*request));
    }
    if (const auto request = TakeIfDone(actionRequest)) {
        // This runs before `SendAction`, because it decides what goes next: the following call
        // after a good reply, or nothing yet after a failure, which sets `resendAt`.
        results.push_back(FinishAction(*request));
        SendAction();
    }
    // The finished request is taken even when a new login has cancelled the logout. `FinishLogout`
    // is then skipped, as it would wipe the new session and address.
    if (TakeIfDone(logoutRequest) && tologout) {
        FinishLogout();
    }
    if (results.empty()) {
        return std::nullopt;
    }
    Result result = std::move(results.front());
    results.pop_front();
    // Results of calls that finished before the login are handed out first. Only when the login's
    // own result leaves does the queue start to move again.
    if (result.isLogin) {
        _Logining = false;
        SendAction();
    }
    return result;
}

HTTPClientImplement::Result HTTPClientImplement::FinishLogin(const Engine::HttpRequest& request) {
    // A reply with an error status is no answer, whatever its body says.
    if (request.Failed()) {
        return {.isLogin = true, .error = true, .response = TransportFailure};
    }
    // Exactly one separator marks a good login: "a;b" makes "b" the session key, while "a;b;c" is
    // an error whose text is the whole body.
    if (std::ranges::count(request.body, Separator) != 1) {
        return {.isLogin = true, .error = true, .response = request.body};
    }
    session = request.body.substr(request.body.find(Separator) + 1);
    return {.isLogin = true};
}

HTTPClientImplement::Result HTTPClientImplement::FinishAction(const Engine::HttpRequest& request) {
    if (request.FailedInTransport()) {
        return Failure(TransportFailure);
    }
    // Tested before the error status, so that such a body ends the session whatever status it came
    // with. The queue is dropped and no repeat is planned.
    if (EndsSession(request.body)) {
        actions.clear();
        return {.error = true, .response = request.body};
    }
    if (request.Failed()) {
        return Failure(request.error);
    }
    const size_t separator = request.body.find(Separator);
    if (separator == 0 || separator == std::string::npos) {
        return Failure(request.body);
    }
    // A reply that cannot be read, or that holds a call its receiver cannot take, is a failed call: the server's
    // answer is unknown, so the call stays first and is posted again.
    try {
        Result result{.calls = ReadCalls(std::string_view(request.body).substr(separator + 1))};
        if (checkCall) {
            for (const Call& call : result.calls) {
                checkCall(call);
            }
        }
        // Reached only after the whole reply has been read and checked. The first entry is still
        // the call that was posted, since new ones join at the back.
        actions.pop_front();
        pause = 0;
        return result;
    } catch (const std::exception& unreadable) {
        return Failure(fmt::format("unreadable reply: {}", unreadable.what()));
    }
}

HTTPClientImplement::Result HTTPClientImplement::Failure(std::string text) {
    // Failures in a row give pauses of 60, 120, 240, 480, 960 and then 1800 frames, where the
    // limit replaces 1920. A failure at frame 100 with a pause of 60 is posted again at frame 160.
    pause = pause == 0 ? FirstPause : std::min(pause * 2, LongestPause);
    resendAt = frame + pause;
    return {.error = true, .response = std::move(text)};
}

void HTTPClientImplement::FinishLogout() {
    session.reset();
    baseURL.clear();
    sequence = 0;
    tologout = false;
}

}  // namespace Zarn
