/*
 * Drives the client's web calls against a local server and compares what their callbacks receive.
 * A callback flattens its arguments into one text in `answer`; `Await` polls the services until
 * this is there and takes it out, so that the next call starts empty. The online tests first write
 * a configuration, then give the server its replies, then call. Order matters among the calls too:
 * a version check can set the address that later calls go to, and a login supplies the token that
 * the server list is asked with.
 */
#include "framework/platform/ClientApi.h"

#include <gmock/gmock.h>

#include "engine/services/Log.h"
#include "framework/platform/Services.h"
#include "framework/platform/ZarnPlatform.h"
#include "support/ClientFolders.h"
#include "support/LoopbackServer.h"

namespace {

using Engine::HttpForm;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Reply = LoopbackServer::Reply;

constexpr const char* CouponPath = "/gift/doReceive.do";

class WebCalls : public testing::Test {
protected:
    // The placeholder for `base` is used twice, so the version check and the gift code go to the
    // same server under separate addresses. Doubled braces are how fmt writes a literal one.
    void GoOnline(const std::string& base) {
        folder.Configure(fmt::format(
            R"({{"Version":"2.1","Channel":"C","Media":"M","OnlineMode":true,"Url":"{0}/a/Check","CouponUrl":"{0}{1}"}})",
            base, CouponPath));
    }

    /// A callback that keeps its texts, joined by bars.
    auto Keep() {
        // An empty argument still leaves its bar, so position tells which one was empty:
        // "success||T1" has an empty second argument. The fold needs every argument after the
        // first to be something that "|" can be added to.
        return [this](const std::string& first, const auto&... rest) { answer = (first + ... + ("|" + rest)); };
    }

    // Writes a missing list as "none " and an empty one as nothing, so the two can be told apart;
    // the last server's number ends the text either way, as in "none 0".
    auto KeepServers() {
        return [this](const std::optional<std::vector<ClientApi::ServerInfo>>& servers, int last) {
            answer = servers ? "" : "none ";
            for (const auto& info : servers.value_or(std::vector<ClientApi::ServerInfo>())) {
                *answer += fmt::format("{} {} {} {} {} {}, ", info.ServerIndex, info.ServerUrl, info.ServerName,
                                       info.ServerLoad, info.HasAvatar, info.AllowCreate);
            }
            *answer += std::to_string(last);
        };
    }

    // Looks at `answer` before any polling, which tells a callback run inside the call itself from
    // one delivered by a later poll. Without an answer the expectation fails and the result is an
    // empty text, so the test goes on to its own comparison.
    std::string Await() {
        EXPECT_EQ(answer.has_value(), answersAtOnce);
        EXPECT_TRUE(LoopbackServer::RunUntil([this] { return answer.has_value(); }, Zarn::PollServices));
        return std::exchange(answer, std::nullopt).value_or("");
    }

    std::string CheckVersion() {
        ClientApi::CheckVersion(&owner, Keep());
        return Await();
    }
    std::string AuthUser() {
        ClientApi::AuthUser(&owner, "qq", "data", Keep());
        return Await();
    }
    std::string GetServerList() {
        ClientApi::GetServerList(&owner, KeepServers());
        return Await();
    }
    std::string Coupon() {
        ClientApi::Coupon(&owner, "CODE", Keep());
        return Await();
    }

