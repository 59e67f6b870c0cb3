/*
 * Declares a sender with the same methods as the server interface, so that client code can make a
 * request by an ordinary method call. One object serves one proxy, given at construction, and
 * holds no other data. Answers don't pass through it.
 */
#pragma once

#include "framework/client/NetworkProxy.h"
#include "rules/api/ITesskGameNetworkServerApi.h"

/// The client's stub: sends each operation under its own name, unchecked.
class TesskGameNetworkServerApi final : public ITesskGameNetworkServerApi {
public:
    // Explicit, so a stub is made just where the code asks for one. The constructor keeps the
    // reference and sends nothing.
    explicit TesskGameNetworkServerApi(Zarn::INetworkProxy& proxy) : NetworkProxy(proxy) {}

    // The override mark ties each signature to the interface. If a parameter type changes there
    // but not here, the build fails instead of leaving a second, unrelated method.
    void exCall(const Zarn::Text& method, const Zarn::Text& json) override;
    void Ping() override;
    void CreateAvatar(const Zarn::Text& AvatarName) override;
    void SelectSword(uint32_t CardId) override;
    void GetAvatar() override;
    void NewbieGuideStates(const NEWBIEGUIDE_NAME& NewbieName) override;
    void Tick() override;
    void FightSlogen(const Zarn::Text& Slogen) override;
    void DialogueComplete(uint16_t DialogueId) override;
    void BeginBattle(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t TeamId) override;
    void BattleSee(uint16_t NodeId) override;
    void BattleFight(uint16_t NodeId, BATTLE_RANK Rank) override;
    void BattleGoods(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t NodeId) override;
    void EndBattle() override;
    void Forge(uint16_t Slot, AVATAR_RESOURCE MakeRes, bool WithAuxMat) override;
    void ForgeComplete(uint16_t Slot, uint32_t TimeCost) override;
    void ExtendForgeStage() override;
    void RubyCombine(Guid gemUuid) override;
    // Keeps the target's Guid apart from the list of sources, so the two roles can't be confused
    // by position within the list.
    void SwordCombine(Guid Target, const std::vector<Guid>& Sources) override;
    void TeamBuild(uint16_t TeamID, const std::vector<Guid>& Members) override;
    void PluginInstall(Guid SwordUuid, uint16_t Slot, Guid PlugUuid) override;
    void PluginRandom(Guid SwordUuid, uint16_t Slot) override;
    void ShayiInstall(Guid SwordUuid, Guid shayiUuid) override;
    void PluginOpenSlot(Guid SwordUuid) override;
    void FullUpExecu(Guid SwordUuid) override;
    void LockSword(Guid SwordUuid) override;
    void EnableTeaParty(Guid SwordUuid) override;
    void FullUpTeaPartyCount(uint16_t Count) override;
    void TakeTeaParty(Guid SwordUuid) override;
    void UnlockTeaPartyScene(uint16_t sceneIndex) override;
    void UpdateTeaParty() override;
    void ExpeditionStart(uint16_t ExpedId, uint16_t TeamId) override;
    void ExpeditionReturn(uint16_t ExpedId, uint16_t TeamId) override;
    void ExpeditionCompleted(uint16_t ExpedId, uint16_t TeamId, uint32_t TimeCost) override;
    void ExpeditionRewards(uint16_t ExpedId, uint16_t TeamId) override;
    void QuestUpdate(const std::vector<uint32_t>& ResetIDs, const std::vector<uint32_t>& AcceptIDs) override;
    void QuestComplete(uint32_t QuestID) override;
    void CheckIn(uint16_t Day) override;
    void TakeGift(const std::vector<Guid>& Uuids) override;
    void UnlockTeam() override;
    void StoreShopping(uint16_t Index, const Zarn::Text& GoodsId, uint32_t Price, uint32_t Amount) override;
    void GetRewardsByMonthlyCard() override;

private:
    // Not owned, so the proxy has to live longer than the stub. Being a reference, it is never
    // null and can't be replaced, which also rules out assigning one stub to another.
    Zarn::INetworkProxy& NetworkProxy;
};
