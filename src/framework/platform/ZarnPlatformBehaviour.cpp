/*
 * Collects platform answers and finished web requests, and delivers them when Poll runs. Web
 * requests wait in one shared list from ExecuteWebRequest until they are done or their owner has
 * gone. Platform answers are matched by object and method name and invoked on ZarnPlatform with
 * arguments read from a JSON array. A failing delivery is logged and the rest go on.
 */
#include "framework/platform/ZarnPlatformBehaviour.h"

#include <boost/describe/class.hpp>
#include <list>

#include "engine/services/Log.h"
#include "framework/client/Calls.h"
#include "framework/platform/ZarnPlatform.h"

// Describes the two methods by name, which is how Call looks them up. An answer with another
// method name ends in its exception.
BOOST_DESCRIBE_STRUCT(ZarnPlatformDelegate, (), (LoginResult, PaymentResult))

namespace ZarnPlatformBehaviour {
namespace {

struct WebRequest {
    bool OwnerHasGone() const { return owner && owner->expired(); }

    // Unset means the request had no owner and can't be orphaned. A plain empty weak_ptr would not
    // do, as it counts as expired.
    std::optional<std::weak_ptr<const void>> owner;
    std::shared_ptr<Engine::HttpRequest> http;
    WebRequestCallback callback;
};

std::list<WebRequest> pending;

std::list<WebRequest> TakeFinished() {
    std::list<WebRequest> finished;
    for (auto next = pending.begin(); next != pending.end();) {
        // The iterator moves on before the splice, because the spliced node then belongs to the
        // other list and stepping from it would leave pending.
        const auto request = next++;
        if (request->http->done || request->OwnerHasGone()) {
            finished.splice(finished.end(), pending, request);
        }
    }
    return finished;
}

void Finish(const WebRequest& request) {
    // Tested again here, since an earlier callback in the same round may have destroyed the owner.
    // The callback is then dropped without a call.
    if (request.OwnerHasGone()) {
        return;
    }
    if (request.http->Failed()) {
        Engine::Log::Warning("The web call to {} failed: {}", request.http->url, request.http->error);
        request.callback(request.http->error, "");
    } else {
        request.callback(std::nullopt, request.http->body);
    }
}

template <class Items, class Deliver>
void DeliverEach(const Items& items, Deliver deliver, const char* what) {
    for (const auto& item : items) {
        try {
            deliver(item);
        } catch (const std::exception& error) {
            Engine::Log::Fault(fmt::format("{}: {}", what, error.what()));
        }
    }
}

}  // namespace

void ExecuteWebRequest(const Zarn::ListenerOwner* owner, const std::string& Url, Engine::HttpForm PostData,
                       WebRequestCallback Callback) {
    // An empty address yields a request that is already done, so its failure is reported by Poll
    // like the others and not from inside this call.
    auto http = Url.empty()
                    ? std::make_shared<Engine::HttpRequest>(Engine::HttpRequest{.done = true, .error = "no address"})
                    : Engine::Http::Post(Url, std::move(PostData));
    pending.push_back({owner ? std::optional(owner->Lifetime()) : std::nullopt, std::move(http), std::move(Callback)});
}

void Call(const Zarn::PlatformMessage& answer) {
    for (const Zarn::MethodItem& method : Zarn::MethodsOf<ZarnPlatformDelegate>(ZarnPlatform::defaultInstance())) {
        if (answer.objectName != defaultInstanceName || answer.methodName != method.name) {
            continue;
        }
        const Zarn::Arguments args = Zarn::ParseJson(answer.message).Require(Zarn::Value::Kind::Array).Items();
        // The count must match exactly: PaymentResult accepts an array of one item, LoginResult
        // one of four.
        if (args.size() != method.parameterCount) {
            throw Zarn::Error("method <{0}> parameter count not match", method.name);
        }
        method.Invoke(args);
        return;
    }
    throw Zarn::Error("{0} has no method <{1}>", answer.objectName, answer.methodName);
}

void Poll() {
    // Both are taken first, so that what a listener starts is answered in a later frame.
    const auto answers = ZarnPlatformApi::TakeMessages();
    const auto finished = TakeFinished();
    DeliverEach(answers, Call, "platform answer");
    DeliverEach(finished, Finish, "web call");
}

void CancelWebRequests() {
    // Dropped requests get no callback. Those that Poll has already taken out of the list are
    // still delivered.
    pending.clear();
}

}  // namespace ZarnPlatformBehaviour
