#pragma once

/// The keys of the preferences that more than one screen uses. The sound settings are reached through `Sound`.
namespace PrefKeys {

/// "true" until the intro movie has played.
inline constexpr auto PlayStartMp4 = "PlayStartMp4";
/// The scene that the loading scene leads to.
inline constexpr auto SceneName = "SceneName";
/// The stage of the first tutorial; see `GuideStates`.
inline constexpr auto GuideStates = "GuideStates";

// The level being walked.
inline constexpr auto MapIndex = "MapIndex";
inline constexpr auto MapPartIndex = "MapPartIndex";
inline constexpr auto MapLevelIndex = "MapLevelIndex";
inline constexpr auto MapTeamIndex = "MapTeamIndex";
inline constexpr auto MapNodeIndex = "MapNodeIndex";
inline constexpr auto IsFirstUpMaxLevel = "IsFirstUpMaxLevel";
/// The health that each team position carries to the next fight.
inline constexpr const char* CardHp[] = {"CardHp0", "CardHp1", "CardHp2", "CardHp3", "CardHp4"};

/// The health and the code name of the leader (DuiZhang) after the last fight.
inline constexpr auto DuiZhangHp = "DuiZhangHp";
inline constexpr auto DuiZhangCodeName = "DuiZhangCodeName";
/// The value of `DuiZhangHp` when there is no wound to show.
inline constexpr int NoWound = -1;

}  // namespace PrefKeys
