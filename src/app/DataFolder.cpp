/*
 * Finds the folder for the saves and holds it through an exclusive flock on an open descriptor of
 * the directory, so a second process that tries the same folder is refused. The constructor makes
 * the folder, locks it and then registers Keep as its guard. Keep compares the open directory with
 * the one now at the path, and makes and locks the folder anew when they differ.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "app/StartupError.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "framework/core/Error.h"

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path FolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

fs::path DataFolder::Default() {
    if (const fs::path data = FolderFrom("XDG_DATA_HOME"); !data.empty()) {
        return data / "tessk";
    }
    if (const fs::path home = FolderFrom("HOME"); !home.empty()) {
        return home / ".local" / "share" / "tessk";
    }
    throw Zarn::Error("there is no home folder to save in; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& folder) : path(folder) {
    Engine::Files::MakeFolder(path);
    Hold();
    Engine::Files::GuardFolder(path, [this] { Keep(); });
}

DataFolder::~DataFolder() {
    // The guard captures this, so it is taken off before the object goes.
    Engine::Files::GuardFolder(path, {});
    close(descriptor);
}

void DataFolder::Keep() {
    if (StillHeld()) {
        return;
    }
    Engine::Log::Warning("The data folder {} was taken away; it is made again", path.string());
    Engine::Files::MakeFolder(path);
    Hold();
}

// Inode numbers are unique only within a device, so both are compared. A folder deleted and made
// again fails the test: the open descriptor keeps the old inode in use.
bool DataFolder::StillHeld() const {
    struct stat held {};
    struct stat there {};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

void DataFolder::Hold() {
    // A flock lasts while any copy of its descriptor is open; O_CLOEXEC keeps programs started
    // from here from holding it on.
    const int opened = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    if (flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        throw StartupError("游戏已经开着了，同一份存档不能同时开两次。",
                           fmt::format("another copy of the game is already running on {}", path.string()));
    }
    // The old descriptor is closed only once the new one is ready, so a throw above leaves the
    // member unchanged.
    if (descriptor >= 0) {
        close(descriptor);
    }
    descriptor = opened;
}
