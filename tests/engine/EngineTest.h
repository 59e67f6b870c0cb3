/*
 * Gives each test a fresh engine world, assets from a temporary folder, and frames and pointer
 * events that the test sets off itself. The world, the overlay and the log outlive a test, so the
 * fixture clears them around it.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/services/Files.h"

/// An empty scene, and templates written by the test. A fault that the test did not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Engine::World::Reset(); }
    ~EngineTest() override {
        Engine::World::Reset();
        Engine::Assets::SetOverlay({});
        std::filesystem::remove_all(folder);
        // Comes last, so that faults logged while the world is torn down count as well.
        EXPECT_THAT(Engine::Log::TakeFaults(), testing::IsEmpty());
    }

    void WriteAsset(const std::string& name, const std::string& text) {
        Engine::Files::WriteFile(folder / name, text);
        Engine::Assets::SetOverlay(folder);
    }

    Engine::Ref<Engine::Object> Make(const std::string& root) {
        // Each call overwrites the same Test.xml, then builds an object from it at once.
        WriteAsset("Test.xml", "<Template>" + root + "</Template>");
        return Engine::Instantiate("Test");
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Engine::World::Step();
        }
    }

    static void Tap(Engine::Vec2 position) {
        Engine::Input::Press(position);
        Engine::Input::Release(position);
    }

    static void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
        Engine::Input::Press(from);
        // Counting from 1 puts the last move exactly on `to`: ten frames move to 0.1, 0.2 and so
        // on up to 1.0 of the way.
        for (int i = 1; i <= frames; ++i) {
            Engine::Input::MovePointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Frames();
        }
        Engine::Input::Release(to);
    }

private:
    // The process id keeps tests that run in parallel processes out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessk-assets-" + std::to_string(getpid()));
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // The limit is on the distance, not on each coordinate.
    return (arg - Engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.1f;
}
