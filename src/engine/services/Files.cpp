#include "engine/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// The game's files are its player's alone, whatever folder holds them.
constexpr mode_t NewFileMode = 0600;
constexpr mode_t NewFolderMode = 0700;
constexpr size_t ChunkSize = 64 * 1024;
/// As many links as the system itself follows in one name.
constexpr int MostLinks = 40;

WriteHook writeHook;

struct Guard {
    fs::path folder;
    std::function<void()> keep;
};
Guard guard;

[[noreturn]] void Fail(const std::string& action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path.string());
}

class OpenFile {
public:
    explicit OpenFile(int opened) : descriptor(opened) {}
    /// Never waits: a pipe opens at once, and is then refused as not a regular file.
    OpenFile(const fs::path& path, int flags) : OpenFile(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

[[noreturn]] void NotRegular(const fs::path& path) {
    throw std::runtime_error(path.string() + " is not a regular file");
}

void Begin(WriteStep step, const fs::path& temporary) {
    if (writeHook) {
        writeHook(step, temporary);
    }
}

/// The file that a write to `path` replaces: `path` itself, or the end of its links. It may not exist yet, but a link
/// must lead to something, and what is there must be a regular file.
fs::path WriteTarget(const fs::path& path) {
    fs::path target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(target, error);
        if (status.type() == fs::file_type::not_found && links == 0) {
            return target;
        }
        if (status.type() == fs::file_type::not_found) {
            throw std::runtime_error(path.string() + " is a link to " + target.string() + ", which is not there");
        }
        if (error) {
            throw fs::filesystem_error("cannot follow", target, error);
        }
        if (status.type() == fs::file_type::regular) {
            return target;
        }
        if (status.type() != fs::file_type::symlink) {
            NotRegular(target);
        }
        if (links == MostLinks) {
            throw std::runtime_error(path.string() + " leads through too many links");
        }
        target = target.parent_path() / fs::read_symlink(target);
    }
}

/// Creates the temporary file anew, never through a link. Whatever has its name (left by a write that was cut short, or
/// put there by someone else) is taken away first, unless it is a folder.
int CreateTemporary(const fs::path& temporary) {
    constexpr int Flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = open(temporary.c_str(), Flags, NewFileMode);
    if (descriptor >= 0 || errno != EEXIST || unlink(temporary.c_str()) != 0) {
        return descriptor;
    }
    return open(temporary.c_str(), Flags, NewFileMode);
}

void WriteAll(const OpenFile& file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
}

/// Whether the file holds exactly `bytes`, read back through its own descriptor.
bool Holds(const OpenFile& file, std::string_view bytes, const fs::path& path) {
    std::string read(bytes.size() + 1, '\0');
    size_t count = 0;
    while (count < read.size()) {
        const ssize_t got = pread(file.descriptor, read.data() + count, read.size() - count, static_cast<off_t>(count));
        if (got == 0) {
            break;
        }
        if (got > 0) {
            count += static_cast<size_t>(got);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return std::string_view(read.data(), count) == bytes;
}

void WriteTemporary(const fs::path& temporary, std::string_view bytes) {
    Begin(WriteStep::Create, temporary);
    const OpenFile file(CreateTemporary(temporary));
    // The mode is exact whatever the umask.
    if (file.descriptor < 0 || fchmod(file.descriptor, NewFileMode) != 0) {
        Fail("create", temporary);
    }
    Begin(WriteStep::Write, temporary);
    WriteAll(file, bytes, temporary);
    Begin(WriteStep::Check, temporary);
    if (!Holds(file, bytes, temporary)) {
        throw std::runtime_error(temporary.string() + " does not hold what was written to it");
    }
    Begin(WriteStep::Sync, temporary);
    if (fsync(file.descriptor) != 0) {
        Fail("sync", temporary);
    }
}

/// Makes a rename durable. Some file systems refuse; the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (file.descriptor >= 0) {
        fsync(file.descriptor);
    }
}

/// The same folder, written with or without a separator at its end.
fs::path Normal(const fs::path& folder) {
    return (fs::absolute(folder) / "").lexically_normal();
}

/// The folder is the guarded one, and kept; or made if need be.
void PrepareFolder(const fs::path& folder) {
    if (guard.keep && Normal(folder) == guard.folder) {
        guard.keep();
    } else {
        MakeFolder(folder);
    }
}

}  // namespace

std::string ReadFile(const fs::path& path, size_t limit) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) {
        const int error = errno;
        if (error == ENOENT && Taken(path)) {
            WriteTarget(path);  // A link that leads nowhere says where it leads.
        }
        errno = error;
        Fail("open", path);
    }
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) {
        Fail("open", path);
    }
    if (!S_ISREG(status.st_mode)) {
        NotRegular(path);
    }
    std::string bytes;
    char chunk[ChunkSize];
    while (const ssize_t count = read(file.descriptor, chunk, sizeof chunk)) {
        if (count > 0) {
            bytes.append(chunk, static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", path);
        }
        if (bytes.size() > limit) {
            throw std::runtime_error(path.string() + " is larger than " + std::to_string(limit) + " bytes");
        }
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    PrepareFolder(fs::absolute(path).parent_path());
    const fs::path target = fs::absolute(WriteTarget(path));
    const fs::path folder = target.parent_path();
    const fs::path temporary = fs::path(target) += ".tmp";
    try {
        WriteTemporary(temporary, bytes);
        Begin(WriteStep::Rename, temporary);
        fs::rename(temporary, target);
    } catch (...) {
        // Only what this write made goes: a folder of that name stays.
        std::error_code ignored;
        if (fs::symlink_status(temporary, ignored).type() == fs::file_type::regular) {
            fs::remove(temporary, ignored);
        }
        throw;
    }
    Begin(WriteStep::SyncFolder, temporary);
    SyncFolder(folder);
    Begin(WriteStep::Written, temporary);
}

bool Taken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return;
    }
    fs::create_directories(fs::absolute(folder).parent_path());
    if (mkdir(folder.c_str(), NewFolderMode) != 0 && errno != EEXIST) {
        Fail("make the folder", folder);
    }
}

void GuardFolder(const fs::path& folder, std::function<void()> keep) {
    guard = {Normal(folder), std::move(keep)};
}

void SetWriteHook(WriteHook hook) {
    writeHook = std::move(hook);
}

}  // namespace Engine::Files
