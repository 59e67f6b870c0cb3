#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/core/DateTime.h"
#include "framework/livedata/LiveData.h"
#include "rules/content/ContentManager.h"
#include "rules/records/LiveRecords.h"

[[noreturn]] void ThrowMissingRecord(const std::type_info& type);

/// The record, which the player must have: a missing one throws.
template <class T>
T& Require(const std::shared_ptr<T>& record) {
    if (!record) {
        ThrowMissingRecord(typeid(T));
    }
    return *record;
}

/// The questions about one player's state that client and server both ask, answered from the live records and from
/// the content in use at that moment. A record that the player lacks is null. Nothing here marks a record changed.
class LiveDataCommon {
public:
    /// The player level that opens the second team and the purchase of further ones.
    static constexpr uint16_t SecondTeamLevel = 5;
    static constexpr size_t LevelNodeBits = 30;

    explicit LiveDataCommon(const Zarn::ILiveDataQuery& container) : Container(container) {}
    virtual ~LiveDataCommon() = default;

    std::shared_ptr<NEWBIEGUIDE_DATA> guideData() const;
    std::shared_ptr<AVATAR_DATA> avatarData() const;
    std::shared_ptr<TEAPART_DATA> teaPartData() const;
    std::shared_ptr<FORGE_STAGE_DATA> forgeStageData() const;
    std::shared_ptr<EXPEDITION_DATA> expeditionData() const;
    std::shared_ptr<BATTLE_DATA> battleData() const;
    std::shared_ptr<QUEST_DATA> questData() const;
    std::shared_ptr<DIALOGUE_DATA> dialogueData() const;
    std::shared_ptr<DAILY_REWARD_DATA> dailyReward() const;
    std::shared_ptr<BATTLE_FIELD_DATA> battleField(uint16_t mapId) const;

    // Swords and teams.
    std::shared_ptr<CARD_DATA> GetCardData(Guid uuid) const;
    std::shared_ptr<CARD_DATA> GetCardData(uint32_t itemId) const;
    virtual std::shared_ptr<ILLUCARD_DATA> GetIlluCardData(uint32_t itemId);
    const CARD_CONFIG* GetCardConfig(Guid uuid) const;
    static const CARD_CONFIG* GetCardConfig(uint32_t itemId);
    static const CARD_CONFIG* GetCardConfig(const CARD_DATA& card);
    const CARD_LEVEL_CONFIG& GetCardLevelConfig(Guid uuid) const;
    static const CARD_LEVEL_CONFIG& GetCardLevelConfig(const CARD_DATA& card);
    static const CARD_LEVEL_CONFIG& GetCardLevelConfig(uint16_t level);
    int GetSwordCardAmount() const;
    static int GetSwordCardAmountLimit();
    bool OutOfSwordCardAmount() const;
    /// The gem slots usable: those bought, or those that its level gives free.
    static uint16_t GetSwordSlotCount(const CARD_DATA& card);
    /// Refills the sword's action points if a day has passed since the last time, and hands it back; null stays null.
    static std::shared_ptr<CARD_DATA> UpdateSwordExe(std::shared_ptr<CARD_DATA> card);
    /// The experience that the sword gives when it is devoured.
    static uint32_t GetRefineryExp(const CARD_DATA& card);
    /// The intimacy that the sword can reach at its level.
    static uint32_t GetIntimacyLimit(const CARD_DATA& card);
    /// The player record's own array, for team 0 to 3.
    std::vector<Guid>& GetTeam(uint16_t teamIndex) const;
    /// The swords held in that team, in position order.
    std::vector<std::shared_ptr<CARD_DATA>> GetTeamCards(uint16_t teamIndex) const;
    /// Finds the sword's earliest position in any team; leaves `teamId` and `index` alone if it has none.
    bool GetTeamLocation(const CARD_DATA& card, int& teamId, int& index) const;
    bool IsInTeam(const CARD_DATA& card) const;
    /// The number of teams usable.
    int GetMaxTeam() const;

