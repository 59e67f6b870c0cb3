/*
 * Runs the HTTP client against a loopback server to check how logins, calls and logouts are
 * posted, answered, repeated and dropped. Replies are scripted per path: On sets the standing
 * reply, Once queues a reply for a single request, and Hold keeps replies back until Release.
 * Nothing is taken in unless ProcessMessage runs, so the tests wait through RunUntil, which calls
 * it once a frame. Results show up in logins, errors and echo.heard, and Posted tells what reached
 * the server.
 */
#include "framework/client/HTTPClient.h"

#include <gmock/gmock.h>

#include "engine/services/Log.h"
#include "framework/client/Calls.h"
#include "framework/client/GameClient.h"
#include "support/ErrorOf.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Zarn;
using Engine::HttpForm;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

const std::string NoAnswer = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";

struct IEcho {
    void Say(const std::string& text) { heard += text; }
    std::string heard;
};
// The description supplies the name Say, under which a reply's calls find the method once the
// interface is registered.
BOOST_DESCRIBE_STRUCT(IEcho, (), (Say))

class HttpConnection : public testing::Test {
protected:
    HttpConnection() {
        // A login reply is ok, a semicolon and the session key. An action reply is some text, a
        // semicolon and a JSON array of calls, each an object of one method name with its
        // arguments.
        server.On("/Login", Reply{"ok;key"});
        server.On("/Action", Reply{"1;[]"});
        line.SetUrl(server.Url());
        client.RegisterClientApi<IEcho>(echo);
        client.LoginResult.AddListener(nullptr, [this](const Text& error) { logins.push_back(error); });
        client.NetworkError.AddListener(nullptr, [this](bool, const std::string& error) { errors.push_back(error); });
    }

    static HTTPClient& Connect(GameClient& client) {
        client.AddComponent(std::make_unique<HTTPClient>(client));
        return *client.GetComponent<HTTPClient>();
    }

    void RunUntil(const std::function<bool()>& done) {
        // A failed assertion leaves only this helper, not the test that called it, so callers go
        // on after a timeout.
        ASSERT_TRUE(LoopbackServer::RunUntil(done, [this] { line.ProcessMessage(); }));
    }

    /// Long enough for a request that should not have been posted to arrive.
    void Linger() {
        RunUntil([frames = 0]() mutable { return ++frames > 50; });
    }

    void Drain() {
        RunUntil([this] { return line.GetQueueSize() == 0; });
    }

    Text LogIn(const std::string& platformInfo = "") {
        logins.clear();
        client.Login("user", platformInfo);
        RunUntil([this] { return !logins.empty(); });
        // Should the wait time out, logins is still empty and at throws, which ends the test here.
        return logins.at(0);
    }

    std::vector<std::string> Posted() {
        std::vector<std::string> calls;
        for (const auto& request : server.Requests("/Action")) {
            // Gives, for example, "key 1 First": session, number and method, so repeats and order
            // can be compared as text.
            calls.push_back(request.Field("session") + " " + request.Field("seq") + " " + request.Field("method"));
        }
        return calls;
    }

    LoopbackServer server;
    GameClient client;
    HTTPClient& line = Connect(client);
    IEcho echo;
    std::vector<Text> logins;
    std::vector<std::string> errors;
};

TEST_F(HttpConnection, PostsOneCallAtATimeAndDeliversInOrder) {
    EXPECT_EQ(LogIn("a&b"), std::nullopt);
    EXPECT_EQ(server.Requests("/Login").at(0).form, (HttpForm{{"UserID", "user"}, {"PlatformInfo", "a&b"}}));

    server.Hold("/Action");
    // The text before the first semicolon need not be the call's number, since x is accepted for
    // call 1. Only that first semicolon splits the reply, so the one inside "a;" reaches Say
    // intact.
    server.Once("/Action", {R"(x;[{"Say":["a;"]},{"Say":["b"]}])"});
    Send(line, "First", std::string("剑 +&"), Text(), true);
    Send(line, "Second");
    RunUntil([&] { return !Posted().empty(); });
    line.Retry();
    Linger();
    EXPECT_THAT(Posted(), ElementsAre("key 1 First"));
    // The call in flight counts as queued until its reply is in, so both calls are still there,
    // and Retry has posted neither the first again nor the second early.
    EXPECT_EQ(line.GetQueueSize(), 2);

    server.Release("/Action");
    Drain();
    EXPECT_EQ(server.Requests("/Action").at(0).form,
              (HttpForm{{"session", "key"}, {"seq", "1"}, {"method", "First"}, {"params", R"(["剑 +&",null,true])"}}));
    EXPECT_THAT(Posted(), ElementsAre("key 1 First", "key 2 Second"));
    EXPECT_EQ(echo.heard, "a;b");
}

