#include "engine/desktop/Libav.h"

#include <dlfcn.h>

#include <deque>
#include <mutex>

#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

std::string Soname(const char* name, int major) {
    return "lib" + std::string(name) + ".so." + std::to_string(major);
}

std::mutex guard;
std::vector<std::string> files = Libav::Installed();
bool tried = false;
const Libav* loaded = nullptr;
const Libav* latest = nullptr;

/// Null, with a note in the log, if a library or a call is missing.
const Libav* Load() {
    std::vector<void*> libraries;
    for (const std::string& file : files) {
        // Each is kept open for good: what was decoded with it may still be in use.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            Log::Warning("Movies and some sounds cannot be played: {}", dlerror());
            return nullptr;
        }
        libraries.push_back(library);
    }
    const auto find = [&](const char* name) -> void* {
        for (void* library : libraries) {
            if (void* call = dlsym(library, name)) {
                return call;
            }
        }
        Log::Warning("Movies and some sounds cannot be played: libav has no {}", name);
        return nullptr;
    };
    // Sets kept by a test stay valid for whoever still holds them.
    static std::deque<Libav> sets;
    Libav calls;
#define TESSK_LIBAV_FIND(name)                                        \
    calls.name = reinterpret_cast<decltype(calls.name)>(find(#name)); \
    if (!calls.name) {                                                \
        return nullptr;                                               \
    }
    TESSK_LIBAV_CALLS(TESSK_LIBAV_FIND)
#undef TESSK_LIBAV_FIND
    calls.av_log_set_level(AV_LOG_QUIET);
    return latest = &sets.emplace_back(calls);
}

}  // namespace

const Libav* Libav::Get() {
    const std::scoped_lock lock(guard);
    if (!tried) {
        tried = true;
        loaded = Load();
    }
    return loaded;
}

std::vector<std::string> Libav::Installed() {
    return {Soname("avutil", LIBAVUTIL_VERSION_MAJOR), Soname("avcodec", LIBAVCODEC_VERSION_MAJOR),
            Soname("avformat", LIBAVFORMAT_VERSION_MAJOR), Soname("swscale", LIBSWSCALE_VERSION_MAJOR)};
}

const Libav& Libav::Latest() {
    const std::scoped_lock lock(guard);
    return *latest;
}

void Libav::UseLibraries(std::vector<std::string> chosen) {
    const std::scoped_lock lock(guard);
    files = std::move(chosen);
    tried = false;
}

}  // namespace Engine::Desktop