    // Gems and skills.
    std::shared_ptr<GEM_DATA> GetGemData(Guid uuid) const;
    std::shared_ptr<GEM_DATA> GetGemData(uint32_t itemId) const;
    static const GEM_CONFIG* GetGemConfig(uint32_t itemId);
    static const GEM_CONFIG* GetGemConfig(const GEM_DATA& gem);
    /// Empty for null and for item 0.
    static std::string GetGemType(const GEM_CONFIG* config);
    static std::string GetGemType(uint32_t itemId);
    /// The one attribute that the slot's gem has rolled, for display.
    static float GetGemAttr(const PLUGIN_SLOT& slot);
    std::shared_ptr<EFFECT_DATA> GetEffectData(Guid uuid) const;
    std::shared_ptr<EFFECT_DATA> GetEffectData(uint32_t effectId) const;
    static const EFFECT_CONFIG* GetEffectConfig(uint32_t effectId);
    static const EFFECT_CONFIG* GetEffectConfig(const EFFECT_DATA& effect);
    const EFFECT_CONFIG* GetEffectConfig(Guid uuid) const;

    // Fight attributes.
    /// `base` with life and attack scaled for the level, plus the other two.
    static FIGHT_ATTRIBUTES CalcFightAttributes(uint16_t level, FIGHT_ATTRIBUTES base, const FIGHT_ATTRIBUTES& gem = {},
                                                const FIGHT_ATTRIBUTES& other = {});
    static FIGHT_ATTRIBUTES CalcCardFightAttributes(const CARD_DATA& card, bool includeGem);
    static FIGHT_ATTRIBUTES GetCardPluginAttributes(const CARD_DATA& card);
    /// The table's attributes, not scaled for the level, plus the gems and the sign, if any.
    static FIGHT_ATTRIBUTES GetCardFightAttribues(const CARD_DATA& card, const DIVINATION_CONFIG* sign);
    /// As the table has them: the level is not applied.
    static FIGHT_ATTRIBUTES GetEnemyFightAttributes(uint16_t level, const MAP_ENEMY_CONFIG& enemy);

    // The forge.
    FORGE_STAGE_ITEM GetForgeSlot(uint16_t slot) const;
    static uint32_t GetCompleteForgeMoney(const FORGE_STAGE_ITEM& stageItem);
    static uint32_t GetCompleteForgeMoney(uint64_t costSecond);

    // The story. A stage text is map, part and level joined by commas.
    /// The level's cleared nodes: bit n - 1 for node n.
    uint32_t GetLevelNode(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel) const;
    uint32_t GetLevelNodeCount(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel) const;
    /// Entry n - 1 is n if node n is cleared, else 0.
    std::array<int, LevelNodeBits> GetLevelNodes(uint16_t mapId, uint16_t mapPart, uint16_t mapLevel) const;
    /// Whether the stage is passed, which is to say that it lies before the furthest one.
    bool IsTongGuan(const std::string& stage) const;
    static std::string GetStageName(const std::string& stage);

    // Sign-in, gifts and the month card.
    /// Whether today's sign-in is still open.
    bool IsCheckin(uint64_t currentTime) const;
    /// The days running: 0 after a missed day and in a new month.
    uint16_t GetDailyCheckinTimes(uint64_t currentTime) const;
    bool IsMonthCheckin(uint64_t currentTime, uint16_t day) const;
    /// Oldest first.
    std::vector<std::shared_ptr<GIFT_DATA>> GetGifts() const;
    std::shared_ptr<GIFT_DATA> GetGiftData(Guid uuid) const;
    /// Whether the month card runs and has not paid today.
    bool IsMonthlyCardDue(uint64_t currentTime) const;

    /// Whether the minors' play limit is reached, so that play gives no gains.
    bool IsFangChengMi() const;
    /// None for an id that is no item.
    static Zarn::Text GetItemName(uint32_t itemId);
    static Zarn::DateTime FromTimestamp(uint64_t stamp);
    static uint64_t ToTimestamp(Zarn::DateTime time);

protected:
    const Zarn::ILiveDataQuery& Container;

private:
    mutable std::shared_ptr<NEWBIEGUIDE_DATA> _guideData;
    mutable std::shared_ptr<AVATAR_DATA> _avatarData;
    mutable std::shared_ptr<TEAPART_DATA> _teaPartData;
    mutable std::shared_ptr<FORGE_STAGE_DATA> _forgeStageData;
    mutable std::shared_ptr<EXPEDITION_DATA> _expeditionData;
    mutable std::shared_ptr<BATTLE_DATA> _battleData;
    mutable std::shared_ptr<QUEST_DATA> _questData;
    mutable std::shared_ptr<DIALOGUE_DATA> _dialogueData;
    mutable std::shared_ptr<DAILY_REWARD_DATA> _dailyReward;
    mutable std::array<std::shared_ptr<BATTLE_FIELD_DATA>, BATTLE_FIELD_DATA::MapCount> _battleFields;
};