TEST_F(HttpConnection, AFailedLoginGivesItsTextAndNoSession) {
    // A reply that does not start with ok is handed on whole, even when empty. An error status or
    // a dropped connection gives NoAnswer, although the 503 carries a body that would pass as a
    // login.
    const std::pair<Reply, std::string> cases[] = {
        {{"a;b;c"}, "a;b;c"}, {{"ok;key", 503}, NoAnswer}, {{""}, ""}, {{.dropped = true}, NoAnswer}};
    for (const auto& [reply, error] : cases) {
        server.Once("/Login", reply);
        EXPECT_EQ(LogIn(), error);
    }
    EXPECT_EQ(server.Requests("/Login").at(0).form, (HttpForm{{"UserID", "user"}}));
    Send(line, "Call");
    Drain();
    // Without a session the call still goes out, with the word null in the session field.
    EXPECT_THAT(Posted(), ElementsAre("null 1 Call"));

    line.SetUrl(LoopbackServer::RefusedUrl);
    EXPECT_EQ(LogIn(), NoAnswer);
}

TEST_F(HttpConnection, AFailedCallIsReportedAndPostedAgainUnderItsNumber) {
    LogIn();
    // Four replies fail and the standing one succeeds, so the call is posted five times, each time
    // as number 1. The last failure has nothing before its semicolon, and its whole text is
    // reported as the error.
    for (const Reply& reply :
         {Reply{.dropped = true}, Reply{"busy", 502}, Reply{R"(1;[{"Say":["x"]}])", 500}, Reply{";[]"}}) {
        server.Once("/Action", reply);
    }
    Send(line, "Call");
    Drain();
    EXPECT_THAT(errors, ElementsAre(NoAnswer, "HTTP status 502", "HTTP status 500", ";[]"));
    EXPECT_EQ(Posted(), std::vector<std::string>(5, "key 1 Call"));
    EXPECT_EQ(echo.heard, "") << "an error status is no answer, whatever its body says";
}

TEST_F(HttpConnection, AFailingServerIsAskedAgainAfterAGrowingPauseOrAtOnceOnRetry) {
    // Pauses are counted from the frame that took the failure to the frame by which the server has the call again:
    // the round trip of the failed call itself, which a busy machine can stretch over many frames, is left out.
    LogIn();
    server.On("/Action", Reply{.status = 500});
    int frame = 0;
    std::vector<int> posts;
    std::vector<int> failures;
    client.NetworkError.AddListener(nullptr, [&](bool, const std::string&) { failures.push_back(frame); });
    const auto count = [&] {
        ++frame;
        // The server takes requests outside the frame loop, so several posts may have arrived
        // since the last look; each gets its own entry to keep the indexes of posts equal to the
        // order of posting.
        while (server.Requests("/Action").size() > posts.size()) {
            posts.push_back(frame);
        }
    };
    const auto runUntilPosts = [&](size_t wanted) {
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return posts.size() >= wanted; },
                                             [&] {
                                                 // The frame number goes up only after the messages
                                                 // are processed, so a failure is stamped with the
                                                 // frame that took it, and a post seen afterwards is
                                                 // at least one higher.
                                                 line.ProcessMessage();
                                                 count();
                                             }));
    };
    // Post n follows failure n - 1, which holds only as long as every earlier post has failed.
    const auto waited = [&](size_t post) { return posts.at(post) - failures.at(post - 1); };
    Send(line, "Call");
    runUntilPosts(4);
    for (size_t i = 1; i < posts.size(); ++i) {
        // Posts 1, 2 and 3 must wait at least 1, 2 and 4 times FirstPause, and less than twice
        // that.
        const int pause = HTTPClientImplement::FirstPause << (i - 1);
        EXPECT_GE(waited(i), pause) << i;
        EXPECT_LT(waited(i), 2 * pause) << i << ": the pause doubles, no more";
    }
    // Post 3 has to fail first, which starts the pause of eight times FirstPause that Retry then
    // cuts short.
    RunUntil([&] { return errors.size() == 4; });
    EXPECT_EQ(server.Requests("/Action").size(), 4U) << "each failure is told once, and waits";
    const int retried = frame;
    line.Retry();
    runUntilPosts(5);
    EXPECT_LT(posts.back() - retried, HTTPClientImplement::FirstPause)
        << "the player's retry goes out at once, not after the eight-fold pause";

    server.On("/Action", Reply{"1;[]"});
    RunUntil([&] { return line.GetQueueSize() == 0; });
    server.On("/Action", Reply{.status = 500});
    Send(line, "Next");
    runUntilPosts(8);
    // Posts 0 to 4 failed, 5 was answered, and 6 is the sixth failure.
    const int afterAnAnswer = posts.at(7) - failures.at(5);
    EXPECT_GE(afterAnAnswer, HTTPClientImplement::FirstPause);
    EXPECT_LT(afterAnAnswer, 2 * HTTPClientImplement::FirstPause) << "an answer ends the growth";
}

