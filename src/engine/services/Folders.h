#pragma once

#include <filesystem>

/// Where the game's files are.
namespace Engine::Folders {

/// The installed, read-only data: "assets", "baked" and "streaming" lie in it.
const std::filesystem::path& Data();

/// The folder of the client configuration; "streaming" in the data folder unless set.
std::filesystem::path Streaming();
void SetStreaming(std::filesystem::path folder);

/// The player's own files: the save, the preferences, downloaded content. Set before anything is saved.
const std::filesystem::path& Persistent();
void SetPersistent(std::filesystem::path folder);

}  // namespace Engine::Folders
