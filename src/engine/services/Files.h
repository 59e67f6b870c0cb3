#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Whole files, read and written. Every failure is a `std::runtime_error` that names the file. Only regular files are
/// read or replaced: a folder, a pipe or a device in a file's place is an error, and never waited on.
namespace Engine::Files {

inline constexpr size_t DefaultSizeLimit = size_t{64} << 20;

/// Refuses a file of more than `limit` bytes.
std::string ReadFile(const std::filesystem::path& path, size_t limit = DefaultSizeLimit);

/// Replaces the file through a temporary one beside it, making its folder if need be; the new file may be read and
/// written by its owner only. Whenever this fails or the process dies, `path` holds its old bytes or the new ones,
/// whole. A link is written through: the file it leads to is replaced, in that file's folder, and a link that leads
/// nowhere is an error.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether anything has that name, even a link that leads nowhere.
bool Taken(const std::filesystem::path& path);

/// Makes a missing folder, and any missing above it; the folder itself for its owner only.
void MakeFolder(const std::filesystem::path& folder);

/// Stands guard over one folder: `keep` runs before any file is written straight into it, whether or not the folder is
/// there, and may make it again, or throw to refuse the write. An empty `keep` ends the guard.
void GuardFolder(const std::filesystem::path& folder, std::function<void()> keep);

/// `SyncFolder` and `Written` come after the rename, when the new file is in place: before the folder's sync, and once
/// it is done.
enum class WriteStep { Create, Write, Check, Sync, Rename, SyncFolder, Written };
using WriteHook = std::function<void(WriteStep step, const std::filesystem::path& temporary)>;

/// For tests: `hook` runs before each step of every `WriteFile`, and may throw or damage the temporary file.
void SetWriteHook(WriteHook hook);

}  // namespace Engine::Files
