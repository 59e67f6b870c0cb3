/*
 * Gives out two fixed tables of record types, one for configuration records and one for live data
 * records. No type is in both, and a new record type has to be added to the list it belongs to.
 */
#include "rules/api/TesskGameTypes.h"

#include "framework/core/RecordTypeOf.h"
#include "rules/records/ContentRecords.h"
#include "rules/records/LiveRecords.h"

namespace TesskGameTypes {

const Zarn::RecordTypes& GetContentTypes() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // C++ makes this first build happen once even with several threads.
    static const Zarn::RecordTypes ContentTypes =
        Zarn::RecordTypesOf<VALUE_CONFIG, AVATAR_LEVEL_CONFIG, CARD_LEVEL_CONFIG, CARD_CONFIG, GEM_CONFIG,
                            FORGE_FORMULA_CONFIG, DROPTABLE_ITEM_CONFIG, DIVINATION_CONFIG, MAP_ENEMY_CONFIG,
                            MAP_NODE_CONFIG, EXPEDITION_NODE_CONFIG, EXPEDITION_ITEM_CONFIG, QUEST_CONFIG,
                            EFFECT_CONFIG, DIALOGUE_CONFIG, DIALOGUE_ITEM_CONFIG, DAILY_REWARD_CONFIG,
                            CHATTEA_DIALOG_CONFIG, CHATTEA_SCENE_CONFIG, STORE_CONFIG, PAYMENT_CONFIG>();
    return ContentTypes;
}

const Zarn::RecordTypes& GetLiveTypes() {
    // Built separately from the content table, so asking for one doesn't build the other.
    static const Zarn::RecordTypes LiveTypes =
        Zarn::RecordTypesOf<NEWBIEGUIDE_DATA, AVATAR_DATA, CARD_DATA, ILLUCARD_DATA, GEM_DATA, FORGE_STAGE_DATA,
                            EXPEDITION_DATA, BATTLE_FIELD_DATA, BATTLE_DATA, QUEST_DATA, TEAPART_DATA, EFFECT_DATA,
                            DIALOGUE_DATA, DAILY_REWARD_DATA, GIFT_DATA>();
    return LiveTypes;
}

}  // namespace TesskGameTypes
