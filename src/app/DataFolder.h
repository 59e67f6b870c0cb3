#pragma once

#include <filesystem>

/// The folder of the player's files, held by this process alone for as long as this lives.
class DataFolder {
public:
    /// "tessk" in the XDG data folder.
    static std::filesystem::path Default();

    /// Makes a missing folder, for its owner only. Throws if another copy of the game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int descriptor = -1;
};
