#pragma once

#include <string>

#include "rules/records/FeatureConfigs.h"

/// What keeps the player out of a tea-party scene.
namespace TeaSceneLock {

/// A lock of an unknown kind never opens.
bool IsOpen(const CHATTEA_SCENE_CONFIG& scene);
/// Says what opens the scene; empty if nothing does, or need do.
std::string Condition(const CHATTEA_SCENE_CONFIG& scene);

}  // namespace TeaSceneLock
