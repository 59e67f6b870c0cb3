#pragma once

#include "ui/toolkit/EngineNames.h"

/// The scene's queue of background loads. Those that finish in one frame complete from the newest to the oldest.
class AsyncLoaderManager : public Behaviour {
public:
    using CompletedCallback = std::function<void()>;

    /// None in a scene without a queue.
    static Ref<AsyncLoaderManager> defaultInstance() { return _default; }

    void Add(Assets::Request request, CompletedCallback callback);
    bool IsEmpty() const { return requests.empty(); }

private:
    struct Pending {
        Assets::Request request;
        CompletedCallback callback;
    };

    void OnCreated() override { _default = this; }
    void OnFrame() override;

    static inline Ref<AsyncLoaderManager> _default;
    std::vector<Pending> requests;
};
