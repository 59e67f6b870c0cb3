/*
 * Finds the installed data from the running program's own location and holds the two folders that
 * callers set.
 */
#include "engine/services/Folders.h"

namespace Engine::Folders {
namespace {

namespace fs = std::filesystem;

fs::path streaming;
fs::path persistent;

fs::path FindData() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    // For example, /usr/bin/game with no /usr/bin/data/assets uses /usr/share/games/tessk.
    return fs::exists(program / "data" / "assets") ? program / "data"
                                                   : program.parent_path() / "share" / "games" / "tessk";
}

}  // namespace

const fs::path& Data() {
    static const fs::path data = FindData();
    return data;
}

fs::path Streaming() {
    // Chosen on each call, so setting an empty path restores the default.
    return streaming.empty() ? Data() / "streaming" : streaming;
}

void SetStreaming(fs::path folder) {
    streaming = std::move(folder);
}

const fs::path& Persistent() {
    return persistent;
}

void SetPersistent(fs::path folder) {
    persistent = std::move(folder);
}

}  // namespace Engine::Folders
