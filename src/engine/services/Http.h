#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The first HTTP status that reports a failure.
inline constexpr int FirstErrorStatus = 400;

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// How long a request may take before it fails as if no answer had come.
struct HttpLimits {
    /// From the start to the last byte of the reply.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
    /// A request that receives fewer bytes a second than this, over `window`, has stalled.
    long slowestRate = 1;
    std::chrono::seconds window = std::chrono::seconds(30);
};

/// One request and, once `done`, its outcome. Dropping the last reference cancels it.
struct HttpRequest {
    std::string url;
    std::optional<HttpForm> form;  ///< Posted URL-encoded; none for a GET.
    HttpLimits limits;

    bool done = false;
    float progress = 0;
    int status = 0;     ///< The HTTP status; 0 if no whole answer came.
    std::string error;  ///< Empty on success. A status of 400 or above is an error, and keeps its body.
    std::string body;

    /// No answer came at all, as opposed to one with an error status.
    bool FailedInTransport() const { return !error.empty() && status == 0; }
    /// No answer came, or one with an error status: whatever its body says, it is no answer to the request.
    bool Failed() const { return !error.empty() || status >= FirstErrorStatus; }
};

/// Carries requests out. The back end has the real one; tests may install their own.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// Never completes the request before the next `Poll`.
    virtual void Start(const std::shared_ptr<HttpRequest>& request) = 0;
    /// Moves the requests in flight on, waiting at most `milliseconds` for the network and not at all when idle.
    virtual void Poll(int milliseconds) = 0;
};

namespace Http {

std::shared_ptr<HttpRequest> Get(std::string url, HttpLimits limits = {});
std::shared_ptr<HttpRequest> Post(std::string url, HttpForm form, HttpLimits limits = {});

/// With no transport every request fails.
void SetTransport(std::unique_ptr<HttpTransport> transport);
/// Called once a frame by whoever runs the frames.
void Poll(int milliseconds = 0);

}  // namespace Http
}  // namespace Engine
