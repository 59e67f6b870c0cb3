#pragma once

#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// How often a quest can be taken again; `NAVER` is never.
enum class QUESTRESET_TYPE : int32_t { NAVER, DAILY, WEEKLY, MONTHLY, YEARLY };

/// One quest. An empty condition or target type, and a drop of item 0, stand for none.
struct QUEST_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t QuestID = 0;
    std::string QuestTag;  ///< Its tab: "Everday", "Main" or "Active".
    std::string QuestName;
    std::string QuestDesc;
    QUESTRESET_TYPE ResetType = QUESTRESET_TYPE::NAVER;
    uint64_t ResetTime = 0;   ///< A stamp whose place in the day, week, month or year is the moment of reset.
    uint64_t AcceptTime = 0;  ///< Start of the window in which it can be taken; 0 for no window.
    uint64_t EndTime = 0;
    uint32_t ParentQuest = 0;  ///< Must be completed first; 0 for none.
    uint32_t LevelRequire = 0;
    std::string Condition01_Type;
    std::vector<int32_t> Condition01_Value;
    std::string Condition02_Type;
    std::vector<int32_t> Condition02_Value;
    std::string Target01_Type;
    std::vector<int32_t> Target01_Value;
    std::string Target02_Type;
    std::vector<int32_t> Target02_Value;
    uint32_t Drop01_Item = 0;
    uint32_t Drop01_Count = 0;
    uint32_t Drop02_Item = 0;
    uint32_t Drop02_Count = 0;
    uint32_t Drop03_Item = 0;
    uint32_t Drop03_Count = 0;
    uint32_t Drop04_Item = 0;
    uint32_t Drop04_Count = 0;

    /// The drops that name an item, in order.
    RewardList Rewards() const;
};
BOOST_DESCRIBE_STRUCT(QUEST_CONFIG, (Zarn::CONTENT_OBJECT),
                      (QuestID, QuestTag, QuestName, QuestDesc, ResetType, ResetTime, AcceptTime, EndTime, ParentQuest,
                       LevelRequire, Condition01_Type, Condition01_Value, Condition02_Type, Condition02_Value,
                       Target01_Type, Target01_Value, Target02_Type, Target02_Value, Drop01_Item, Drop01_Count,
                       Drop02_Item, Drop02_Count, Drop03_Item, Drop03_Count, Drop04_Item, Drop04_Count))

/// One sign-in reward.
struct DAILY_REWARD_CONFIG : Zarn::CONTENT_OBJECT {
    static constexpr const char* RunningDaysTag = "DAILY";
    static constexpr const char* DayOfMonthTag = "MONTH";

    std::string Tag;
    uint16_t Index = 0;  ///< Counted from 1.
    uint32_t ItemId = 0;
    uint32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(DAILY_REWARD_CONFIG, (Zarn::CONTENT_OBJECT), (Tag, Index, ItemId, Count))

/// One line of a tea-party dialogue.
struct CHATTEA_DIALOG_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t GroupID = 0;
    uint16_t Index = 0;     ///< Counted from 0.
    uint16_t Personal = 0;  ///< The speaker's place among the talkers.
    std::string Content;
};
BOOST_DESCRIBE_STRUCT(CHATTEA_DIALOG_CONFIG, (Zarn::CONTENT_OBJECT), (GroupID, Index, Personal, Content))

/// One tea-party scene and its lock.
struct CHATTEA_SCENE_CONFIG : Zarn::CONTENT_OBJECT {
    enum Lock : uint16_t { Open, Bought, PlayerLevel, SwordObtained, StagePassed };

    uint16_t Index = 0;
    uint16_t Intimacy = 0;
    uint32_t AssociatedSword = 0;
    float AssociatedSword_AdditionRatio = 0;
    uint16_t LockType = Open;
    uint16_t LockType_1_Fu = 0;  ///< The price in 符.
    uint16_t LockType_2_Lv = 0;
    uint32_t LockType_3_Sword = 0;
    std::string LockType_4_Stage;  ///< Map, part and level, joined by commas.
};
BOOST_DESCRIBE_STRUCT(CHATTEA_SCENE_CONFIG, (Zarn::CONTENT_OBJECT),
                      (Index, Intimacy, AssociatedSword, AssociatedSword_AdditionRatio, LockType, LockType_1_Fu,
                       LockType_2_Lv, LockType_3_Sword, LockType_4_Stage))

/// One product paid for through the platform.
struct PAYMENT_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t Index = 0;
    std::string ProductId;
    uint16_t Amount = 0;
    std::string Des;
    std::string Price;      ///< As shown.
    uint32_t PriceInt = 0;  ///< As passed to the platform.
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(PAYMENT_CONFIG, (Zarn::CONTENT_OBJECT), (Index, ProductId, Amount, Des, Price, PriceInt, Icon))

/// One offer of the store, bought with 符.
struct STORE_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t Index = 0;
    std::string GoodsId;  ///< Item ids, separated by ";".
    uint32_t Amount = 0;  ///< Of each item.
    uint32_t Price = 0;
    std::string Icon;
    std::string Des;
};
BOOST_DESCRIBE_STRUCT(STORE_CONFIG, (Zarn::CONTENT_OBJECT), (Index, GoodsId, Amount, Price, Icon, Des))
