/*
 * Reaches the level row through the checked player record, so PlayerLevel fails just as Player
 * does when there is none.
 */
#include "ui/toolkit/Game.h"

namespace Game {

std::shared_ptr<const AVATAR_DATA> Player() {
    auto player = Data().avatarData();
    Require(player);
    return player;
}

const AVATAR_LEVEL_CONFIG& PlayerLevel() {
    return Content().GetAvatarLevelConfig(Player()->Level);
}

}  // namespace Game
