#pragma once

/// What a purchase report says was bought.
namespace PurchaseKind {

inline constexpr const char* ActionPoints = "101";
inline constexpr const char* Team = "102";
inline constexpr const char* GemReroll = "103";
inline constexpr const char* GemSlot = "104";
inline constexpr const char* QuickExpedition = "201";
inline constexpr const char* Outfit = "301";
inline constexpr const char* TeaParty = "302";
inline constexpr const char* ForgeSlot = "401";
inline constexpr const char* QuickForge = "402";
inline constexpr const char* Divination = "501";

}  // namespace PurchaseKind

/// Why the host's item log says an item came or went.
namespace ItemReason {

inline constexpr const char* NewPlayer = "角色创立";
inline constexpr const char* Regain = "资源恢复";
inline constexpr const char* BattleDrop = "战斗掉落";
inline constexpr const char* Forge = "铸灵";
inline constexpr const char* GemCombine = "琳琅";
inline constexpr const char* Devour = "噬魂";
inline constexpr const char* Equip = "列阵";
inline constexpr const char* ExpeditionDrop = "远征掉落";
inline constexpr const char* Quest = "任务奖励";
inline constexpr const char* SignIn = "签到";
inline constexpr const char* Gift = "礼盒";
inline constexpr const char* Store = "商城";

}  // namespace ItemReason
