#pragma once

#include "framework/core/Record.h"
#include "rules/records/Values.h"

/// What every owned item has.
struct ITEM_DATA : Zarn::LIVE_OBJECT {
    uint32_t ItemId = 0;
};
BOOST_DESCRIBE_STRUCT(ITEM_DATA, (Zarn::LIVE_OBJECT), (ItemId))

/// An item held as a count. The record stays when the count falls to 0.
struct STACKABLE_DATA : ITEM_DATA {
    STACKABLE_DATA() = default;
    STACKABLE_DATA(uint32_t itemId, uint32_t count) : Count(count) { ItemId = itemId; }

    uint32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(STACKABLE_DATA, (ITEM_DATA), (Count))

/// The stack of one gem.
struct GEM_DATA : STACKABLE_DATA {
    using STACKABLE_DATA::STACKABLE_DATA;
};
BOOST_DESCRIBE_STRUCT(GEM_DATA, (STACKABLE_DATA), ())

/// The copies held of one known skill; `ItemId` is its `EffectId`.
struct EFFECT_DATA : STACKABLE_DATA {
    using STACKABLE_DATA::STACKABLE_DATA;
};
BOOST_DESCRIBE_STRUCT(EFFECT_DATA, (STACKABLE_DATA), ())

/// One of a sword's gem slots, with the attributes rolled for its gem.
struct PLUGIN_SLOT {
    uint32_t ItemID = 0;  ///< 0 while empty.
    FIGHT_ATTRIBUTES FightAttributes;
};
BOOST_DESCRIBE_STRUCT(PLUGIN_SLOT, (), (ItemID, FightAttributes))

/// One sword held.
struct CARD_DATA : ITEM_DATA {
    static constexpr uint16_t SlotCount = 4;
    static constexpr uint16_t FullExecu = 50;

    CARD_DATA() = default;
    CARD_DATA(uint32_t itemId, uint64_t createTime) : CreateTime(createTime) { ItemId = itemId; }

    uint16_t Level = 1;
    uint32_t CurExp = 0;
    uint16_t CurIntimacy = 0;
    uint32_t HP = 510;
    uint16_t PlugSlotCount = 0;  ///< Gem slots opened by purchase.
    std::vector<PLUGIN_SLOT> Plugins = std::vector<PLUGIN_SLOT>(SlotCount);
    uint32_t EffectId = 0;  ///< Its skill; 0 for none.
    uint64_t CreateTime = 0;
    uint64_t LastResetTime = 0;     ///< 02:00 of the day of its last refill.
    uint16_t CurExecu = FullExecu;  ///< Action points.
    bool IsLocked = false;          ///< Against devouring.
    bool IsOpenTeaParty = false;    ///< Its casual outfit is bought.
    bool IsOpenEx = false;          ///< Awakened.

    /// The sum over the slots that hold a gem.
    FIGHT_ATTRIBUTES GemAttributes() const;
};
BOOST_DESCRIBE_STRUCT(CARD_DATA, (ITEM_DATA),
                      (Level, CurExp, CurIntimacy, HP, PlugSlotCount, Plugins, EffectId, CreateTime, LastResetTime,
                       CurExecu, IsLocked, IsOpenTeaParty, IsOpenEx))

/// A sword's entry in the illustrated book: whether it was ever obtained, and which of its portraits are open.
struct ILLUCARD_DATA : ITEM_DATA {
    ILLUCARD_DATA() = default;
    explicit ILLUCARD_DATA(uint32_t itemId) { ItemId = itemId; }

    bool IsGot = false;
    bool IsOpenFight = false;
    bool IsOpenDying = false;
    bool IsOpenTeaParty = false;
    bool IsOpenEx = false;
};
BOOST_DESCRIBE_STRUCT(ILLUCARD_DATA, (ITEM_DATA), (IsGot, IsOpenFight, IsOpenDying, IsOpenTeaParty, IsOpenEx))

/// One gift waiting in the gift box.
struct GIFT_DATA : Zarn::LIVE_OBJECT {
    uint64_t Time = 0;
    Zarn::Text Title;
    uint32_t ItemId = 0;
    uint32_t Count = 0;
    Zarn::Text Content;
};
BOOST_DESCRIBE_STRUCT(GIFT_DATA, (Zarn::LIVE_OBJECT), (Time, Title, ItemId, Count, Content))
