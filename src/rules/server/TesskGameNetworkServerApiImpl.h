#pragma once

#include <string>

#include "framework/livedata/UserContext.h"
#include "rules/api/ITesskGameNetworkServerApi.h"
#include "rules/api/TesskGameNetworkClientApi.h"
#include "rules/livedata/LiveDataServer.h"
#include "rules/livedata/Prices.h"

/// The server's side of every operation, for one player. An operation checks in full, then charges, then changes
/// records; the host pushes those afterwards. A refusal is a client call or silence; bad content, and a record that the
/// player does not have yet, throw.
class TesskGameNetworkServerApiImpl final : public ITesskGameNetworkServerApi {
public:
    explicit TesskGameNetworkServerApiImpl(Zarn::UserContext& context);

    LiveDataServer& dataManager() { return _dataManager; }
    QuestManager& questManager() { return userContext.questManager<QuestManager>(); }

    void exCall(const Zarn::Text&, const Zarn::Text&) override {}
    void Ping() override {}
    void EndBattle() override {}

    // PlayerOperations.cpp
    void CreateAvatar(const Zarn::Text& avatarName) override;
    void SelectSword(uint32_t cardId) override;
    void GetAvatar() override;
    void NewbieGuideStates(const NEWBIEGUIDE_NAME& newbieName) override;
    void Tick() override;
    void FightSlogen(const Zarn::Text& slogen) override;
    void DialogueComplete(uint16_t dialogueId) override;
    /// Drops the gifts that have expired; `Tick` calls it.
    void UpdateGift();

    // BattleOperations.cpp
    void BeginBattle(uint16_t mapId, uint16_t partId, uint16_t levelId, uint16_t teamId) override;
    void BattleSee(uint16_t nodeId) override;
    void BattleFight(uint16_t nodeId, BATTLE_RANK rank) override;
    void BattleGoods(uint16_t mapId, uint16_t partId, uint16_t levelId, uint16_t nodeId) override;

    // ForgeOperations.cpp
    void Forge(uint16_t slot, AVATAR_RESOURCE makeRes, bool withAuxMat) override;
    void ForgeComplete(uint16_t slot, uint32_t timeCost) override;
    void ExtendForgeStage() override;

    // SwordOperations.cpp
    void RubyCombine(Guid gemUuid) override;
    void SwordCombine(Guid target, const std::vector<Guid>& sources) override;
    void TeamBuild(uint16_t teamId, const std::vector<Guid>& members) override;
    void PluginInstall(Guid swordUuid, uint16_t slot, Guid plugUuid) override;
    void PluginRandom(Guid swordUuid, uint16_t slot) override;
    void ShayiInstall(Guid swordUuid, Guid shayiUuid) override;
    void PluginOpenSlot(Guid swordUuid) override;
    void FullUpExecu(Guid swordUuid) override;
    void LockSword(Guid swordUuid) override;

    // TeaPartyOperations.cpp
    void EnableTeaParty(Guid swordUuid) override;
    void FullUpTeaPartyCount(uint16_t count) override;
    void TakeTeaParty(Guid swordUuid) override;
    void UnlockTeaPartyScene(uint16_t sceneIndex) override;
    void UpdateTeaParty() override;

    // ExpeditionOperations.cpp
    void ExpeditionStart(uint16_t expedId, uint16_t teamId) override;
    void ExpeditionReturn(uint16_t expedId, uint16_t teamId) override;
    void ExpeditionCompleted(uint16_t expedId, uint16_t teamId, uint32_t timeCost) override;
    void ExpeditionRewards(uint16_t expedId, uint16_t teamId) override;

    // QuestOperations.cpp
    void QuestUpdate(const std::vector<uint32_t>& resetIds, const std::vector<uint32_t>& acceptIds) override;
    void QuestComplete(uint32_t questId) override;

    // ShopOperations.cpp
    void CheckIn(uint16_t day) override;
    void TakeGift(const std::vector<Guid>& uuids) override;
    void UnlockTeam() override;
    void StoreShopping(uint16_t index, const Zarn::Text& goodsId, uint32_t price, uint32_t amount) override;
    void GetRewardsByMonthlyCard() override;

private:
    void Refuse(const char* text);
    /// Takes the money, or refuses and answers false.
    bool Charge(uint64_t price, const char* reason);
    /// Tells the client's statistics of one thing bought, unless it was free.
    void ReportPurchase(const std::string& kind, uint64_t price);
    /// `Charge`, then `ReportPurchase`.
    bool Buy(const std::string& kind, uint64_t price, const char* reason);
    /// Whether the end has come once that many seconds are cut from it, give or take the clocks' allowance.
    bool EndsAfterSkipping(uint64_t endTime, uint32_t seconds) const;

    void RegainResources(AVATAR_DATA& avatar, uint64_t minutes);
    void GrantFightExp(const std::vector<std::shared_ptr<CARD_DATA>>& team, BATTLE_RANK rank);
    void RecordWin(BATTLE_DATA& story, uint16_t nodeId, bool finishesLevel, BATTLE_RANK rank);
    void ReportForgePurchases(const Prices::ForgeQuote& quote);
    void TakeForgeMaterials(AVATAR_DATA& avatar, const FORGE_STAGE_ITEM& forging, bool withAuxMat);
    void OpenOutfit(CARD_DATA& card);
    void RaiseIntimacy(CARD_DATA& card, uint32_t limit);
    /// The team's item if it is on that expedition; otherwise refuses and answers null.
    EXPEDITION_DATA_ITEM* RunningExpedition(uint16_t expedId, uint16_t teamId);

    LiveDataServer _dataManager;
    Zarn::UserContext& userContext;
    TesskGameNetworkClientApi ClientApi;
};
