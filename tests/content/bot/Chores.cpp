/*
 * Does the upkeep between fights: rewards, quests, forge, team, gems, tea parties and expeditions.
 * Each chore reads the account's data, decides by a simple fixed rule and acts through server
 * operations, so the game's own rules apply to the bot. Nothing is remembered between calls, which
 * lets the campaign repeat the chores before every sortie. They affect one another through the
 * account: the forge brings swords, the team chore ranks them and uses up the spares, and the gem
 * chore then equips the team.
 */
#include "content/bot/Chores.h"

#include <algorithm>

#include "engine/services/Random.h"
#include "framework/core/Utils.h"
#include "rules/livedata/Prices.h"
#include "rules/quests/QuestManager.h"

namespace Bot {
namespace {

using Sword = std::shared_ptr<CARD_DATA>;
using Swords = std::vector<Sword>;

/// Money that is never spent on gem slots.
constexpr uint32_t Savings = 1000;
/// A star is worth about this many levels in a fight.
constexpr int LevelsPerStar = 2;

// Rarity counts from 0, stars from 1.
int Stars(const Sword& sword) {
    return static_cast<int>(LiveDataCommon::GetCardConfig(*sword)->ItemRarity) + 1;
}

// The first sword of team 0, which must not be empty.
Sword Captain(const Account& account) {
    return account.Data().GetTeamCards(0).front();
}

/// The captain, then the best others by `worth`, no two of one kind.
template <class Worth>
Swords PickTeam(const Account& account, Worth worth) {
    Swords swords = account.All<CARD_DATA>();
    // Stable, so swords of equal worth keep the account's order and a seed gives the same team
    // each time.
    std::ranges::stable_sort(swords, std::greater(), worth);
    // The captain has a place whatever its worth, and so keeps out others of its own kind.
    Swords team = {Captain(account)};
    for (const Sword& sword : swords) {
        const bool isNew =
            std::ranges::none_of(team, [&](const Sword& member) { return member->ItemId == sword->ItemId; });
        // The list runs from best to worst, so the first sword seen of a kind is the best one.
        if (isNew && team.size() < AVATAR_DATA::TeamSize) {
            team.push_back(sword);
        }
    }
    return team;
}

/// The slot of a lesser gem of the same type, or a free one if the sword wears none of that type.
std::optional<uint16_t> SlotFor(const CARD_DATA& sword, const GEM_CONFIG& gem) {
    std::optional<uint16_t> free;
    for (uint16_t slot = 0; slot < LiveDataCommon::GetSwordSlotCount(sword); ++slot) {
        const GEM_CONFIG* worn = LiveDataCommon::GetGemConfig(sword.Plugins[slot].ItemID);
        if (worn && worn->GemName == gem.GemName) {
            // A worn gem of the same type settles the matter, even if a free slot came earlier.
            // For a level 3 gem, a level 2 one in slot 1 gives slot 1, and a level 3 one gives no
            // slot.
            return worn->GemLevel < gem.GemLevel ? std::optional(slot) : std::nullopt;
        }
        if (!worn && !free) {
            free = slot;
        }
    }
    return free;
}

// Opens at most one slot per call, then tries each stack of gems on the sword.
void Inlay(Account& account, const CARD_DATA& sword) {
    const uint16_t slots = LiveDataCommon::GetSwordSlotCount(sword);
    // The price is added to the savings: a slot that costs 500 is opened only with 1500 or more.
    if (slots >= 2 && slots < CARD_DATA::SlotCount &&
        account.Data().avatarData()->Money >= Savings + Prices::GemSlot(slots)) {
        account.Server().PluginOpenSlot(sword.Uuid);
    }
    // Goes through a list taken beforehand, so installing gems does not disturb the loop.
    for (const auto& stack : account.All<GEM_DATA>()) {
        const GEM_CONFIG& gem = *LiveDataCommon::GetGemConfig(*stack);
        if (stack->Count == 0 || gem.GemLevel == 0 || gem.EquLevel > sword.Level) {
            continue;
        }
        // Slots are looked up anew for each stack, so a gem just installed is taken into account.
        if (const auto slot = SlotFor(sword, gem)) {
            account.Server().PluginInstall(sword.Uuid, *slot, stack->Uuid);
        }
    }
}

// Requires an unlocked expedition, enough levels in the whole team, and a place that the story has
// already passed.
bool MaySetOut(const Account& account, const EXPEDITION_CONFIG& expedition) {
    int teamLevel = 0;
    for (const Sword& sword : account.Data().GetTeamCards(0)) {
        teamLevel += sword->Level;
    }
    const BATTLE_DATA& story = *account.Data().battleData();
    // Pairs compare the map first and then the part. With the story at map 2, part 1, an
    // expedition to map 1, part 5 may go, but one to map 2, part 1 may not.
    return expedition.ExpedID <= account.Data().expeditionData()->MaxExpedID && teamLevel >= expedition.TeamLevel &&
           std::pair(expedition.MapIndex, expedition.MapPartIndex) < std::pair(story.Max_MapId, story.Max_MapPartIndex);
}

}  // namespace

void SignIn(Account& account) {
    account.Server().CheckIn(0);
    // DayCount is read after the first call, so a change made by that call is taken into account.
    account.Server().CheckIn(account.Data().dailyReward()->DayCount);
}

void TendQuests(Account& account) {
    std::vector<uint32_t> all;
    for (const auto& [id, config] : ContentManager::Instance().GetAllQuests()) {
        all.push_back(id);
        // Only quests whose own check passes are handed in, which avoids refusals.
        if (const auto quest = account.Quests().GetQuest(id); quest && quest->Check()) {
            account.Server().QuestComplete(id);
        }
    }
    // Runs after the loop, when the list holds every quest id.
    account.Server().QuestUpdate(all, all);
}

void TendForge(Account& account) {
    const AVATAR_DATA& avatar = *account.Data().avatarData();
    for (uint16_t slot = 0; slot < account.Data().forgeStageData()->OpenSlot; ++slot) {
        if (const FORGE_STAGE_ITEM work = account.Data().GetForgeSlot(slot); work.ItemId != 0) {
            // Work still in progress keeps its slot. Finished work is collected, and the same slot
            // can be filled again straight away.
            if (work.EndTime > Zarn::Utils::CurrentTimestamp()) {
                continue;
            }
            account.Server().ForgeComplete(slot, 0);
        }
        AVATAR_RESOURCE mix;
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            // Each kind of material gets its own random amount, drawn from a stream named for the
            // bot.
            mix[kind] = Engine::Random::Stream("bot").Range(350, 850);
        }
        const bool withAuxMat = avatar.ForgeAuxMat > 0;
        // Only a mix with a price of 0 is forged. Otherwise the slot stays empty until the next
        // call draws another mix.
        if (Prices::Forge(avatar, mix, withAuxMat).total == 0) {
            account.Server().Forge(slot, mix, withAuxMat);
        }
    }
}

