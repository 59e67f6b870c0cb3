#pragma once

#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// One global tuning value: the name of a field of `ContentManager::ValueConfig`, and its value as text.
struct VALUE_CONFIG : Zarn::CONTENT_OBJECT {
    std::string Name;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(VALUE_CONFIG, (Zarn::CONTENT_OBJECT), (Name, Value))

/// One player level.
struct AVATAR_LEVEL_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t Level = 0;
    uint32_t UpExp = 0;         ///< Experience needed to leave the level; 0 at the top.
    AVATAR_RESOURCE MaxRes;     ///< Regain stops here.
    AVATAR_RESOURCE RegainRes;  ///< Regained each whole minute.
};
BOOST_DESCRIBE_STRUCT(AVATAR_LEVEL_CONFIG, (Zarn::CONTENT_OBJECT), (Level, UpExp, MaxRes, RegainRes))

/// One sword level, with the experience that a sword of that level gains from a fight of each grade.
struct CARD_LEVEL_CONFIG : Zarn::CONTENT_OBJECT {
    uint16_t Level = 0;
    uint32_t UpExp = 0;       ///< Experience needed to leave the level; 0 at the top.
    float LevelRatio = 0;     ///< Scales life and attack.
    float IntimacyLimit = 0;  ///< The share of a sword's `IntimacyMax` within reach.
    uint32_t Exp_FAIL = 0;
    uint32_t Exp_C = 0;
    uint32_t Exp_B = 0;
    uint32_t Exp_A = 0;
    uint32_t Exp_S = 0;
    uint32_t Exp_SS = 0;

    /// 0 for a number that is no grade.
    uint32_t ExpFor(BATTLE_RANK rank) const;
};
BOOST_DESCRIBE_STRUCT(CARD_LEVEL_CONFIG, (Zarn::CONTENT_OBJECT),
                      (Level, UpExp, LevelRatio, IntimacyLimit, Exp_FAIL, Exp_C, Exp_B, Exp_A, Exp_S, Exp_SS))

/// Swords and gems share one numbering.
struct ITEM_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t ItemId = 0;
    ITEM_RARITY ItemRarity = ITEM_RARITY::OneStar;
};
BOOST_DESCRIBE_STRUCT(ITEM_CONFIG, (Zarn::CONTENT_OBJECT), (ItemId, ItemRarity))

/// One sword.
struct CARD_CONFIG : ITEM_CONFIG {
    std::string Name;
    std::string CodeName;  ///< The folder of its portraits and voices.
    FIGHT_ATTRIBUTES FightAttributes;
    uint32_t RefineryExp = 0;  ///< Base of the experience it gives when devoured.
    std::string Descript;
    std::string Dialogue;          ///< Its line when it is revealed.
    uint32_t IntimacyMax = 0;      ///< Reaching it awakens the sword.
    uint32_t LoungewarePrice = 0;  ///< The price of its casual outfit.
};
BOOST_DESCRIBE_STRUCT(CARD_CONFIG, (ITEM_CONFIG),
                      (Name, CodeName, FightAttributes, RefineryExp, Descript, Dialogue, IntimacyMax, LoungewarePrice))

/// One gem.
struct GEM_CONFIG : ITEM_CONFIG {
    std::string CodeName;  ///< Its icon.
    std::string GemName;   ///< Shared by the gems of one type.
    uint16_t GemLevel = 0;
    uint16_t EquLevel = 0;       ///< Sword level needed to inlay it.
    uint16_t CombineNumber = 0;  ///< Gems used up by one combine.
    uint32_t CombineTarget = 0;  ///< The gem that a combine makes; 0 for none.
    FIGHT_ATTRIBUTES MaxFightAttributes;
    FIGHT_ATTRIBUTES MinFightAttributes;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(GEM_CONFIG, (ITEM_CONFIG),
                      (CodeName, GemName, GemLevel, EquLevel, CombineNumber, CombineTarget, MaxFightAttributes,
                       MinFightAttributes, Desc))

/// One skill.
struct EFFECT_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t EffectId = 0;
    std::string CodeName;  ///< Its icon.
    std::string EffectName;
    uint32_t EffectPrice = 0;  ///< The price of setting it on a sword without a copy in hand.
    std::string EffectDesc;
};
BOOST_DESCRIBE_STRUCT(EFFECT_CONFIG, (Zarn::CONTENT_OBJECT), (EffectId, CodeName, EffectName, EffectPrice, EffectDesc))

/// One outcome of forging.
struct FORGE_FORMULA_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t ItemID = 0;
    AVATAR_RESOURCE MakeRes;  ///< The closer the resources put in are to these, the likelier the outcome.
    uint32_t ResOffset = 0;
    uint32_t Weight = 0;
    uint32_t WeightEx = 0;   ///< Extra weight with the auxiliary material.
    uint32_t ForgeTime = 0;  ///< In seconds.
};
BOOST_DESCRIBE_STRUCT(FORGE_FORMULA_CONFIG, (Zarn::CONTENT_OBJECT),
                      (ItemID, MakeRes, ResOffset, Weight, WeightEx, ForgeTime))

/// One row of a drop group; a drop draws one row by weight.
struct DROPTABLE_ITEM_CONFIG : Zarn::CONTENT_OBJECT {
    uint32_t GroupId = 0;
    uint32_t ItemId = 0;  ///< 0 drops nothing.
    uint32_t Count = 0;
    uint32_t Weight = 0;
};
BOOST_DESCRIBE_STRUCT(DROPTABLE_ITEM_CONFIG, (Zarn::CONTENT_OBJECT), (GroupId, ItemId, Count, Weight))
