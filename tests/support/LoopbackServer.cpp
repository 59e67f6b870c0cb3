/*
 * Runs an HTTP server on the loopback interface and answers it from the test's own thread. A
 * handler on a server thread queues the request as an Exchange and blocks on its future. When the
 * client polls, Transport first calls Serve, which takes the queue and fulfils the promises, and
 * then lets curl move the bytes. Handlers, held paths and recorded requests are therefore used
 * without a lock, while `arrivals` and `closed` are shared under the mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/desktop/CurlTransport.h"

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
constexpr int NotFound = 404;
constexpr auto Patience = std::chrono::seconds(10);

/// In the order sent, which the library's own parameter table forgets.
Engine::HttpForm DecodeForm(const std::string& body) {
    Engine::HttpForm form;
    std::istringstream fields(body);
    for (std::string field; getline(fields, field, '&');) {
        const size_t equals = field.find('=');
        // Splitting comes before decoding, so "k=a%26b" gives the value "a&b". The `true` turns a
        // plus into a space.
        form.emplace_back(httplib::detail::decode_url(field.substr(0, equals), true),
                          httplib::detail::decode_url(field.substr(equals + 1), true));
    }
    return form;
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.dropped) {
        // One byte is announced and none is sent, so the client sees the connection break off.
        response.set_content_provider(1, ContentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (reply.chunked) {
        // The reply is copied into the provider, which runs after Send has returned. With a piece
        // of 2, "abcde" goes out as "ab", "cd", "e"; a piece of 0 sends the body whole.
        response.set_chunked_content_provider(ContentType, [reply](size_t offset, httplib::DataSink& sink) {
            if (offset >= reply.body.size()) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(reply.pause);
            const size_t piece = reply.piece > 0 ? reply.piece : reply.body.size();
            return sink.write(reply.body.data() + offset, std::min(piece, reply.body.size() - offset));
        });
    } else if (reply.piece > 0) {
        response.set_content_provider(
            reply.body.size(), ContentType, [reply](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(reply.pause);
                return sink.is_writable() &&
                       sink.write(reply.body.data() + offset, std::min(reply.piece, reply.body.size() - offset));
            });
    } else {
        response.set_content(reply.body, ContentType);
    }
}

}  // namespace

/// A request on its way to the test's thread, and the reply on its way back.
struct LoopbackServer::Exchange {
    Request request;
    std::promise<Reply> reply;
};

/// The server's own threads, which only pass requests on and wait.
class LoopbackServer::Listener {
public:
    Listener() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Send(Ask({request.path, DecodeForm(request.body)}).get(), response);
        };
        // One request per connection, and no delay that would merge small pieces.
        server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        port = server.bind_to_any_port(Host);
        if (port < 0) {
            throw std::runtime_error("no loopback port is free");
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server runs, so that a destructor called at once has something to stop.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() {
        {
            // Dropping the queue breaks the promises that handlers wait on, and `closed` makes
            // those of later requests break at once. Otherwise the join below could wait for them
            // forever. The lock is released before the stop, as Ask needs it.
            const std::scoped_lock lock(mutex);
            closed = true;
            arrivals.clear();
        }
        server.stop();
        thread.join();
    }

    std::vector<std::shared_ptr<Exchange>> TakeArrivals() {
        const std::scoped_lock lock(mutex);
        return std::exchange(arrivals, {});
    }

    int port = 0;

private:
    /// An exchange that is dropped unanswered breaks its promise, which the library turns into a status of 500.
    std::future<Reply> Ask(Request request) {
        const auto exchange = std::make_shared<Exchange>(Exchange{std::move(request)});
        const std::scoped_lock lock(mutex);
        if (!closed) {
            arrivals.push_back(exchange);
        }
        return exchange->reply.get_future();
    }

    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::shared_ptr<Exchange>> arrivals;
    bool closed = false;
};

class LoopbackServer::Transport final : public Engine::HttpTransport {
public:
    explicit Transport(LoopbackServer& owner) : server(owner) {}

    void Start(const std::shared_ptr<Engine::HttpRequest>& request) override { real->Start(request); }
    void Poll(int milliseconds) override {
        server.Serve();
        real->Poll(milliseconds);
    }

private:
    LoopbackServer& server;
    std::unique_ptr<Engine::HttpTransport> real = Engine::Desktop::MakeCurlTransport();
};

std::string LoopbackServer::Request::Field(const std::string& name) const {
    const auto found = std::ranges::find(form, name, &Engine::HttpForm::value_type::first);
    // A missing field and an empty one look the same to the caller.
    return found == form.end() ? "" : found->second;
}

LoopbackServer::LoopbackServer() {
    // Keeps curl from sending loopback requests to a proxy named in the environment. It is set
    // before the listener starts its threads.
    setenv("no_proxy", Host, /*overwrite=*/1);
    listener = std::make_unique<Listener>();
    InstallTransport();
}

LoopbackServer::~LoopbackServer() {
    // The transport refers to this object, so it goes first. Held exchanges must go before the
    // listener, whose threads would otherwise keep waiting on their promises.
    Engine::Http::SetTransport(nullptr);
    waiting.clear();
    listener.reset();
}

void LoopbackServer::InstallTransport() {
    Engine::Http::SetTransport(MakeTransport());
}

std::unique_ptr<Engine::HttpTransport> LoopbackServer::MakeTransport() {
    return std::make_unique<Transport>(*this);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + Host + ":" + std::to_string(listener->port) + path;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    handlers[path] = [reply = std::move(reply)](const Request&) { return reply; };
}

void LoopbackServer::Once(const std::string& path, Reply reply) {
    replacements[path].push_back(std::move(reply));
}

bool LoopbackServer::RunUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // `done` is tested before the clock, so a condition already met returns true without a poll.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Engine::Http::Poll(1);
        frame();
    }
    return true;
}

void LoopbackServer::Serve() {
    for (const auto& exchange : listener->TakeArrivals()) {
        requests[exchange->request.path].push_back(exchange->request);
        waiting.push_back(exchange);
    }
    // `waiting` is emptied first, so that held exchanges can be put back during the loop. They
    // keep their order and are answered by the first Serve after their path is released.
    for (const auto& exchange : std::exchange(waiting, {})) {
        if (held.contains(exchange->request.path)) {
            waiting.push_back(exchange);
        } else {
            exchange->reply.set_value(Answer(exchange->request));
        }
    }
}

LoopbackServer::Reply LoopbackServer::Answer(const Request& request) {
    // Replies from Once go first, in the order given, then the path's handler, then a 404.
    if (auto& replies = replacements[request.path]; !replies.empty()) {
        Reply reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }
    const auto handler = handlers.find(request.path);
    return handler == handlers.end() ? Reply{.status = NotFound} : handler->second(request);
}
