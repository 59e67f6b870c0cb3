/*
 * Mounts a tmpfs over a folder, made first if need be, and detaches it at the end.
 */
#include "support/SmallDisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

constexpr size_t BlockSize = 4096;

}  // namespace

SmallDisk::SmallDisk(std::filesystem::path where) : path(std::move(where)) {
    std::filesystem::create_directories(path);
    mounted = geteuid() == 0 && mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted) {
        umount2(path.c_str(), MNT_DETACH);
    }
}

void SmallDisk::Fill() const {
    const std::string block(BlockSize, 'x');
    std::ofstream filler(path / "filler", std::ios::binary);
    // Only a failed write ends this, so `mounted` must hold first: otherwise the disk beneath is
    // what fills up.
    while (filler.write(block.data(), std::ssize(block))) {
    }
}

void SmallDisk::Empty() const {
    std::filesystem::remove(path / "filler");
}