TEST_F(HttpConnection, AnEndedSessionIsReportedOnceAndDropsTheQueue) {
    for (const char* code : {"ERROR=20", "ERROR=30", "ERROR=40"}) {
        LogIn();
        server.Once("/Action", {code});
        Send(line, "Spend");
        Send(line, "SpendMore");
        // The ended session empties the queue, so this returns without SpendMore having been
        // posted. The next login starts again at number 1, which is why Spend has the same number
        // in all three rounds.
        Drain();
    }
    LogIn();
    Send(line, "Fresh");
    Drain();
    EXPECT_THAT(errors, ElementsAre("ERROR=20", "ERROR=30", "ERROR=40"));
    EXPECT_THAT(Posted(), ElementsAre("key 1 Spend", "key 1 Spend", "key 1 Spend", "key 1 Fresh"));
}

TEST_F(HttpConnection, ALoginIsAnsweredOnlyByItsOwnReplyAndHoldsCallsBack) {
    LogIn();
    logins.clear();
    server.Hold("/Login");
    server.Once("/Login", {"ok;new"});
    Send(line, "InFlight");
    Send(line, "Queued");
    client.Login("user", "");
    // A login while another is pending is ignored: the server sees two login requests in total,
    // the one from LogIn and the held one.
    client.Login("ignored", "");
    Send(line, "Later");
    // Three calls were sent, and two left means that InFlight was answered. Its reply must not
    // count as the answer to the login, and the others must wait although the line is free.
    RunUntil([&] { return line.GetQueueSize() == 2; });
    line.Retry();
    Linger();
    EXPECT_THAT(logins, IsEmpty());
    EXPECT_THAT(Posted(), ElementsAre("key 1 InFlight"));

    server.Release("/Login");
    Drain();
    EXPECT_THAT(logins, ElementsAre(std::nullopt));
    EXPECT_EQ(server.Requests("/Login").size(), 2u);
    // A call gets its number when it is sent but its session when it is posted. Queued was
    // numbered 2 before the login restarted the count and Later got 1 after it, yet both carry the
    // new session.
    EXPECT_THAT(Posted(), ElementsAre("key 1 InFlight", "new 2 Queued", "new 1 Later"));
}

