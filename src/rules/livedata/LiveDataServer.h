#pragma once

#include <optional>

#include "framework/livedata/UserContext.h"
#include "rules/livedata/LiveDataCommon.h"
#include "rules/quests/QuestManager.h"

/// The server's changes to one player's records. Each marks what it changes, tells the host of money and items, and
/// fires the quest triggers. Amounts stop at their largest value and never wrap.
class LiveDataServer final : public LiveDataCommon {
public:
    /// A portrait that the illustrated book opens.
    enum class SuitType : int32_t { fight, dying, teaParty, ex };

    explicit LiveDataServer(Zarn::UserContext& context) : LiveDataCommon(context), Context(context) {}

    void AddMoney(uint32_t count, const std::string& reason);
    /// False, with nothing changed, if the player has too little or the host refuses.
    bool UseMoney(uint32_t count, const std::string& reason);
    void AddAvatarExp(uint32_t exp);
    void AddCardExp(CARD_DATA& card, uint32_t exp);

    /// Throws unless every id is an item that this player can take: money and resources need the player record. An
    /// operation calls it before its first change.
    void CheckItems(const RewardList& items) const;
    /// `userPoint` is the reason for the item log.
    void AddItem(uint32_t itemId, uint32_t count, const Zarn::Text& userPoint);
    /// Gives all of the items or, if one id is bad, none.
    void AddItems(const RewardList& items, const Zarn::Text& userPoint);
    /// Does not mind the limit on swords.
    std::shared_ptr<CARD_DATA> AddCard(uint32_t itemId);
    void AddGem(uint32_t itemId, uint32_t count);
    void AddEffect(uint32_t itemId, uint32_t count);

    /// Makes the book record if it is missing.
    std::shared_ptr<ILLUCARD_DATA> GetIlluCardData(uint32_t itemId) override;
    /// Makes the missing book record of every sword in the tables.
    void GeneIlluCardData();
    void RecordSuit(SuitType suitType, uint32_t itemId);
    void SetForgeSlot(uint16_t slot, const FORGE_STAGE_ITEM& info);
    void SetTeam(uint16_t teamIndex, std::vector<Guid> members);
    /// Marks a story node cleared; one outside the story is ignored.
    void SetLevelNode(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel, uint32_t mapNode);

    /// One draw by weight over the rows of both groups: one item, or nothing.
    static RewardList GetDropItems(uint32_t dropTable1, uint32_t dropTable2);
    /// The sword that a new player's first win drops.
    static RewardList::value_type GetFirstDropItem();
    using LiveDataCommon::GetGemAttr;
    /// Rolls a gem: every attribute that has a range comes out different from `origin`.
    static FIGHT_ATTRIBUTES GetGemAttr(const FIGHT_ATTRIBUTES& min, const FIGHT_ATTRIBUTES& max,
                                       const FIGHT_ATTRIBUTES& origin);
    /// Rolls what those resources forge; null if no formula can come of them.
    static const FORGE_FORMULA_CONFIG* Forge(const AVATAR_RESOURCE& makeRes, bool withAuxMat);

    void LogAddItem(uint32_t itemId, uint32_t count, const std::string& userPoint);
    void LogRemoveItem(uint32_t itemId, uint32_t count, const std::string& userPoint);
    void LogForgeUseItem(const AVATAR_RESOURCE& used, uint32_t auxMatCount, uint32_t cardId);

    template <class Kind, class... Args>
    void Fire(Args... args) {
        Context.questManager<QuestManager>().GetTrigger<Kind>().e.Invoke(args...);
    }

private:
    void AddCurrency(uint32_t itemId, uint32_t count);

    Zarn::UserContext& Context;
};