    ClientFolders folder;
    LoopbackServer server;
    Zarn::ListenerOwner owner;
    // Unset means that no callback has run, which an empty text could not say.
    std::optional<std::string> answer;
    // What `Await` expects of the next call; a test that mixes both kinds must switch it in
    // between.
    bool answersAtOnce = false;
};

TEST_F(WebCalls, AMissingKeyTakesItsDefaultAndAnEmptyOneTheBuiltInValue) {
    EXPECT_EQ(ClientApi::Version(), "0.0.0");
    EXPECT_FALSE(ClientApi::OnlineMode());
    folder.Configure(R"({"Version":"","Channel":""})");
    EXPECT_THAT(ClientApi::Version(), testing::MatchesRegex("[1-9][0-9]*\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(ClientApi::Channel(), "CHANNEL_NONE");
    // An unclosed object makes the reading throw. The second call must throw as well, rather than
    // find defaults left by the first.
    folder.Configure("{");
    EXPECT_ANY_THROW(ClientApi::GetAppInfo());
    EXPECT_ANY_THROW(ClientApi::OnlineMode()) << "a failed reading is tried again";
}

// The gift code has no address at first, yet its failure still arrives by a poll and not within
// the call.
TEST_F(WebCalls, OfflineTheLoginRoadIsAnsweredAtOnceAndAGiftCodeFailsLater) {
    answersAtOnce = true;
    EXPECT_EQ(CheckVersion(), "pass||nonourl|");
    EXPECT_EQ(AuthUser(), "success||nonourl");
    EXPECT_EQ(GetServerList(), "0 nonoserverurl LocalServer 1 false true, 0");
    answersAtOnce = false;
    EXPECT_EQ(Coupon(), "False|网络错误");

    // This configuration does not turn online mode on either: an address for gift codes is enough
    // for the request to be sent. The role name and server id in its form come from the shared
    // platform instance set below.
    folder.Configure(R"({"CouponUrl":")" + server.Url(CouponPath) + "\"}");
    ZarnPlatform::defaultInstance().SetAvatarName("欧冶子");
    ZarnPlatform::defaultInstance().SetServerId("3");
    server.On(CouponPath, Reply{R"({"Result":"True","Msg":"好"})"});
    EXPECT_EQ(Coupon(), "True|好");
    EXPECT_EQ(server.Requests(CouponPath).at(0).form,
              (HttpForm{{"giftCode", "CODE"}, {"roleName", "欧冶子"}, {"serverId", "3"}}));
}

TEST_F(WebCalls, OnlineEachCallBuildsOnTheOneBefore) {
    GoOnline(server.Url());
    server.Once("/a/Check", {R"({"Result":"pass","ErrorMsg":"file","Options":"pay"})"});
    server.Once("/a/AuthUser", {R"({"Result":"success","Token":"T1"})"});
    // The second login carries a token in its body, but its status is 403. The server list is then
    // still asked with T1, so a failed login does not replace the token.
    server.Once("/a/AuthUser", {R"({"Result":"error","ErrorMsg":"banned","Token":"T2"})", 403});
    // `AllowCreate` and the last server are left out of this reply: they come back as false and
    // -1.
    server.Once("/a/GetServerList", {R"({"ServerList":[{"ServerIndex":2,"ServerUrl":"u","ServerName":"龙泉",
                                         "ServerLoad":4,"HasAvatar":true}]})"});
    EXPECT_EQ(CheckVersion(), "pass|file||pay");
    EXPECT_EQ(AuthUser(), "success||T1");
    EXPECT_EQ(AuthUser(), "error|网络错误|") << "an error status is a failed call, whatever the body says";
    EXPECT_EQ(GetServerList(), "2 u 龙泉 4 true false, -1");
    EXPECT_EQ(
        server.Requests("/a/AuthUser").at(0).form,
        (HttpForm{{"Version", "2.1"}, {"Channel", "C"}, {"Media", "M"}, {"AuthType", "qq"}, {"AuthData", "data"}}));
    EXPECT_EQ(server.Requests("/a/GetServerList").at(0).Field("Token"), "T1");

    // An address in a passed check becomes the entry. The one in the "update" reply that follows
    // must not replace it, so "entry" remains.
    server.Once("/a/Check", {R"({"Result":"pass","Url":"entry"})"});
    server.Once("/a/Check", {R"({"Result":"update","Url":"store"})"});
    CheckVersion();
    CheckVersion();
    EXPECT_EQ(ClientApi::GetEnterUrl(), "entry");
}

TEST_F(WebCalls, ARefusedConnectionIsANetworkError) {
    GoOnline(LoopbackServer::RefusedUrl);
    EXPECT_EQ(CheckVersion(), "error|网络错误||");
    EXPECT_EQ(Coupon(), "False|网络错误");

    // The check itself now succeeds, but its reply moves the following calls to an address that
    // refuses them. The login and the server list fail there although the configured server is up.
    GoOnline(server.Url());
    server.Once("/a/Check", {fmt::format(R"({{"Result":"pass","Url":"{}"}})", LoopbackServer::RefusedUrl)});
    CheckVersion();
    EXPECT_EQ(AuthUser(), "error|网络错误|");
    EXPECT_EQ(GetServerList(), "none 0");
}

