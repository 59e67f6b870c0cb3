#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/desktop/Allocator.h"

// The software rasteriser takes blocks of 64 KiB for every frame that it draws and frees them once the frame is shown:
// the heap keeps them for the next frame rather than giving them back to the system, to take them again at once.
TEST(AllocatorTest, WhatAFrameFreesAtTheTopOfTheHeapStaysThereForTheNext) {
    constexpr size_t Block = 64 * 1024;
    constexpr int BlocksAFrame = 16;
    constexpr int Frames = 3;
    Engine::Desktop::TuneAllocator();
    for (int frame = 0; frame < Frames; ++frame) {
        std::vector<void*> blocks;
        for (int block = 0; block < BlocksAFrame; ++block) {
            blocks.push_back(std::malloc(Block));
            std::memset(blocks.back(), frame, Block);
        }
        const void* top = sbrk(0);
        for (void* block : blocks) {
            std::free(block);
        }
        EXPECT_EQ(sbrk(0), top) << "frame " << frame;
    }
}
