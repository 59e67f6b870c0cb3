/*
 * Declares the requests that travel from client to server and describes them by name for
 * reflection. TesskGameNetworkServerApi implements them by sending the method name and its
 * arguments. As the methods return void, a caller can't learn from the call itself whether a
 * request was accepted. Game objects are named by Guid, while maps, nodes, teams and slots go as
 * small numbers.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "framework/core/Guid.h"
#include "framework/core/Text.h"
#include "rules/records/Values.h"

/// The operations that the client asks of the server. None returns anything: the answers come as client calls and
/// record pushes. The names are part of the wire format.
class ITesskGameNetworkServerApi {
public:
    virtual ~ITesskGameNetworkServerApi() = default;

    // Zarn::Text can hold no value at all, which differs from an empty string. The client
    // interface uses std::string here and has no such state.
    virtual void exCall(const Zarn::Text& method, const Zarn::Text& json) = 0;
    virtual void Ping() = 0;
    virtual void CreateAvatar(const Zarn::Text& AvatarName) = 0;
    virtual void SelectSword(uint32_t CardId) = 0;
    virtual void GetAvatar() = 0;
    virtual void NewbieGuideStates(const NEWBIEGUIDE_NAME& NewbieName) = 0;
    virtual void Tick() = 0;
    /// Sets the battle slogan.
    virtual void FightSlogen(const Zarn::Text& Slogen) = 0;
    virtual void DialogueComplete(uint16_t DialogueId) = 0;
    // Four numbers of the same type, so the compiler won't notice a swapped pair. BattleGoods
    // begins with the same three but ends with a node, not a team.
    virtual void BeginBattle(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t TeamId) = 0;
    // Names the node alone, without map, part or level, as does BattleFight.
    virtual void BattleSee(uint16_t NodeId) = 0;
    // The rank is supplied by the caller. The client interface has a BattleFightResult that
    // carries a rank as well, next to the rewards.
    virtual void BattleFight(uint16_t NodeId, BATTLE_RANK Rank) = 0;
    virtual void BattleGoods(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t NodeId) = 0;
    virtual void EndBattle() = 0;
    virtual void Forge(uint16_t Slot, AVATAR_RESOURCE MakeRes, bool WithAuxMat) = 0;
    // The caller states the time cost, as in ExpeditionCompleted.
    virtual void ForgeComplete(uint16_t Slot, uint32_t TimeCost) = 0;
    virtual void ExtendForgeStage() = 0;
    /// Combines gems.
    virtual void RubyCombine(Guid gemUuid) = 0;
    /// The target devours the sources.
    virtual void SwordCombine(Guid Target, const std::vector<Guid>& Sources) = 0;
    // Takes the members as one list, so a team is sent in a single request and not member by
    // member.
    virtual void TeamBuild(uint16_t TeamID, const std::vector<Guid>& Members) = 0;
    /// A plugin is a gem in a sword's slot.
    virtual void PluginInstall(Guid SwordUuid, uint16_t Slot, Guid PlugUuid) = 0;
    virtual void PluginRandom(Guid SwordUuid, uint16_t Slot) = 0;
    /// Shayi: a skill.
    virtual void ShayiInstall(Guid SwordUuid, Guid shayiUuid) = 0;
    virtual void PluginOpenSlot(Guid SwordUuid) = 0;
    /// Refills the action points.
    virtual void FullUpExecu(Guid SwordUuid) = 0;
    // Has no on or off argument, so the request can't say which state is wanted.
    virtual void LockSword(Guid SwordUuid) = 0;
    virtual void EnableTeaParty(Guid SwordUuid) = 0;
    virtual void FullUpTeaPartyCount(uint16_t Count) = 0;
    virtual void TakeTeaParty(Guid SwordUuid) = 0;
    virtual void UnlockTeaPartyScene(uint16_t sceneIndex) = 0;
    virtual void UpdateTeaParty() = 0;
    // The four expedition requests share the pair of expedition and team, in this order. Just
    // ExpeditionCompleted adds a time cost.
    virtual void ExpeditionStart(uint16_t ExpedId, uint16_t TeamId) = 0;
    virtual void ExpeditionReturn(uint16_t ExpedId, uint16_t TeamId) = 0;
    virtual void ExpeditionCompleted(uint16_t ExpedId, uint16_t TeamId, uint32_t TimeCost) = 0;
    virtual void ExpeditionRewards(uint16_t ExpedId, uint16_t TeamId) = 0;
    // Two lists of the same type: ids to reset come first, ids to accept second. Swapping them
    // compiles.
    virtual void QuestUpdate(const std::vector<uint32_t>& ResetIDs, const std::vector<uint32_t>& AcceptIDs) = 0;
    virtual void QuestComplete(uint32_t QuestID) = 0;
    virtual void CheckIn(uint16_t Day) = 0;
    // Takes a list, so several gifts can be claimed in one request.
    virtual void TakeGift(const std::vector<Guid>& Uuids) = 0;
    virtual void UnlockTeam() = 0;
    // The price travels along with the goods id and the amount, as a separate value from the
    // caller.
    virtual void StoreShopping(uint16_t Index, const Zarn::Text& GoodsId, uint32_t Price, uint32_t Amount) = 0;
    virtual void GetRewardsByMonthlyCard() = 0;
};
// A new operation has to be added here as well as in the class, or reflection over the interface
// won't find it.
BOOST_DESCRIBE_STRUCT(ITesskGameNetworkServerApi, (),
                      (exCall, Ping, CreateAvatar, SelectSword, GetAvatar, NewbieGuideStates, Tick, FightSlogen,
                       DialogueComplete, BeginBattle, BattleSee, BattleFight, BattleGoods, EndBattle, Forge,
                       ForgeComplete, ExtendForgeStage, RubyCombine, SwordCombine, TeamBuild, PluginInstall,
                       PluginRandom, ShayiInstall, PluginOpenSlot, FullUpExecu, LockSword, EnableTeaParty,
                       FullUpTeaPartyCount, TakeTeaParty, UnlockTeaPartyScene, UpdateTeaParty, ExpeditionStart,
                       ExpeditionReturn, ExpeditionCompleted, ExpeditionRewards, QuestUpdate, QuestComplete, CheckIn,
                       TakeGift, UnlockTeam, StoreShopping, GetRewardsByMonthlyCard))
