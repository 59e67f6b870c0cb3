/*
 * Feeds arbitrary text to the client as if a server had replied with it. Both harnesses install a
 * CannedTransport that answers with the input, start their requests, poll the network and then let
 * the client process what arrived. One covers the replies to game calls, with the client calls and
 * records inside them; the other covers the services around the login. Run tells whether the input
 * was accepted, and Seeds supplies well-formed replies for Mutate to vary.
 */
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "framework/client/HTTPClient.h"
#include "framework/core/Formats.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/Services.h"
#include "fuzz/harnesses/Harness.h"
#include "fuzz/harnesses/LocalGame.h"
#include "fuzz/harnesses/Mutation.h"
#include "rules/quests/QuestManager.h"

namespace Fuzz {
namespace {

constexpr int StatusOk = 200;

/// A network on which every request is answered with the same body, at the next poll.
class CannedTransport final : public Engine::HttpTransport {
public:
    static void Install(std::string_view body) { Engine::Http::SetTransport(std::make_unique<CannedTransport>(body)); }

    explicit CannedTransport(std::string_view reply) : body(reply) {}

    void Start(const std::shared_ptr<Engine::HttpRequest>& request) override { waiting.push_back(request); }

    // The list is emptied before the loop, so each request is answered once, and one started
    // afterwards waits for the next poll.
    void Poll(int) override {
        for (const auto& request : std::exchange(waiting, {})) {
            request->done = true;
            request->status = StatusOk;
            request->body = body;
        }
    }

private:
    std::string body;
    std::vector<std::shared_ptr<Engine::HttpRequest>> waiting;
};

/// Takes the input as the reply to a game call, and delivers its client calls and record pushes.
class GameReplyHarness final : public Harness {
public:
    /// For each operation, a snapshot of the records followed by what the operation sent.
    std::vector<std::string> Seeds() override {
        game.CreatePlayer();
        Zarn::Value calls;
        Zarn::ListenerOwner recorder;
        client.CallReceived.AddListener(&recorder, [&](const std::string& name, const Zarn::Arguments& arguments) {
            // Each call becomes an object with one entry, its name with the list of its arguments,
            // as in {"Ping":[]}. This is the form of the handwritten reply below.
            calls.Append(Zarn::Value::Object()).Append(name, Zarn::Value::Array(arguments));
        });
        std::vector<std::string> replies{R"(1;[{"TimeSyncEnd":[1,2]},{"Ping":[]},{"ServerNotify":[1,"x"]}])"};
        for (const auto& operation : game.Tour()) {
            // Starting afresh for each operation keeps a reply from repeating the calls of the
            // operations before it.
            calls = Zarn::Value::Array();
            // Puts the records at the head of the reply, so that it makes sense to a client that
            // holds none, as in Run.
            client.TesskGameNetworkServerApi().GetAvatar();
            Succeeds(operation);
            LocalGame::Flush();
            replies.push_back("1;" + Zarn::WriteJson(calls));
        }
        return replies;
    }

    bool Run(std::string_view input) override {
        CannedTransport::Install(input);
        // Records left by the previous input would make the result depend on the order of the
        // runs.
        client.LiveData().ClearObjects();
        Zarn::HTTPClient connection(client);
        // The request must be waiting before the poll, which answers only what has been started;
        // ProcessMessage then delivers the answer.
        connection.SendData("GetAvatar", {});
        Engine::Http::Poll();
        const bool delivered = Succeeds([&] { connection.ProcessMessage(); });
        // Runs even if the delivery failed, since the records pushed before the failure may
        // already be in place.
        Succeeds([&] { client.questManager().UpdateQuests(); });
        return delivered && connection.GetQueueSize() == 0;
    }

    std::string Mutate(const std::string& input, Engine::Random& random) override {
        // Keeps the leading "1;" intact and changes only the JSON after it: in "1;[]" the
        // semicolon is at 1 and the JSON starts at 2. Without a semicolon, npos + 1 wraps to 0 and
        // the whole input is taken.
        return "1;" + MutateJson(input.substr(input.find(';') + 1), random);
    }

private:
    LocalGame game;
    TesskGameClient& client = TesskGameClient::Default();
};

/// Takes the input as the reply to the version check, the account and server-list calls, a gift code and the login.
class ServiceReplyHarness final : public Harness {
public:
    ServiceReplyHarness() {
        folders.Configure(R"({"OnlineMode": true, "Url": "http://localhost/a", "CouponUrl": "http://localhost/b"})");
    }

    std::vector<std::string> Seeds() override {
        // One reply for each reader that Run calls. The same input goes to all of them, so most
        // readers get a reply meant for another.
        return {R"({"Result":"pass","ErrorMsg":"","Url":"http://localhost","Options":"a=1"})",
                R"({"Result":"success","ErrorMsg":null,"Token":"token"})",
                R"({"ServerList":[{"ServerIndex":0,"ServerUrl":"http://localhost","ServerName":"龙泉",)"
                R"("ServerLoad":1,"HasAvatar":false,"AllowCreate":true}],"LastServer":0})",
                R"({"Result":"True","Msg":"兑换成功"})", "OK;session"};
    }

    bool Run(std::string_view input) override {
        CannedTransport::Install(input);
        bool accepted = false;
        const auto expect = [&](const char* success) {
            // The trailing pack takes whatever further arguments a callback is given, so one
            // lambda serves calls with different signatures. One reader that reports success is
            // enough to accept the input.
            return [&accepted, success](const std::string& result, const auto&...) { accepted |= result == success; };
        };
        ClientApi::CheckVersion(nullptr, expect("pass"));
        ClientApi::AuthUser(nullptr, "desktop", "local", expect("success"));
        ClientApi::Coupon(nullptr, "code", expect("True"));
        ClientApi::GetServerList(nullptr, [&](const auto& list, int32_t) { accepted |= list && !list->empty(); });

        Zarn::GameClient client;
        // A login result that carries no error text counts as a success.
        client.LoginResult.AddListener(nullptr, [&](const Zarn::Text& error) { accepted |= !error; });
        Zarn::HTTPClient connection(client);
        connection.Login("player", "");

        Engine::Http::Poll();
        Zarn::PollServices();
        connection.ProcessMessage();
        connection.Logout();
        // These readers answer every reply through their callbacks: an exception would leave a screen waiting.
        if (!Engine::Log::TakeFaults().empty()) {
            // Ends the process, so that a fault counts as a crash and not merely as a rejected
            // input.
            std::abort();
        }
        return accepted;
    }

    std::string Mutate(const std::string& input, Engine::Random& random) override { return MutateJson(input, random); }

private:
    ClientFolders folders;
};

}  // namespace

std::unique_ptr<Harness> MakeGameReplyHarness() {
    return std::make_unique<GameReplyHarness>();
}

std::unique_ptr<Harness> MakeServiceReplyHarness() {
    return std::make_unique<ServiceReplyHarness>();
}

}  // namespace Fuzz