void TendTeam(Account& account) {
    // Ranks by present strength: level 10 with 3 stars is worth 16 and goes before level 13 with 1
    // star, worth 15.
    const Swords team =
        PickTeam(account, [](const Sword& sword) { return sword->Level + LevelsPerStar * Stars(sword); });
    // Always full length; places without a sword keep an empty Guid.
    std::vector<Guid> members(AVATAR_DATA::TeamSize);
    std::ranges::transform(team, members.begin(), &CARD_DATA::Uuid);
    account.Server().TeamBuild(0, members);

    // Ranks by stars first and by level only among equals, so a rare new sword is kept although it
    // is still too weak for the team.
    const Swords hopefuls = PickTeam(account, [](const Sword& sword) { return std::pair(Stars(sword), sword->Level); });
    std::vector<Guid> spares;
    for (const Sword& sword : account.All<CARD_DATA>()) {
        // Swords in either group are kept. The rest, which include weaker doubles of a kind, are
        // used up below.
        if (std::ranges::count(team, sword) + std::ranges::count(hopefuls, sword) == 0) {
            spares.push_back(sword->Uuid);
        }
    }
    if (!spares.empty()) {
        // The spares go to the hopeful with the lowest level, which helps it catch up with the
        // team.
        account.Server().SwordCombine(std::ranges::min(hopefuls, {}, &CARD_DATA::Level)->Uuid, spares);
    }
}

void TendGems(Account& account) {
    // Equipping comes before combining, so gems that a sword can wear now are not used up first.
    for (const Sword& sword : account.Data().GetTeamCards(0)) {
        Inlay(account, *sword);
    }
    // The stacks are fetched again, because the installs above may have changed them.
    for (const auto& stack : account.All<GEM_DATA>()) {
        const GEM_CONFIG& gem = *LiveDataCommon::GetGemConfig(*stack);
        if (gem.CombineTarget != 0 && stack->Count >= gem.CombineNumber) {
            account.Server().RubyCombine(stack->Uuid);
        }
    }
}

void HoldTeaParties(Account& account) {
    account.Server().UpdateTeaParty();
    // The count is taken once, so the loop ends even if a party is refused and RemainCount stays
    // the same.
    for (int left = account.Data().teaPartData()->RemainCount; left > 0; --left) {
        account.Server().TakeTeaParty(Captain(account)->Uuid);
    }
}

void CollectExpedition(Account& account) {
    // An id of 0 means that no expedition is out.
    if (const uint16_t id = account.Data().expeditionData()->Items.front().ExpedID; id != 0) {
        account.Server().ExpeditionRewards(id, 0);
    }
}

void StartExpedition(Account& account) {
    uint16_t latest = 0;
    for (const auto& [id, expedition] : ContentManager::Instance().GetAllExpeditionConfig()) {
        if (MaySetOut(account, expedition)) {
            // Takes the highest id allowed, whatever the order of the table.
            latest = std::max(latest, id);
        }
    }
    account.Server().ExpeditionStart(latest, 0);
}

}  // namespace Bot
