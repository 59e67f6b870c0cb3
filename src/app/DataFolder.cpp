#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "app/StartupError.h"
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

DataFolder::DataFolder(const fs::path& folder) {
    if (std::error_code error; !fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        if (!error) {
            fs::permissions(folder, fs::perms::owner_all, error);
        }
        if (error) {
            throw std::system_error(error, "cannot make " + folder.string());
        }
    }
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StartupError("游戏已经开着了，同一份存档不能同时开两次。",
                           fmt::format("another copy of the game is already running on {}", folder.string()));
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}
