#pragma once

#include <filesystem>

/// The folder of the player's files, held by this process alone for as long as this lives. Should the folder be taken
/// away meanwhile, it is made and held again before the next file is written into it.
class DataFolder {
public:
    /// "tessk" in the XDG data folder.
    static std::filesystem::path Default();

    /// Makes a missing folder, for its owner only. Throws if another copy of the game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Before a write: unless the folder at its path is still the one held, makes it again and holds it. Throws if
    /// another copy of the game holds it by then, so that nothing is written over that copy's files.
    void Keep();

private:
    /// Whether the folder at the path is the one held.
    bool StillHeld() const;
    void Hold();

    const std::filesystem::path path;
    int descriptor = -1;
};
