/*
 * Forwards the public functions for time, world and scenes to the one Stage, which holds all their
 * state. Requests to quit or to load a scene are merely recorded there.
 */
#include "engine/core/World.h"

#include "engine/core/Stage.h"

namespace Engine {

double Time::Now() {
    return static_cast<double>(Frame()) / FramesPerSecond;
}

int64_t Time::Frame() {
    return Stage::Get().Frame();
}

int64_t Time::FramesFor(double seconds) {
    constexpr double Slack = 0.001;  // 0.1f is a little more than six frames.
    constexpr double Longest = 1e12;
    // 0.1f gives 6.0000001, less the slack 5.9990001, so 6 frames; 0.11 gives 6.6 and so 7. Zero,
    // negative and NaN input end at 1. The cap comes before the cast, which is undefined for
    // values beyond int64_t.
    const double frames = std::ceil(seconds * FramesPerSecond - Slack);
    return frames > 1 ? static_cast<int64_t>(std::min(frames, Longest)) : 1;
}

Ref<Object> World::Root() {
    return &Stage::Get().Root();
}

void World::Step() {
    Stage::Get().Step();
}

void World::Reset() {
    Stage::Get().Reset();
}

void World::SetPaused(bool paused) {
    Stage::Get().SetPaused(paused);
}

void World::Quit() {
    Stage::Get().quitRequested = true;
}

bool World::QuitRequested() {
    return Stage::Get().quitRequested;
}

void World::SetViewOffset(Vec2 offset) {
    Stage::Get().viewOffset = offset;
}

Vec2 World::ViewOffset() {
    return Stage::Get().viewOffset;
}

void Scenes::Load(std::string name) {
    Stage::Get().nextScene = std::move(name);
}

std::shared_ptr<Scenes::BackgroundLoad> Scenes::LoadInBackground(std::string name) {
    // A second call replaces the first load, whose handle stays valid but no longer advances.
    return Stage::Get().backgroundLoad = std::make_shared<BackgroundLoad>(BackgroundLoad{std::move(name)});
}

const std::string& Scenes::Current() {
    return Stage::Get().scene;
}

}  // namespace Engine
