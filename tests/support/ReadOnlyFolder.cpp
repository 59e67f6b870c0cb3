/*
 * Takes write access away in the constructor and gives it back in the destructor, through a mount
 * for root and permission bits for others.
 */
#include "support/ReadOnlyFolder.h"

#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : path(std::move(folder)), root(geteuid() == 0) {
    if (!root) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
        holds = true;
    } else if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        // Linux ignores the read-only flag while making a bind mount, hence this second step.
        holds = mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!holds) {
            umount2(path.c_str(), MNT_DETACH);
        }
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (!root) {
        fs::permissions(path, fs::perms::owner_all);
    } else if (holds) {
        umount2(path.c_str(), MNT_DETACH);
    }
}
