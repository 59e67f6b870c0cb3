/*
 * Turns the client's requests into messages: a method passes its own name and its arguments to
 * Send with the stored proxy. Nothing is checked, changed or remembered here, so wrong ids, empty
 * lists and repeated calls go out as given. The order of the requests, such as beginning a battle
 * before fighting in it, is left to the caller. Parameter names are not passed on, so the position
 * of a value is what gives it its meaning.
 */
#include "rules/api/TesskGameNetworkServerApi.h"

#include "framework/client/Calls.h"

using Zarn::Send;

void TesskGameNetworkServerApi::exCall(const Zarn::Text& method, const Zarn::Text& json) {
    // The name sent is "exCall" itself; the method argument is ordinary data beside it. Either
    // text may be unset and is passed on in that state.
    Send(NetworkProxy, __func__, method, json);
}

void TesskGameNetworkServerApi::Ping() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::CreateAvatar(const Zarn::Text& AvatarName) {
    // The name is not tested for being unset, empty or too long.
    Send(NetworkProxy, __func__, AvatarName);
}

void TesskGameNetworkServerApi::SelectSword(uint32_t CardId) {
    Send(NetworkProxy, __func__, CardId);
}

void TesskGameNetworkServerApi::GetAvatar() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::NewbieGuideStates(const NEWBIEGUIDE_NAME& NewbieName) {
    // Passes the whole record on, not selected fields of it.
    Send(NetworkProxy, __func__, NewbieName);
}

void TesskGameNetworkServerApi::Tick() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::FightSlogen(const Zarn::Text& Slogen) {
    Send(NetworkProxy, __func__, Slogen);
}

void TesskGameNetworkServerApi::DialogueComplete(uint16_t DialogueId) {
    Send(NetworkProxy, __func__, DialogueId);
}

void TesskGameNetworkServerApi::BeginBattle(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t TeamId) {
    // BeginBattle(1, 2, 3, 4) sends 1, 2, 3, 4 in that order, read as map, part, level and team.
    // Reordering the arguments here would change the message without a compile error.
    Send(NetworkProxy, __func__, MapId, PartId, LevelId, TeamId);
}

void TesskGameNetworkServerApi::BattleSee(uint16_t NodeId) {
    Send(NetworkProxy, __func__, NodeId);
}

void TesskGameNetworkServerApi::BattleFight(uint16_t NodeId, BATTLE_RANK Rank) {
    // Sends the rank with its enum type, so Send sees a BATTLE_RANK and not a bare number.
    Send(NetworkProxy, __func__, NodeId, Rank);
}

void TesskGameNetworkServerApi::BattleGoods(uint16_t MapId, uint16_t PartId, uint16_t LevelId, uint16_t NodeId) {
    // The fourth value is a node here, where BeginBattle has a team.
    Send(NetworkProxy, __func__, MapId, PartId, LevelId, NodeId);
}

void TesskGameNetworkServerApi::EndBattle() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::Forge(uint16_t Slot, AVATAR_RESOURCE MakeRes, bool WithAuxMat) {
    // The three values have different types, so the overload-free name and this order are all that
    // describe them to Send.
    Send(NetworkProxy, __func__, Slot, MakeRes, WithAuxMat);
}

void TesskGameNetworkServerApi::ForgeComplete(uint16_t Slot, uint32_t TimeCost) {
    // The time cost is forwarded as given; no clock is read here.
    Send(NetworkProxy, __func__, Slot, TimeCost);
}

void TesskGameNetworkServerApi::ExtendForgeStage() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::RubyCombine(Guid gemUuid) {
    Send(NetworkProxy, __func__, gemUuid);
}

void TesskGameNetworkServerApi::SwordCombine(Guid Target, const std::vector<Guid>& Sources) {
    // The target goes first and apart from the sources. It is not looked for in the list, so a
    // target that is also a source would be sent as such.
    Send(NetworkProxy, __func__, Target, Sources);
}

void TesskGameNetworkServerApi::TeamBuild(uint16_t TeamID, const std::vector<Guid>& Members) {
    // The order of the members is kept, and duplicates or an empty list are not filtered out.
    Send(NetworkProxy, __func__, TeamID, Members);
}

