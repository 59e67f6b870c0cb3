#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

/// The running game as a whole.
namespace Engine::World {

/// The canvas: the nameless parent of the scene's top objects.
Ref<Object> Root();

/// Runs one frame: the pointer's drag step, first frames, fixed step, per-frame hooks, sequences, motion, late step,
/// layout, end-of-frame waits, destruction, and a requested scene load.
void Step();
/// Tears the scene down and starts over, as a new process would. Not from inside a frame.
void Reset();

/// Tells every shown behaviour that the game has gone to the background, or come back.
void SetPaused(bool paused);
void Quit();
bool QuitRequested();

/// Shifts the whole picture, in canvas units: the camera shake. A scene load clears it.
void SetViewOffset(Vec2 offset);
Vec2 ViewOffset();

}  // namespace Engine::World

/// Scenes are the templates "Scenes/" + name.
namespace Engine::Scenes {

/// A load in the background. Its progress holds at 0.9 until it is allowed to activate.
struct BackgroundLoad {
    std::string scene;
    float progress = 0;
    bool allowActivation = true;
};

/// Replaces the scene at the end of the frame.
void Load(std::string name);
std::shared_ptr<BackgroundLoad> LoadInBackground(std::string name);
/// Empty before the first load.
const std::string& Current();

}  // namespace Engine::Scenes
