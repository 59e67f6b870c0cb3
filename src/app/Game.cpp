/*
 * Drives the game's life from loading the content, through one call of Step a frame, to the
 * teardown. Step polls web requests and services before the world moves, and saves preferences
 * last.
 */
#include "app/Game.h"

#include "binding/TesskGameClient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/services/Http.h"
#include "engine/services/Preferences.h"
#include "framework/platform/Services.h"
#include "rules/content/ContentManager.h"

namespace Game {

void Start(const std::string& scene) {
    ContentManager::Instance();
    if (!scene.empty()) {
        Engine::Scenes::Load(scene);
    }
}

void Step(int networkMilliseconds) {
    Engine::Http::Poll(networkMilliseconds);
    Engine::RunGuarded(Engine::World::Root(), Zarn::PollServices);
    Engine::World::Step();
    Engine::Preferences::SaveIfDue();
}

void Stop() {
    // The world goes first, because no screen may outlive the client that ResetGame drops.
    // Preferences are written before their own reset.
    Engine::World::Reset();
    TesskGameClient::ResetGame();
    Engine::Preferences::Save();
    Engine::Preferences::Reset();
}

}  // namespace Game
