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
constexpr size_t ChunkSize = 64 * 1024;

WriteHook writeHook;

[[noreturn]] void Fail(const std::string& action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

void Begin(WriteStep step, const fs::path& temporary) {
    if (writeHook) {
        writeHook(step, temporary);
    }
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

void WriteTemporary(const fs::path& temporary, std::string_view bytes) {
    Begin(WriteStep::Create, temporary);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // A temporary file left by an older copy keeps its mode through O_TRUNC.
    if (file.descriptor < 0 || fchmod(file.descriptor, NewFileMode) != 0) {
        Fail("create", temporary);
    }
    Begin(WriteStep::Write, temporary);
    WriteAll(file, bytes, temporary);
    Begin(WriteStep::Check, temporary);
    if (ReadFile(temporary, bytes.size()) != bytes) {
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

}  // namespace

std::string ReadFile(const fs::path& path, size_t limit) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) {
        Fail("open", path);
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
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = fs::path(path) += ".tmp";
    fs::create_directories(folder);
    try {
        WriteTemporary(temporary, bytes);
        Begin(WriteStep::Rename, temporary);
        fs::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    Begin(WriteStep::SyncFolder, temporary);
    SyncFolder(folder);
    Begin(WriteStep::Written, temporary);
}

void SetWriteHook(WriteHook hook) {
    writeHook = std::move(hook);
}

}  // namespace Engine::Files
