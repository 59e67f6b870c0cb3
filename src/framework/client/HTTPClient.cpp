#include "framework/client/HTTPClient.h"

#include "framework/client/GameClient.h"
#include "framework/core/Error.h"
#include "framework/core/Formats.h"

namespace Zarn {

void HTTPClient::Login(const std::string& UserID, const std::string& PlatformInfo) {
    _Client.Logout();
    _Client.Login(_Url, UserID, PlatformInfo);
}

void HTTPClient::SendData(const std::string& MethodName, const Arguments& Params) {
    _Client.SendAction(MethodName, WriteJson(Value::Array(Params)));
}

void HTTPClient::ProcessMessage() {
    const auto result = _Client.GetResult();
    if (!result) {
        return;
    }
    if (result->isLogin) {
        Client.LoginResult.Invoke(result->error ? Text(result->response) : std::nullopt);
        return;
    }
    if (result->error) {
        Client.NetworkError.Invoke(false, result->response);
        return;
    }
    QueueMessages(result->response);
    while (!IsPause && !_Mesasges.empty()) {
        const Message message = std::move(_Mesasges.front());
        _Mesasges.pop_front();
        Client.ProcessClientMethod(message.MethodName, message.MethodData);
    }
}

void HTTPClient::QueueMessages(const std::string& reply) {
    const Value calls = ParseJson(reply);
    for (const Value& call : calls.Require(Value::Kind::Array).Items()) {
        if (call.Names().size() != 1 || !call.Items().front().Is(Value::Kind::Array)) {
            throw Error("invalid data");
        }
        _Mesasges.push_back({call.Names().front(), call.Items().front().Items()});
    }
}

}  // namespace Zarn
