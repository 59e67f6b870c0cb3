#pragma once

#include <gmock/gmock.h>

#include "driver/Commands.h"
#include "engine/services/Log.h"

/// A test that plays the real game through the driver, whose methods are its own: a step that cannot be taken ends the
/// test, and any fault fails it. It starts with no scene, a new data folder, a fixed seed and a fixed clock.
class PlayTest : public testing::Test, protected Driver {
protected:
    /// Monday 2024-01-15 10:00:00, server time.
    static constexpr uint64_t StartStamp = 1'705'312'800;

    static Options Defaults() { return {.seed = 1, .clock = StartStamp, .scene = ""}; }

    explicit PlayTest(Options options = Defaults()) : Driver(std::move(options)) {}
    ~PlayTest() override { EXPECT_THAT(Engine::Log::TakeFaults(), testing::IsEmpty()); }

    /// One line of the driver's protocol, such as `login` or `call CreateAvatar ["欧冶子"]`.
    Zarn::Value Do(std::string_view line) { return Commands::Run(*this, line); }

    /// Waits for a control, and taps it.
    void Press(std::string_view path) {
        Wait(path);
        Tap(path);
    }

    /// The object, or its behaviour, whose path ends so.
    static Engine::Ref<Engine::Object> At(std::string_view path) {
        const auto object = Survey::Find(path);
        return object ? object : throw std::runtime_error("there is no object " + std::string(path));
    }
    template <class T>
    static Engine::Ref<T> At(std::string_view path) {
        return At(path)->At<T>(".");
    }
};