void TesskGameNetworkServerApi::PluginInstall(Guid SwordUuid, uint16_t Slot, Guid PlugUuid) {
    // Two Guids with the slot between them: the sword comes first, the plugin last. As both are
    // Guids, a mix-up would compile.
    Send(NetworkProxy, __func__, SwordUuid, Slot, PlugUuid);
}

void TesskGameNetworkServerApi::PluginRandom(Guid SwordUuid, uint16_t Slot) {
    Send(NetworkProxy, __func__, SwordUuid, Slot);
}

void TesskGameNetworkServerApi::ShayiInstall(Guid SwordUuid, Guid shayiUuid) {
    // The sword comes first again, as in PluginInstall, but without a slot.
    Send(NetworkProxy, __func__, SwordUuid, shayiUuid);
}

void TesskGameNetworkServerApi::PluginOpenSlot(Guid SwordUuid) {
    Send(NetworkProxy, __func__, SwordUuid);
}

void TesskGameNetworkServerApi::FullUpExecu(Guid SwordUuid) {
    Send(NetworkProxy, __func__, SwordUuid);
}

void TesskGameNetworkServerApi::LockSword(Guid SwordUuid) {
    Send(NetworkProxy, __func__, SwordUuid);
}

void TesskGameNetworkServerApi::EnableTeaParty(Guid SwordUuid) {
    Send(NetworkProxy, __func__, SwordUuid);
}

void TesskGameNetworkServerApi::FullUpTeaPartyCount(uint16_t Count) {
    // Sends the count unchanged, zero included.
    Send(NetworkProxy, __func__, Count);
}

void TesskGameNetworkServerApi::TakeTeaParty(Guid SwordUuid) {
    Send(NetworkProxy, __func__, SwordUuid);
}

void TesskGameNetworkServerApi::UnlockTeaPartyScene(uint16_t sceneIndex) {
    Send(NetworkProxy, __func__, sceneIndex);
}

void TesskGameNetworkServerApi::UpdateTeaParty() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::ExpeditionStart(uint16_t ExpedId, uint16_t TeamId) {
    Send(NetworkProxy, __func__, ExpedId, TeamId);
}

void TesskGameNetworkServerApi::ExpeditionReturn(uint16_t ExpedId, uint16_t TeamId) {
    Send(NetworkProxy, __func__, ExpedId, TeamId);
}

void TesskGameNetworkServerApi::ExpeditionCompleted(uint16_t ExpedId, uint16_t TeamId, uint32_t TimeCost) {
    // Puts the time cost last, after the pair that the other expedition requests send too.
    Send(NetworkProxy, __func__, ExpedId, TeamId, TimeCost);
}

void TesskGameNetworkServerApi::ExpeditionRewards(uint16_t ExpedId, uint16_t TeamId) {
    Send(NetworkProxy, __func__, ExpedId, TeamId);
}

void TesskGameNetworkServerApi::QuestUpdate(const std::vector<uint32_t>& ResetIDs,
                                            const std::vector<uint32_t>& AcceptIDs) {
    // Both lists are sent even when empty, so the second keeps its position. With no resets and
    // one quest 7 to accept, an empty list goes first and then a list holding 7.
    Send(NetworkProxy, __func__, ResetIDs, AcceptIDs);
}

void TesskGameNetworkServerApi::QuestComplete(uint32_t QuestID) {
    Send(NetworkProxy, __func__, QuestID);
}

void TesskGameNetworkServerApi::CheckIn(uint16_t Day) {
    Send(NetworkProxy, __func__, Day);
}

void TesskGameNetworkServerApi::TakeGift(const std::vector<Guid>& Uuids) {
    // One message for the whole list, not one per gift.
    Send(NetworkProxy, __func__, Uuids);
}

void TesskGameNetworkServerApi::UnlockTeam() {
    // Sends no team index. The client interface has UnlockTeamResult, which carries one.
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkServerApi::StoreShopping(uint16_t Index, const Zarn::Text& GoodsId, uint32_t Price,
                                              uint32_t Amount) {
    // Price and amount are both uint32_t and sit side by side, so their order needs care: 100 then
    // 2 is a price of 100 and an amount of 2. No total is worked out.
    Send(NetworkProxy, __func__, Index, GoodsId, Price, Amount);
}

void TesskGameNetworkServerApi::GetRewardsByMonthlyCard() {
    Send(NetworkProxy, __func__);
}
