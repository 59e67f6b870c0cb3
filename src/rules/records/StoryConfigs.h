#pragma once

#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// The grade of a divination sign, from 上上签 down to 下签.
enum class DIVINATION_RANK : int32_t { UUQ, UQ, ZUQ, ZQ, DQ };

/// One of a node's places for an enemy; `id` 0 leaves it empty.
struct EnemySlot {
    uint16_t level = 0;
    uint16_t id = 0;
};
inline constexpr size_t EnemySlotCount = 5;

/// One divination sign, drawn before a fight.
struct DIVINATION_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t Index = 0;
    std::string SignName;
    uint32_t Weight = 0;
    FIGHT_ATTRIBUTES Add;  ///< Given to every sword of the player's side.
    DIVINATION_RANK DivinationRank = DIVINATION_RANK::UUQ;
};
BOOST_DESCRIBE_STRUCT(DIVINATION_CONFIG, (Zarn::CONTENT_OBJECT), (Index, SignName, Weight, Add, DivinationRank))

/// One enemy of the story or of an expedition.
struct MAP_ENEMY_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t EnemyId = 0;
    std::string Name;
    std::string CodeName;  ///< The folder of its portraits.
    ITEM_RARITY ItemRarity = ITEM_RARITY::OneStar;
    FIGHT_ATTRIBUTES FightAttributes;
};
BOOST_DESCRIBE_STRUCT(MAP_ENEMY_CONFIG, (Zarn::CONTENT_OBJECT), (EnemyId, Name, CodeName, ItemRarity, FightAttributes))

/// One node of a story level. A level's nodes are listed in node order.
struct MAP_NODE_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t MapIndex = 0;
    std::string MapAgeName;
    uint16_t MapPartIndex = 0;
    std::string MapPartName;
    uint16_t MapLevelIndex = 0;
    std::string MapLevelName;
    std::string MapPartDes;
    std::string MapSharp;  ///< The level's map shape.
    uint16_t MapNodeIndex = 0;
    uint32_t Weight = 0;  ///< When the walk chooses its next node.
    bool IsFinish = false;
    uint32_t MapNodeExp = 0;
    uint16_t MapNodeMaxLevel = 0;  ///< A team whose levels add up to more gains nothing here.
    uint16_t Enemy01_Level = 0;
    uint16_t Enemy01_Id = 0;
    uint16_t Enemy02_Level = 0;
    uint16_t Enemy02_Id = 0;
    uint16_t Enemy03_Level = 0;
    uint16_t Enemy03_Id = 0;
    uint16_t Enemy04_Level = 0;
    uint16_t Enemy04_Id = 0;
    uint16_t Enemy05_Level = 0;
    uint16_t Enemy05_Id = 0;
    uint32_t DropTable1 = 0;
    uint32_t DropTable2 = 0;
    AVATAR_RESOURCE DropRes;

    std::array<EnemySlot, EnemySlotCount> Enemies() const;
};
BOOST_DESCRIBE_STRUCT(MAP_NODE_CONFIG, (Zarn::CONTENT_OBJECT),
                      (MapIndex, MapAgeName, MapPartIndex, MapPartName, MapLevelIndex, MapLevelName, MapPartDes,
                       MapSharp, MapNodeIndex, Weight, IsFinish, MapNodeExp, MapNodeMaxLevel, Enemy01_Level, Enemy01_Id,
                       Enemy02_Level, Enemy02_Id, Enemy03_Level, Enemy03_Id, Enemy04_Level, Enemy04_Id, Enemy05_Level,
                       Enemy05_Id, DropTable1, DropTable2, DropRes))

/// One node of an expedition. The first of an expedition's nodes is its starting point.
struct EXPEDITION_NODE_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t ExpedID = 0;
    uint16_t NodeIndex = 0;
    uint32_t NodeExp = 0;
    uint16_t Enemy01_Level = 0;
    uint16_t Enemy01_Id = 0;
    uint16_t Enemy02_Level = 0;
    uint16_t Enemy02_Id = 0;
    uint16_t Enemy03_Level = 0;
    uint16_t Enemy03_Id = 0;
    uint16_t Enemy04_Level = 0;
    uint16_t Enemy04_Id = 0;
    uint16_t Enemy05_Level = 0;
    uint16_t Enemy05_Id = 0;
    uint32_t DropTable1 = 0;
    uint32_t DropTable2 = 0;
    AVATAR_RESOURCE DropRes;

    std::array<EnemySlot, EnemySlotCount> Enemies() const;
};
BOOST_DESCRIBE_STRUCT(EXPEDITION_NODE_CONFIG, (Zarn::CONTENT_OBJECT),
                      (ExpedID, NodeIndex, NodeExp, Enemy01_Level, Enemy01_Id, Enemy02_Level, Enemy02_Id, Enemy03_Level,
                       Enemy03_Id, Enemy04_Level, Enemy04_Id, Enemy05_Level, Enemy05_Id, DropTable1, DropTable2,
                       DropRes))

