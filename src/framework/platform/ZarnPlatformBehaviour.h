#pragma once

#include <functional>
#include <string>

#include "engine/services/Http.h"
#include "framework/core/Text.h"
#include "framework/events/ListenerOwner.h"
#include "framework/platform/Platform.h"

/// Receives what comes back in later frames: the platform's answers and the replies to web calls.
namespace ZarnPlatformBehaviour {

/// The name under which the platform addresses its answers.
inline constexpr const char* defaultInstanceName = "DQXNCIZN_AZRWCTEI_QLWFUIBN_WSYTNSVJ";

/// `Error` is set if no answer came or the answer has an error status, whatever its body says; otherwise `Result` is
/// the body.
using WebRequestCallback = std::function<void(const Zarn::Text& Error, const std::string& Result)>;

/// Posts the form and calls back once, in a later frame, unless `owner` (which may be null) has gone by then. With an
/// empty address nothing is posted and the request fails.
void ExecuteWebRequest(const Zarn::ListenerOwner* owner, const std::string& Url, Engine::HttpForm PostData,
                       WebRequestCallback Callback);

/// Hands one answer of the platform to `ZarnPlatform`.
void Call(const Zarn::PlatformMessage& answer);

/// Delivers all that has arrived. An exception ends that one delivery and is logged as a fault.
void Poll();
void CancelWebRequests();

}  // namespace ZarnPlatformBehaviour
