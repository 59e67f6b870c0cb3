#pragma once

#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// The player. A team holds the Guids of its swords by position, the empty Guid where a position is free.
struct AVATAR_DATA : Zarn::LIVE_OBJECT {
    static constexpr uint16_t TeamCount = 4;
    static constexpr size_t TeamSize = 5;

    AVATAR_DATA() = default;
    AVATAR_DATA(Zarn::Text name, uint64_t createTime) : Name(std::move(name)), CreateTime(createTime) {}

    uint16_t Level = 1;
    uint32_t CurExp = 0;
    Zarn::Text Name;
    uint64_t ResLastUpdate = 0;  ///< Regain has been counted up to here.
    AVATAR_RESOURCE CurRes;
    uint32_t Money = 0;
    uint32_t ForgeTicket = 0;
    uint32_t ForgeAuxMat = 0;
    uint64_t CreateTime = 0;
    uint64_t LeiJiTime = 0;  ///< Accumulated play time in seconds, for the minors' limit.
    uint64_t LastOnLineTime = 0;
    uint16_t MaxTeam = 1;
    std::vector<Guid> Team1 = std::vector<Guid>(TeamSize);
    std::vector<Guid> Team2 = std::vector<Guid>(TeamSize);
    std::vector<Guid> Team3 = std::vector<Guid>(TeamSize);
    std::vector<Guid> Team4 = std::vector<Guid>(TeamSize);
    uint64_t MonthlyCardExpiredDate = 0;
    uint64_t MonthlyCardGetDate = 0;  ///< 00:00 of the day of the last claim.

    /// Throws for an index above 3.
    std::vector<Guid>& Team(uint16_t index);
};
BOOST_DESCRIBE_STRUCT(AVATAR_DATA, (Zarn::LIVE_OBJECT),
                      (Level, CurExp, Name, ResLastUpdate, CurRes, Money, ForgeTicket, ForgeAuxMat, CreateTime,
                       LeiJiTime, LastOnLineTime, MaxTeam, Team1, Team2, Team3, Team4, MonthlyCardExpiredDate,
                       MonthlyCardGetDate))

/// How far the tutorial has come.
struct NEWBIEGUIDE_DATA : Zarn::LIVE_OBJECT {
    NEWBIEGUIDE_NAME NewBieGuide = NEWBIEGUIDE_NAME::All("istrue");
};
BOOST_DESCRIBE_STRUCT(NEWBIEGUIDE_DATA, (Zarn::LIVE_OBJECT), (NewBieGuide))

/// One forge slot.
struct FORGE_STAGE_ITEM {
    AVATAR_RESOURCE MakeRes;
    uint64_t StartTime = 0;
    uint64_t EndTime = 0;
    uint32_t ItemId = 0;  ///< The sword in the making; 0 while the slot is free.
};
BOOST_DESCRIBE_STRUCT(FORGE_STAGE_ITEM, (), (MakeRes, StartTime, EndTime, ItemId))

/// The forge.
struct FORGE_STAGE_DATA : Zarn::LIVE_OBJECT {
    static constexpr uint16_t SlotCount = 4;

    FORGE_STAGE_ITEM Slot1;
    FORGE_STAGE_ITEM Slot2;
    FORGE_STAGE_ITEM Slot3;
    FORGE_STAGE_ITEM Slot4;
    uint16_t OpenSlot = 2;

    /// Throws for an index above 3.
    FORGE_STAGE_ITEM& Slot(uint16_t index);
};
BOOST_DESCRIBE_STRUCT(FORGE_STAGE_DATA, (Zarn::LIVE_OBJECT), (Slot1, Slot2, Slot3, Slot4, OpenSlot))

/// The day's tea parties and the scenes bought.
struct TEAPART_DATA : Zarn::LIVE_OBJECT {
    static constexpr uint16_t FreePerDay = 3;

    std::vector<uint16_t> BoughtSceneIndex;
    uint16_t RemainCount = FreePerDay;
    uint64_t LastResetTime = 0;  ///< 02:00 of the day of the last reset.
    float multiplePrice = 1;     ///< Scales the price of a further tea party.
};
BOOST_DESCRIBE_STRUCT(TEAPART_DATA, (Zarn::LIVE_OBJECT), (BoughtSceneIndex, RemainCount, LastResetTime, multiplePrice))

/// Sign-in during the month of `CheckInTime`.
struct DAILY_REWARD_DATA : Zarn::LIVE_OBJECT {
    uint64_t CheckInTime = 0;
    uint32_t MonthFlags = 0;   ///< Bit d - 1 stands for day d.
    uint16_t DayCount = 0;     ///< Days running.
    uint16_t RewardCount = 0;  ///< Rewards for running days that have been claimed.
};
BOOST_DESCRIBE_STRUCT(DAILY_REWARD_DATA, (Zarn::LIVE_OBJECT), (CheckInTime, MonthFlags, DayCount, RewardCount))