/// One row of an expedition's grid: each cell `C0` to `C9` holds the number of the node drawn there, or 0.
struct EXPEDITION_ITEM_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t ExpedID = 0;
    std::string ExpedName;   ///< Empty on a row that only adds cells.
    std::string ShiDaiName;  ///< The name of its age.
    uint32_t ExpedTime = 0;  ///< In seconds.
    uint16_t ExpedStars = 0;
    uint16_t ExpedLevel = 0;
    uint16_t TeamLevel = 0;  ///< Needed to set out.
    uint16_t MapIndex = 0;   ///< With the next two, the story level that must have been passed.
    uint16_t MapPartIndex = 0;
    uint16_t MapLevelIndex = 0;
    uint16_t Line = 0;  ///< Counted from 1.
    uint16_t C0 = 0;
    uint16_t C1 = 0;
    uint16_t C2 = 0;
    uint16_t C3 = 0;
    uint16_t C4 = 0;
    uint16_t C5 = 0;
    uint16_t C6 = 0;
    uint16_t C7 = 0;
    uint16_t C8 = 0;
    uint16_t C9 = 0;
};
BOOST_DESCRIBE_STRUCT(EXPEDITION_ITEM_CONFIG, (Zarn::CONTENT_OBJECT),
                      (ExpedID, ExpedName, ShiDaiName, ExpedTime, ExpedStars, ExpedLevel, TeamLevel, MapIndex,
                       MapPartIndex, MapLevelIndex, Line, C0, C1, C2, C3, C4, C5, C6, C7, C8, C9))

/// One expedition, put together from its `EXPEDITION_ITEM_CONFIG` rows.
struct EXPEDITION_CONFIG {
    static constexpr std::pair<int, int> NoPlace{-1, -1};

    uint16_t ExpedID = 0;
    std::string ExpedName;
    std::string ShiDaiName;  ///< The name of its age.
    uint32_t ExpedTime = 0;  ///< In seconds.
    uint16_t ExpedStars = 0;
    uint16_t ExpedLevel = 0;
    uint16_t TeamLevel = 0;  ///< Needed to set out.
    uint16_t MapIndex = 0;   ///< With the next two, the story level that must have been passed.
    uint16_t MapPartIndex = 0;
    uint16_t MapLevelIndex = 0;
    std::vector<std::pair<int, int>> Nodes;  ///< Entry n - 1 is the row and column of node n, or `NoPlace`.
};

/// The header of a story dialogue.
struct DIALOGUE_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t DialogueId = 0;
    std::string DialogueName;
    uint16_t ParentId = 0;
    std::vector<uint32_t> MapPoint;  ///< Map, part and level where it plays; 0 matches any.
    std::vector<uint32_t> Cards;     ///< Swords that must all be in the fight.
};
BOOST_DESCRIBE_STRUCT(DIALOGUE_CONFIG, (Zarn::CONTENT_OBJECT), (DialogueId, DialogueName, ParentId, MapPoint, Cards))

/// One line of a story dialogue. The opacities are in percent.
struct DIALOGUE_ITEM_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t DialogueId = 0;
    uint16_t Index = 0;  ///< Counted from 0.
    uint32_t LeftCard = 0;
    float LeftCardAlpha = 0;
    uint32_t RightCard = 0;
    float RightCardAlpha = 0;
    std::string MessageText;
    std::string MessageVoice;
};
BOOST_DESCRIBE_STRUCT(DIALOGUE_ITEM_CONFIG, (Zarn::CONTENT_OBJECT),
                      (DialogueId, Index, LeftCard, LeftCardAlpha, RightCard, RightCardAlpha, MessageText,
                       MessageVoice))
