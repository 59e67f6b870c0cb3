/*
 * Maps flag names to members of the player's guide data, reads them there, and writes them both
 * there and to the server. `GuideStates` combines one such flag with a stage kept in the device's
 * preferences.
 */
#include "ui/toolkit/SelfPlayerPrefs.h"

#include "engine/services/Preferences.h"
#include "ui/toolkit/Game.h"
#include "ui/toolkit/PrefKeys.h"

namespace SelfPlayerPrefs {
namespace {

using Flag = Zarn::Text NEWBIEGUIDE_NAME::*;

Flag FlagNamed(std::string_view key) {
    // In the order of `NewbieGuideFlags`.
    constexpr std::array Keys = {IsFirstLogin,      IsFirstGem,          IsFirstRefinery, IsFirstTeaParty,
                                 IsFirstExpedition, IsFirstIllustration, IsFirstQuest,    IsFirstMoDao};
    for (size_t i = 0; i < Keys.size(); ++i) {
        if (key == Keys[i]) {
            return NewbieGuideFlags[i];
        }
    }
    // A null member pointer marks an unknown key; callers must test it before using it.
    return nullptr;
}

NEWBIEGUIDE_NAME& HeldFlags() {
    return Require(Game::Data().guideData()).NewBieGuide;
}

}  // namespace

Zarn::Text GetString(std::string_view key) {
    const Flag flag = FlagNamed(key);
    return flag ? HeldFlags().*flag : std::nullopt;
}

void SetString(std::string_view key, const std::string& value) {
    // Holds only the flag being set, so the message does not carry the others' values.
    NEWBIEGUIDE_NAME change;
    if (const Flag flag = FlagNamed(key)) {
        change.*flag = value;
        HeldFlags().*flag = value;
    }
    Game::Server().NewbieGuideStates(change);
}

}  // namespace SelfPlayerPrefs

namespace GuideStates {

bool IsAt(std::string_view stage) {
    // Both must agree: a stage left on the device has no effect once the player's flag has moved
    // on from `NotBegun`.
    return SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin) &&
           Engine::Preferences::GetString(PrefKeys::GuideStates) == stage;
}

void Set(std::string_view stage) {
    Engine::Preferences::SetString(PrefKeys::GuideStates, stage);
}

void Finish() {
    SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstLogin, SelfPlayerPrefs::Done);
    Set(End);
}

}  // namespace GuideStates