// The first check passes without an address, which leaves the entry at the configured one without
// its last part: "/a/Check" gives "/a". The failed check afterwards offers "elsewhere", and the
// entry must stay as it was.
TEST_F(WebCalls, AnErrorStatusIsAFailedCallWhateverTheBodySays) {
    GoOnline(server.Url());
    server.Once("/a/Check", {R"({"Result":"pass"})"});
    CheckVersion();
    server.Once("/a/Check", {R"({"Result":"pass","Url":"elsewhere"})", 500});
    server.Once("/a/AuthUser", {R"({"Result":"success","Token":"T"})", 502});
    // The body's last server is 0, the same number that a failed call reports, so it is "none" in
    // the answer that shows the list was not used.
    server.Once("/a/GetServerList", {R"({"ServerList":[{"ServerIndex":1}],"LastServer":0})", 503});
    server.Once(CouponPath, {R"({"Result":"True","Msg":"领取成功"})", 500});
    EXPECT_EQ(CheckVersion(), "error|网络错误||");
    EXPECT_EQ(AuthUser(), "error|网络错误|");
    EXPECT_EQ(GetServerList(), "none 0");
    EXPECT_EQ(Coupon(), "False|网络错误");
    EXPECT_EQ(ClientApi::GetEnterUrl(), server.Url("/a"));
}

// The bodies range from empty and cut-off text to JSON that is no object, a byte that is not UTF-8
// and brackets nested 100,000 deep. A reply may hold a token, so the log gets its length instead:
// for "<h1>SECRET</h1>" it says 15.
TEST_F(WebCalls, AnUnreadableReplyIsToldInWordsAndOnlyTheReadersWordsAreLogged) {
    GoOnline(server.Url());
    server.Once("/a/Check", {R"({"Result":"pass"})"});
    CheckVersion();
    for (const std::string& body :
         {std::string(""), std::string("<h1>SECRET</h1>"), std::string(R"({"Token":"SECRET")"), std::string("null"),
          std::string(R"(["SECRET"])"), std::string("{\"Result\":\"SECRET\xff\"}"), std::string(100'000, '[')}) {
        for (const char* path : {"/a/Check", "/a/AuthUser", "/a/GetServerList", CouponPath}) {
            server.Once(path, {body});
        }
        // Made anew for each body, so the length and the words found in it belong to this round's
        // calls.
        const Engine::Log::Capture log;
        EXPECT_EQ(CheckVersion(), "error|无法读取服务器的回复，是否重试？||");
        EXPECT_EQ(AuthUser(), "error|无法解析从服务器返回的数据|");
        EXPECT_EQ(GetServerList(), "none 0");
        EXPECT_EQ(Coupon(), "False|无法读取服务器的回复，请稍后再试。");
        EXPECT_THAT(log.text, HasSubstr("Auth User return : " + std::to_string(body.size())));
        EXPECT_THAT(log.text, HasSubstr("cannot be read"));
        EXPECT_THAT(log.text, Not(HasSubstr("SECRET")));
    }
}

// The result word is matched by case: "true" is as unreadable as no word at all, and the reply's
// cheerful message is not shown. A missing message and an empty one are both replaced, by a text
// that depends on the result.
TEST_F(WebCalls, AGiftCodeReplyWithoutItsResultWordIsUnreadableAndOneWithoutAMessageGetsOne) {
    GoOnline(server.Url());
    const std::pair<std::string, std::string> replies[] = {
        {R"({"Msg":"领取成功"})", "False|无法读取服务器的回复，请稍后再试。"},
        {R"({"Result":"true","Msg":"领取成功"})", "False|无法读取服务器的回复，请稍后再试。"},
        {R"({"Result":"True"})", "True|兑换成功"},
        {R"({"Result":"False","Msg":""})", "False|兑换失败"},
        {R"({"Result":"False","Msg":"已领取"})", "False|已领取"},
    };
    // Within the loop `answer` is the expected text and hides the fixture's member, which `Coupon`
    // still uses.
    for (const auto& [body, answer] : replies) {
        server.Once(CouponPath, {body});
        EXPECT_EQ(Coupon(), answer) << body;
    }
}

// Both calls are pending when the poll begins. The first callback destroys the second one's owner
// during that poll, so the second must be dropped although it was already due.
TEST_F(WebCalls, ACallbackIsDroppedWithItsOwner) {
    auto screen = std::make_unique<Zarn::ListenerOwner>();
    ClientApi::Coupon(&owner, "CODE", [&](const auto&...) { screen.reset(); });
    ClientApi::Coupon(screen.get(), "CODE", Keep());
    // Clearing the listeners does not cancel a pending web call: the first callback still has to
    // run, or `screen` would survive.
    owner.ClearAllListener();
    Zarn::PollServices();
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(answer, std::nullopt);
}

}  // namespace
