/*
 * Builds each request and hands it to the installed transport, which moves it on in `Poll`;
 * callers watch the shared request's `done`.
 */
#include "engine/services/Http.h"

namespace Engine::Http {
namespace {

std::unique_ptr<HttpTransport> current;

std::shared_ptr<HttpRequest> Start(std::string url, std::optional<HttpForm> form, const HttpLimits& limits) {
    auto request =
        std::make_shared<HttpRequest>(HttpRequest{.url = std::move(url), .form = std::move(form), .limits = limits});
    if (current) {
        current->Start(request);
    } else {
        // Completed at once with status 0, so a caller waiting for `done` is not stuck and
        // `FailedInTransport` is true.
        request->done = true;
        request->error = "no network";
    }
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> Get(std::string url, HttpLimits limits) {
    return Start(std::move(url), std::nullopt, limits);
}

std::shared_ptr<HttpRequest> Post(std::string url, HttpForm form, HttpLimits limits) {
    // Even an empty form is present, unlike the `nullopt` of `Get`.
    return Start(std::move(url), std::move(form), limits);
}

void SetTransport(std::unique_ptr<HttpTransport> transport) {
    current = std::move(transport);
}

void Poll(int milliseconds) {
    if (current) {
        current->Poll(milliseconds);
    }
}

}  // namespace Engine::Http
