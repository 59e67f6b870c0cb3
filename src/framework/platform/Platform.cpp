/*
 * Stands in for a store platform on a machine that has none. `Login` and `Pay` call nobody back:
 * they queue a message, which the next `TakeMessages` hands out, so an answer comes after the
 * request has returned.
 */
#include "framework/platform/Platform.h"

#include <utility>

#include "framework/core/Codec.h"

namespace Zarn {
namespace {

constexpr const char* PlatformName = "Desktop";
constexpr const char* AuthType = "desktop";
constexpr const char* LocalAccount = "local";
/// "Payment is not available in this version; nothing was charged."
constexpr const char* PaymentUnavailable = "当前版本无法支付，未扣除任何费用。";

}  // namespace

void DesktopPlatform::Init(const std::string&) {
    values.emplace("PlatformName", PlatformName);
    values.emplace("Inited", "true");
}

void DesktopPlatform::Login(const std::string& objectName, const std::string& methodName) {
    // The empty first text means success.
    Answer(objectName, methodName, {"", AuthType, LocalAccount, LocalAccount});
}

void DesktopPlatform::Pay(const std::string& objectName, const std::string& methodName, const std::string&, int32_t,
                          int32_t) {
    Answer(objectName, methodName, {PaymentUnavailable});
}

std::vector<PlatformMessage> DesktopPlatform::TakeMessages() {
    // Leaves the queue empty, so each answer is handed out once.
    return std::exchange(answers, {});
}

void DesktopPlatform::Answer(const std::string& objectName, const std::string& methodName,
                             const std::vector<std::string>& texts) {
    // The order of the texts must match the parameters of the receiver's method.
    answers.push_back({objectName, methodName, WriteJson(ToValue(texts))});
}

}  // namespace Zarn
