#pragma once

#include <filesystem>

/// Makes a folder read-only for as long as it lives, as a disk mounted read-only would be. Root, whom permissions do
/// not stop, gets a read-only bind mount of the folder over itself; anyone else, the folder's permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// Whether the folder could be made read-only: root may be refused the mount.
    bool Holds() const { return holds; }

private:
    const std::filesystem::path path;
    const bool root;
    bool holds = false;
};
