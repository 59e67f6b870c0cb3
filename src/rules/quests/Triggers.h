#pragma once

#include <cstdint>

#include "framework/events/Event.h"
#include "rules/records/Values.h"

/// Something that happens in play and that quests can count. Each kind holds one event, `e`.
struct QuestTrigger {
    virtual ~QuestTrigger() = default;
};

namespace Trigger {

template <class... Args>
struct With : QuestTrigger {
    Zarn::Event<Args...> e;
};

/// The player has reached that level.
struct AvatarUpLevel : With<uint16_t> {};
/// A sortie, with the item ids of the team's five positions, 0 where one is free.
struct CardChuZhan : With<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t> {};
/// The sword of that item id has reached that level.
struct CardUpLevel : With<uint32_t, uint16_t> {};
/// A tea party was held.
struct ChaHuiCiShu : With<> {};
/// A forged sword was collected.
struct DuanDaoChengGong : With<> {};
/// Gems were combined.
struct LinLangHeCheng : With<> {};
/// An inlaid gem was rerolled.
struct LinLangShuaXin : With<> {};
/// A gem was inlaid.
struct LinLangXingQian : With<> {};
/// An item was gained: its id and count.
struct ShouJiZiYuan : With<uint32_t, uint32_t> {};
/// A level's finishing node was won: map, part, level and grade.
struct TongGuanBoss : With<uint16_t, uint16_t, uint16_t, BATTLE_RANK> {};
/// A sword was fed.
struct TunShiDaoJianCiShu : With<> {};
/// A sword was fed that many others.
struct TunShiDaoJianGeShu : With<uint16_t> {};
/// The expedition of that id was collected.
struct WanChengExpedition : With<uint16_t> {};
/// A story fight ended, won or lost: map, part, level and grade.
struct WanChengFuBen : With<uint16_t, uint16_t, uint16_t, BATTLE_RANK> {};
/// That much 符 was spent.
struct XiaoHaoFu : With<uint32_t> {};

}  // namespace Trigger
