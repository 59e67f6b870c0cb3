#pragma once

#include <filesystem>

/// A tmpfs of 64 KiB mounted over a folder for as long as it lives, to be filled. Only root may mount.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path where);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Fills what room is left with one file.
    void Fill() const;
    void Empty() const;

    const std::filesystem::path path;
    bool mounted = false;
};
