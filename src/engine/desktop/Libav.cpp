#include "engine/desktop/Libav.h"

#include <string>

#include "engine/desktop/LateLibrary.h"

namespace Engine::Desktop {
namespace {

std::string Soname(const char* name, int major) {
    return "lib" + std::string(name) + ".so." + std::to_string(major);
}

bool Bind(LateFiles& files, Libav& calls) {
    if (!(true TESSK_LIBAV_CALLS(TESSK_LATE_FIND))) {
        return false;
    }
    calls.av_log_set_level(AV_LOG_QUIET);
    return true;
}

/// By the names that the game was built against, in the order in which they are loaded.
LateLibrary<Libav>& Library() {
    static LateLibrary<Libav> library(
        "Movies and some sounds cannot be played",
        {Soname("avutil", LIBAVUTIL_VERSION_MAJOR), Soname("avcodec", LIBAVCODEC_VERSION_MAJOR),
         Soname("avformat", LIBAVFORMAT_VERSION_MAJOR), Soname("swscale", LIBSWSCALE_VERSION_MAJOR)},
        Bind);
    return library;
}

}  // namespace

std::shared_ptr<const Libav> Libav::Hold() {
    return Library().Hold();
}

const Libav& Libav::Latest() {
    return Library().Latest();
}

}  // namespace Engine::Desktop
