#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's small settings, kept in the persistent folder; in memory only while no such folder is set.
/// A key that is missing, or that holds another type, reads as the fallback.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void Delete(std::string_view key);

/// Writes any changes now. A failure is logged, and the changes stay pending.
void Save();
/// For the frame loop: writes changes at once, but not again within half a second.
void SaveIfDue();
/// Why the last write failed, while its changes are still pending; none once a write succeeds.
const std::optional<std::string>& SaveError();
/// Where they are kept; empty while in memory only.
const std::filesystem::path& File();
/// Forgets what is in memory, as a new process would; the next use reads the file.
void Reset();

}  // namespace Engine::Preferences
