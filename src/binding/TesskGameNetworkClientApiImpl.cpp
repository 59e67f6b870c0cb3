/*
 * Passes the server's calls on to the screens: each method here raises one event with the
 * arguments it was given, in the same call, so listeners have run by the time the server's call
 * returns. GetAvatarResult alone does more, since it also fills the client's store. The rest leave
 * the records as they are.
 */
#include "binding/TesskGameNetworkClientApiImpl.h"

#include "binding/TesskGameClient.h"

void TesskGameNetworkClientApiImpl::CreateAvatarCompleted() {
    _CreatAvatarCompleted.Invoke();
}

void TesskGameNetworkClientApiImpl::NotifyMessage(int32_t NotifyCode, const std::string& NotifyMsg) {
    _NotifyMessage.Invoke(NotifyCode, NotifyMsg);
}

void TesskGameNetworkClientApiImpl::ServerNotify(int32_t NotifyCode, const std::string& Data) {
    _ServerNotify.Invoke(NotifyCode, Data);
}

void TesskGameNetworkClientApiImpl::GetAvatarResult(const std::vector<Guid>& UUIDs,
                                                    const std::vector<std::string>& Types,
                                                    const std::vector<std::string>& Datas) {
    // The snapshot goes into the store before the event is raised, so that listeners who read the
    // client's records find the new ones. The other way round, they would see the state from
    // before the snapshot.
    Client.FlashAllData(UUIDs, Types, Datas);
    _GetAvatarResult.Invoke(UUIDs, Types, Datas);
}

void TesskGameNetworkClientApiImpl::BattleFightResult(BATTLE_RANK Rank, const RewardList& Rewards) {
    _BattleFightResult.Invoke(Rank, Rewards);
}

void TesskGameNetworkClientApiImpl::BattleGoodsResult(const RewardList& Rewards) {
    _BattleGoodsResult.Invoke(Rewards);
}

void TesskGameNetworkClientApiImpl::ExpeditionResult(const RewardList& Rewards) {
    _ExpeditionResult.Invoke(Rewards);
}

void TesskGameNetworkClientApiImpl::QuestResult(const RewardList& Rewards) {
    _QuestResult.Invoke(Rewards);
}

void TesskGameNetworkClientApiImpl::GetRewards(const RewardList& Rewards) {
    _GetRewards.Invoke(Rewards);
}

void TesskGameNetworkClientApiImpl::ForgeResult(uint32_t swordCard) {
    _ForgeResult.Invoke(swordCard);
}

void TesskGameNetworkClientApiImpl::UnlockTeamResult(int32_t teamIndex) {
    _UnlockTeamResult.Invoke(teamIndex);
}

void TesskGameNetworkClientApiImpl::PelvoOnPurchase(const std::string& itemId, int32_t itemCount,
                                                    double priceInVirtual) {
    _PelvoOnPurchase.Invoke(itemId, itemCount, priceInVirtual);
}
