#pragma once

#include "ui/toolkit/Screen.h"

/// How the team's positions and the sword card both show a sword.
namespace SwordLook {

inline const char* PoseOf(const CARD_DATA& card) {
    return card.IsOpenEx ? Pose::Ultimate : Pose::Stand;
}

inline float ExpShare(const CARD_DATA& card) {
    return ::ExpShare(card.CurExp, LiveDataCommon::GetCardLevelConfig(card).UpExp);
}

}  // namespace SwordLook
