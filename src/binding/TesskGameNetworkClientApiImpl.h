#pragma once

#include "framework/events/Event.h"
#include "rules/api/ITesskGameNetworkClientApi.h"

class TesskGameClient;

/// Turns each call of the server into an event for the screens. In process, an operation's result events come before
/// its record pushes, so their listeners still read the old records.
class TesskGameNetworkClientApiImpl final : public ITesskGameNetworkClientApi {
public:
    explicit TesskGameNetworkClientApiImpl(TesskGameClient& client) : Client(client) {}

    void exCallResult(int32_t /*code*/, const std::string& /*json*/) override {}
    void Ping() override {}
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

    Zarn::Event<> _CreatAvatarCompleted;
    /// A refusal: code and text.
    Zarn::Event<int32_t, std::string> _NotifyMessage;
    Zarn::Event<int32_t, std::string> _ServerNotify;
    /// Guids, type names and JSON of all the player's records, raised once the store holds them.
    Zarn::Event<std::vector<Guid>, std::vector<std::string>, std::vector<std::string>> _GetAvatarResult;
    Zarn::Event<BATTLE_RANK, RewardList> _BattleFightResult;
    Zarn::Event<RewardList> _BattleGoodsResult;
    Zarn::Event<RewardList> _ExpeditionResult;
    Zarn::Event<RewardList> _QuestResult;
    Zarn::Event<RewardList> _GetRewards;
    /// The forged sword's item id.
    Zarn::Event<uint32_t> _ForgeResult;
    /// The number of open teams.
    Zarn::Event<int32_t> _UnlockTeamResult;
    /// One paid step, for the statistics: item id, count and price.
    Zarn::Event<std::string, int32_t, double> _PelvoOnPurchase;

private:
    TesskGameClient& Client;
};
