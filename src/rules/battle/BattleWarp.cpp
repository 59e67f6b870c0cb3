/*
 * Records are turned into swords here and passed to the battle that this object owns. Both sides
 * must be added before the fight, since a sword gets its place and its bonus on being added.
 */
#include "rules/battle/BattleWarp.h"

#include "rules/content/ContentManager.h"
#include "rules/records/ItemRecords.h"
#include "rules/records/Saturate.h"

namespace Battle {

SwordAttributes BattleWarp::ToSwordAttributes(const FIGHT_ATTRIBUTES& attributes) {
    return {.life = attributes.HP,
            .prior = attributes.SP,
            .attack = attributes.ATT,
            .defense = attributes.DEF,
            .crit = attributes.COCH,
            .boost = attributes.CDM,
            .msrange = attributes.SPU_Range,
            .msrate = attributes.SPU_Ratio};
}

int BattleWarp::AddFriendly(int index, const CARD_DATA& card, const FIGHT_ATTRIBUTES& other, int life) {
    if (life == 0) {
        return 0;
    }
    const CARD_CONFIG& config = ContentManager::Instance().RequireCardConfig(card.ItemId);
    Sword sword(index, card.Level, true, ToSwordAttributes(config.FightAttributes),
                ToSwordAttributes(card.GemAttributes()), ToSwordAttributes(other));
    // The wound must come before `AddSword`, which copies the sword and then applies the bonus: 30
    // life left and a bonus of 10 start the battle at 40. A `life` above the full value changes
    // nothing.
    if (life > 0) {
        sword.Wound(life);
    }
    return battle.AddSword(sword);
}

int BattleWarp::AddEnemy(int index, uint32_t level, const FIGHT_ATTRIBUTES& base) {
    return battle.AddSword(Sword(index, Saturate<int>(level), false, ToSwordAttributes(base)));
}

void BattleWarp::Fight(IBattleCallback& callback) {
    battle.Fight(callback);
}

}  // namespace Battle
