#pragma once

#include "ui/toolkit/EngineNames.h"

/// Runs an effect from its beginning. The fight's effects start their animators and particles on being shown.
inline void Replay(const Ref<Object>& effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}
