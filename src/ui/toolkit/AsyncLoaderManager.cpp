#include "ui/toolkit/AsyncLoaderManager.h"

TEMPLATE_BEHAVIOUR(AsyncLoaderManager, Behaviour);

void AsyncLoaderManager::Add(Assets::Request request, CompletedCallback callback) {
    requests.push_back({request, std::move(callback)});
}

void AsyncLoaderManager::OnFrame() {
    for (auto i = std::ssize(requests) - 1; i >= 0; --i) {
        const auto pending = requests.begin() + i;
        if (pending->request.Done()) {
            // Out of the queue first: a callback that fails must not be run again every frame.
            const CompletedCallback callback = std::move(pending->callback);
            requests.erase(pending);
            Engine::RunGuarded(object, callback);
        }
    }
}
