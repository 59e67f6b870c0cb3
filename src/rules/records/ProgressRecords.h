#pragma once

#include "framework/core/PlaceMap.h"
#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// The cleared nodes of one story map: a mask for each level of each part, bit n - 1 for node n.
struct BATTLE_FIELD_DATA : Zarn::LIVE_OBJECT {
    static constexpr uint16_t MapCount = 5;
    static constexpr uint16_t PartCount = 5;
    static constexpr uint16_t LevelCount = 4;

    /// The level's place in `Levels`; none for a level outside the story.
    static std::optional<size_t> LevelPlace(uint16_t map, uint16_t part, uint16_t level);

    uint16_t MapId = 0;
    std::vector<uint32_t> Levels = std::vector<uint32_t>(PartCount * LevelCount);
};
BOOST_DESCRIBE_STRUCT(BATTLE_FIELD_DATA, (Zarn::LIVE_OBJECT), (MapId, Levels))

/// Story progress: the level last entered and the furthest one opened.
struct BATTLE_DATA : Zarn::LIVE_OBJECT {
    static std::string NodeKey(int map, int part, int level, int node);

    uint16_t Last_MapId = 1;
    uint16_t Last_MapPartIndex = 1;
    uint16_t Last_MapLevelIndex = 1;
    bool IsFirstOpenMap = true;  ///< Until the first fight in the furthest map.
    uint16_t Last_TeamId = 0;
    uint32_t PVEShengNum = 0;  ///< Fights won.
    uint32_t PVEFuNum = 0;     ///< Fights lost.
    Zarn::Text FightSlogen;    ///< The player's battle slogan.
    uint16_t Max_MapLevelIndex = 1;
    uint16_t Max_MapId = 1;
    uint16_t Max_MapPartIndex = 1;
    std::vector<std::string> Battle_Result;  ///< The `NodeKey` of each node won with grade S or SS.
};
BOOST_DESCRIBE_STRUCT(BATTLE_DATA, (Zarn::LIVE_OBJECT),
                      (Last_MapId, Last_MapPartIndex, Last_MapLevelIndex, IsFirstOpenMap, Last_TeamId, PVEShengNum,
                       PVEFuNum, FightSlogen, Max_MapLevelIndex, Max_MapId, Max_MapPartIndex, Battle_Result))

/// One team's expedition.
struct EXPEDITION_DATA_ITEM {
    uint16_t ExpedID = 0;     ///< 0 while the team is home.
    uint16_t WhichPoint = 0;  ///< The last node that it passes.
    uint64_t StartTime = 0;
    uint64_t EndTime = 0;
};
BOOST_DESCRIBE_STRUCT(EXPEDITION_DATA_ITEM, (), (ExpedID, WhichPoint, StartTime, EndTime))

/// The expeditions opened, and those under way by team index.
struct EXPEDITION_DATA : Zarn::LIVE_OBJECT {
    uint16_t MaxExpedID = 1;
    std::vector<EXPEDITION_DATA_ITEM> Items = std::vector<EXPEDITION_DATA_ITEM>(4);
};
BOOST_DESCRIBE_STRUCT(EXPEDITION_DATA, (Zarn::LIVE_OBJECT), (MaxExpedID, Items))

/// One running quest.
struct QUEST_ITEM {
    uint64_t ResetTime = 0;                    ///< 0 for never.
    std::vector<int32_t> Data = {0, 0, 0, 0};  ///< Progress by target index.
};
BOOST_DESCRIBE_STRUCT(QUEST_ITEM, (), (ResetTime, Data))

/// Quests by id.
struct QUEST_DATA : Zarn::LIVE_OBJECT {
    Zarn::PlaceMap<uint32_t, uint64_t> Completed;  ///< When the completion lapses; 0 for never.
    Zarn::PlaceMap<uint32_t, QUEST_ITEM> Inprogress;
};
BOOST_DESCRIBE_STRUCT(QUEST_DATA, (Zarn::LIVE_OBJECT), (Completed, Inprogress))

/// The story dialogues seen, in order; an id may repeat.
struct DIALOGUE_DATA : Zarn::LIVE_OBJECT {
    std::vector<uint16_t> Dialogues;
};
BOOST_DESCRIBE_STRUCT(DIALOGUE_DATA, (Zarn::LIVE_OBJECT), (Dialogues))
