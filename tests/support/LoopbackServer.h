#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Http.h"

/// A real HTTP server on a free loopback port. Its handlers run on the test's thread, inside `Engine::Http::Poll`, so
/// they may touch anything; for that it installs the real transport, wrapped. A path without a handler answers 404.
class LoopbackServer {
public:
    /// An address at which every connection is refused.
    static constexpr const char* RefusedUrl = "http://127.0.0.1:1";

    struct Request {
        /// Empty if the form lacks it.
        std::string Field(const std::string& name) const;

        std::string path;
        Engine::HttpForm form;
    };

    struct Reply {
        std::string body;
        int status = 200;
        bool dropped = false;  ///< The connection breaks before the body.
        /// With a piece size, the body comes that many bytes at a time, each after the pause.
        size_t piece = 0;
        std::chrono::milliseconds pause{};
        /// The body comes in pieces without announcing its length.
        bool chunked = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    virtual ~LoopbackServer();

    /// Done by the constructor; do it again if something has set another transport since.
    void InstallTransport();
    /// The same transport, for a test that wraps it.
    std::unique_ptr<Engine::HttpTransport> MakeTransport();
    std::string Url(const std::string& path = "") const;

    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    /// Answers one request in the handler's place. Several are used up in order.
    void Once(const std::string& path, Reply reply);
    /// Requests for the path wait, unhandled, until it is released.
    void Hold(const std::string& path) { held.insert(path); }
    void Release(const std::string& path) { held.erase(path); }

    /// Every request for the path that has arrived, in order.
    const std::vector<Request>& Requests(const std::string& path) { return requests[path]; }

    /// Polls the network and runs `frame` until `done`. False if that has not happened after ten seconds.
    static bool RunUntil(const std::function<bool()>& done, const std::function<void()>& frame);

private:
    struct Exchange;
    class Listener;
    class Transport;

    void Serve();
    Reply Answer(const Request& request);

    std::unique_ptr<Listener> listener;
    std::vector<std::shared_ptr<Exchange>> waiting;
    std::map<std::string, Handler> handlers;
    std::map<std::string, std::deque<Reply>> replacements;
    std::set<std::string> held;
    std::map<std::string, std::vector<Request>> requests;
};
