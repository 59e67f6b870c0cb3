/*
 * Declares a sender with the same methods as the client interface, so code that holds the
 * interface can call the client as if it were local. One object works with one proxy, given at
 * construction.
 */
#pragma once

#include "framework/client/NetworkProxy.h"
#include "rules/api/ITesskGameNetworkClientApi.h"

/// The server's stub: sends each client call under its own name.
class TesskGameNetworkClientApi final : public ITesskGameNetworkClientApi {
public:
    // Explicit, so that a proxy doesn't turn into a stub unnoticed when passed as an argument.
    explicit TesskGameNetworkClientApi(Zarn::INetworkProxy& proxy) : NetworkProxy(proxy) {}

    void exCallResult(int32_t code, const std::string& json) override;
    void Ping() override;
    void CreateAvatarCompleted() override;
    void NotifyMessage(int32_t NotifyCode, const std::string& NotifyMsg) override;
    void ServerNotify(int32_t NotifyCode, const std::string& Data) override;
    void GetAvatarResult(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                         const std::vector<std::string>& Datas) override;
    void BattleFightResult(BATTLE_RANK Rank, const RewardList& Rewards) override;
    void BattleGoodsResult(const RewardList& Rewards) override;
    void ExpeditionResult(const RewardList& Rewards) override;
    void QuestResult(const RewardList& Rewards) override;
    void GetRewards(const RewardList& Rewards) override;
    void ForgeResult(uint32_t swordCard) override;
    void UnlockTeamResult(int32_t teamIndex) override;
    void PelvoOnPurchase(const std::string& itemId, int32_t itemCount, double priceInVirtual) override;

    /// No receiver declares this call, so it fails at the client.
    void UnlockTeam();

private:
    // A reference that is not owned: the proxy must outlive this object. It also can't be pointed
    // at another proxy later, so a new connection with its own proxy needs a new stub.
    Zarn::INetworkProxy& NetworkProxy;
};