TEST_F(HttpConnection, AnUnreadableReplyIsAFailedCallAndThePostGoesOutAgain) {
    LogIn();
    // The whole reply is read before anything is delivered: in the fourth text the calls around
    // the broken one are well formed, yet "a" is not heard. Arguments must be an array even for a
    // method that nobody registered, as in the fifth.
    const std::string unreadable[] = {
        "1;<html>",
        "1;{}",
        "1;" + std::string(100'000, '['),
        R"(1;[{"Say":["a"]},{"Say":5},{"Say":["lost"]}])",
        R"(x;[{"GetAvatarResult":5}])",
        R"(1;[["Say",["a"]]])",
    };
    for (const std::string& body : unreadable) {
        server.Once("/Action", {body});
    }
    server.Once("/Action", {R"(1;[{"Say":["b"]}])"});
    Send(line, "Call");
    Drain();
    EXPECT_EQ(errors.size(), std::size(unreadable));
    for (const std::string& error : errors) {
        EXPECT_THAT(error, HasSubstr("unreadable reply"));
    }
    // Six unreadable replies and one good one make seven posts of the same numbered call.
    EXPECT_EQ(Posted(), std::vector<std::string>(std::size(unreadable) + 1, "key 1 Call"));
    EXPECT_EQ(echo.heard, "b") << "nothing of an unreadable reply is delivered";
}

TEST_F(HttpConnection, AnUnknownCallIsSkippedLoggedOnceAndTheRestDelivered) {
    LogIn();
    const Engine::Log::Capture log;
    server.On("/Action", {R"(1;[{"Shout":[]},{"Say":["a"]},{"Shout":[1,2]}])"});
    Send(line, "First");
    Send(line, "Second");
    Drain();
    EXPECT_EQ(echo.heard, "aa");
    EXPECT_THAT(errors, IsEmpty());
    // Equal first and last positions mean that the name occurs at most once, but they are also
    // equal when it is missing; the check below rules that out.
    EXPECT_EQ(log.text.find("Shout"), log.text.rfind("Shout")) << log.text;
    EXPECT_THAT(log.text, HasSubstr("Shout"));
}

TEST_F(HttpConnection, AReplyWithACallThatDoesNotFitIsAFailedCallAndThePostGoesOutAgain) {
    LogIn();
    // Arguments are checked against the method's parameters for the entire reply before the first
    // call runs, so the valid Say in front is held back too. The unknown Shout in the third text
    // is skipped and does not hide the misfit behind it.
    const std::pair<std::string, std::string> cases[] = {
        {R"(1;[{"Say":["a"]},{"Say":[]}])", "method <Say> param count not match"},
        {R"(1;[{"Say":["a"]},{"Say":["a","b"]}])", "method <Say> param count not match"},
        {R"(1;[{"Shout":[]},{"Say":["a"]},{"Say":[{}]}])", "expected a text"},
    };
    for (const auto& [body, error] : cases) {
        server.Once("/Action", {body});
    }
    server.Once("/Action", {R"(1;[{"Say":["b"]}])"});
    Send(line, "Call");
    Drain();
    ASSERT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(errors[i], HasSubstr(cases[i].second)) << cases[i].first;
    }
    EXPECT_EQ(Posted(), std::vector<std::string>(std::size(cases) + 1, "key 1 Call"));
    EXPECT_EQ(echo.heard, "b") << "no call of a reply that does not fit is delivered";
}

TEST_F(HttpConnection, OnlyAnEmptySessionIsLoggedOut) {
    LogIn();
    // This logout ends the session "key" and posts nothing, as the single /Logout request counted
    // at the end belongs to the empty session.
    client.Logout();
    server.Once("/Login", {"ok;"});
    LogIn();
    Send(line, "Before");
    client.Logout();
    Send(line, "Dropped");
    RunUntil([&] { return !server.Requests("/Logout").empty(); });
    Linger();
    // Before went out under the empty session, hence the leading space; Dropped was sent after the
    // logout and is not posted.
    EXPECT_THAT(Posted(), ElementsAre(" 1 Before"));
    ASSERT_EQ(server.Requests("/Logout").size(), 1u);
    EXPECT_EQ(server.Requests("/Logout")[0].form, (HttpForm{{"session", ""}}));
}

TEST_F(HttpConnection, ALogoutThatEndsLateLeavesTheNextSessionAlone) {
    server.Once("/Login", {"ok;"});
    LogIn();
    server.Hold("/Logout");
    // Logging in again over an empty session makes the client post a logout for it. That reply is
    // held until the new login is through, and when it arrives it must not clear the session
    // "key".
    LogIn();
    server.Release("/Logout");
    RunUntil([&] { return !server.Requests("/Logout").empty(); });
    Linger();
    Send(line, "Call");
    Drain();
    EXPECT_THAT(Posted(), ElementsAre("key 1 Call"));
}

}  // namespace
