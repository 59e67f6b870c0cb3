#include "engine/desktop/Allocator.h"

#include <malloc.h>

namespace Engine::Desktop {
namespace {

constexpr int Arenas = 2;
constexpr int SmallestMappedBlock = 256 * 1024;
/// The software rasteriser takes blocks of 64 KiB for each frame that it draws and frees them once the frame is shown;
/// with the allocator's own threshold of 128 KiB, the top of the heap would go back to the system and be taken again
/// several times a frame, each time with a system call and then a fault on every page. Memory that art leaves is
/// still given back, by `Reclaimer`.
constexpr int KeptAtTheTop = 8 << 20;

}  // namespace

void TuneAllocator() {
    mallopt(M_ARENA_MAX, Arenas);
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
}

}  // namespace Engine::Desktop
