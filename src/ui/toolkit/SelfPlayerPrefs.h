#pragma once

#include <string>
#include <string_view>

#include "framework/core/Text.h"

/// The player's tutorial flags, which the server keeps.
namespace SelfPlayerPrefs {

/// The first tutorial: a fight, the forge and a team. Its stage is in `GuideStates`.
inline constexpr auto IsFirstLogin = "IsFirstLogin";
inline constexpr auto IsFirstGem = "IsFirstGem";
inline constexpr auto IsFirstRefinery = "IsFirstRefinery";
inline constexpr auto IsFirstTeaParty = "IsFirstTeaParty";
inline constexpr auto IsFirstExpedition = "IsFirstExpedition";
inline constexpr auto IsFirstIllustration = "IsFirstIllustration";
inline constexpr auto IsFirstQuest = "IsFirstQuest";
/// Stroking (MoDao) a wounded leader.
inline constexpr auto IsFirstMoDao = "IsFirstMoDao";

inline constexpr auto NotBegun = "istrue";
inline constexpr auto SecondStep = "istrue1";
inline constexpr auto Done = "isfalse";

/// None for a key that is no flag.
Zarn::Text GetString(std::string_view key);
/// Holds at once, and is sent to the server.
void SetString(std::string_view key, const std::string& value);

inline bool IsNotBegun(std::string_view key) {
    return GetString(key) == NotBegun;
}
inline bool IsAtSecondStep(std::string_view key) {
    return GetString(key) == SecondStep;
}

}  // namespace SelfPlayerPrefs

/// The stage of the first tutorial, which this device keeps.
namespace GuideStates {

inline constexpr auto Main = "isMain";
inline constexpr auto Fight = "isFight";
inline constexpr auto Forge = "isForge";
inline constexpr auto Forge1 = "isForge1";
inline constexpr auto Team = "isTeam";
inline constexpr auto Team1 = "isTeam1";
inline constexpr auto Team2 = "isTeam2";
inline constexpr auto End = "isEnd";

/// Whether the player's first tutorial is still running, and at that stage.
bool IsAt(std::string_view stage);
void Set(std::string_view stage);
/// Ends the first tutorial, for the device and for the player.
void Finish();

}  // namespace GuideStates
