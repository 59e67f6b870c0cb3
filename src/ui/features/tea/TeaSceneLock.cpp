/*
 * Decides whether a tea-party scene is open and words the condition for opening it, both by the
 * scene's LockType. A new kind of lock needs a case in each function, or the scene stays shut
 * without an explanation.
 */
#include "ui/features/tea/TeaSceneLock.h"

#include "ui/toolkit/Screen.h"

namespace TeaSceneLock {

bool IsOpen(const CHATTEA_SCENE_CONFIG& scene) {
    switch (scene.LockType) {
        case CHATTEA_SCENE_CONFIG::Open:
            return true;
        case CHATTEA_SCENE_CONFIG::Bought:
            return std::ranges::count(Require(Game::Data().teaPartData()).BoughtSceneIndex, scene.Index) > 0;
        case CHATTEA_SCENE_CONFIG::PlayerLevel:
            // Reaching the level is enough: a lock of 10 opens at level 10.
            return Game::Player()->Level >= scene.LockType_2_Lv;
        case CHATTEA_SCENE_CONFIG::SwordObtained: {
            // An entry in the book is not sufficient by itself; the sword must also be marked as
            // obtained.
            const auto entry = Game::Data().GetIlluCardData(scene.LockType_3_Sword);
            return entry && entry->IsGot;
        }
        case CHATTEA_SCENE_CONFIG::StagePassed:
            return Game::Data().IsTongGuan(scene.LockType_4_Stage);
        default:
            return false;
    }
}

std::string Condition(const CHATTEA_SCENE_CONFIG& scene) {
    switch (scene.LockType) {
        case CHATTEA_SCENE_CONFIG::Bought:
            return PriceText(GameText::NeedSthToUnlockScene, scene.LockType_1_Fu);
        case CHATTEA_SCENE_CONFIG::PlayerLevel:
            return GameText::Format(GameText::NeedLvToUnlockScene, scene.LockType_2_Lv);
        case CHATTEA_SCENE_CONFIG::SwordObtained:
            return GameText::NeedSthToUnlockScene + Game::Content().RequireCardConfig(scene.LockType_3_Sword).Name;
        case CHATTEA_SCENE_CONFIG::StagePassed:
            return GameText::Format(GameText::NeedStageToUnlockScene,
                                    LiveDataCommon::GetStageName(scene.LockType_4_Stage));
        // Covers scenes without a lock too; TeaPartyMain::UnlockScene takes the empty text as
        // nothing to ask.
        default:
            return {};
    }
}

}  // namespace TeaSceneLock
