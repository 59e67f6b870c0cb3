#pragma once

#include <cstdint>

/// The code that every refusal carries.
enum class NotifyCode : int32_t { Error = -1 };

/// The refusal texts that several operations share. The first two are written for the player.
namespace NotifyMessage {

inline constexpr const char* OutOfSwordRange = "刀剑已达到上限，无法获得新刀剑，请前往噬魂!";
inline constexpr const char* InsufficientMoney = "符不够";
inline constexpr const char* InvalidValue = "invalid value";

}  // namespace NotifyMessage
