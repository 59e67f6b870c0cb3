/*
 * Turns client calls into messages: a method hands its own name and its arguments, in declared
 * order, to Send with the stored proxy. The methods keep no state and do no work of their own.
 * Since the name comes from __func__, renaming a method here also changes what is sent.
 */
#include "rules/api/TesskGameNetworkClientApi.h"

#include "framework/client/Calls.h"

using Zarn::Send;

void TesskGameNetworkClientApi::exCallResult(int32_t code, const std::string& json) {
    // __func__ gives the bare name, without class or parameters, here "exCallResult". Sent from a
    // shared helper or a lambda, it would give that function's name instead.
    Send(NetworkProxy, __func__, code, json);
}

void TesskGameNetworkClientApi::Ping() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkClientApi::CreateAvatarCompleted() {
    Send(NetworkProxy, __func__);
}

void TesskGameNetworkClientApi::NotifyMessage(int32_t NotifyCode, const std::string& NotifyMsg) {
    Send(NetworkProxy, __func__, NotifyCode, NotifyMsg);
}

void TesskGameNetworkClientApi::ServerNotify(int32_t NotifyCode, const std::string& Data) {
    Send(NetworkProxy, __func__, NotifyCode, Data);
}

void TesskGameNetworkClientApi::GetAvatarResult(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                                                const std::vector<std::string>& Datas) {
    // The three lists go out as they are; their lengths are not compared.
    Send(NetworkProxy, __func__, UUIDs, Types, Datas);
}

void TesskGameNetworkClientApi::BattleFightResult(BATTLE_RANK Rank, const RewardList& Rewards) {
    Send(NetworkProxy, __func__, Rank, Rewards);
}

void TesskGameNetworkClientApi::BattleGoodsResult(const RewardList& Rewards) {
    Send(NetworkProxy, __func__, Rewards);
}

void TesskGameNetworkClientApi::ExpeditionResult(const RewardList& Rewards) {
    Send(NetworkProxy, __func__, Rewards);
}

void TesskGameNetworkClientApi::QuestResult(const RewardList& Rewards) {
    Send(NetworkProxy, __func__, Rewards);
}

void TesskGameNetworkClientApi::GetRewards(const RewardList& Rewards) {
    Send(NetworkProxy, __func__, Rewards);
}

// ForgeResult(12) sends the name "ForgeResult" with the single value 12.
void TesskGameNetworkClientApi::ForgeResult(uint32_t swordCard) {
    Send(NetworkProxy, __func__, swordCard);
}

void TesskGameNetworkClientApi::UnlockTeamResult(int32_t teamIndex) {
    Send(NetworkProxy, __func__, teamIndex);
}

void TesskGameNetworkClientApi::PelvoOnPurchase(const std::string& itemId, int32_t itemCount, double priceInVirtual) {
    Send(NetworkProxy, __func__, itemId, itemCount, priceInVirtual);
}

// Not an override: the described interface has UnlockTeamResult with a team index, but no entry of
// this name.
void TesskGameNetworkClientApi::UnlockTeam() {
    Send(NetworkProxy, __func__);
}
