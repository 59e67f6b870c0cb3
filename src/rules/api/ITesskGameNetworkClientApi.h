/*
 * Declares the calls that travel from server to client and describes them by name for reflection.
 * TesskGameNetworkClientApi implements the interface on the sending side by turning a call into a
 * named message. Results come as separate calls with their own payloads, several of them just a
 * reward list.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Guid.h"
#include "rules/records/Values.h"

/// The calls that the server makes on the client. The names are part of the wire format.
class ITesskGameNetworkClientApi {
public:
    virtual ~ITesskGameNetworkClientApi() = default;

    virtual void exCallResult(int32_t code, const std::string& json) = 0;
    virtual void Ping() = 0;
    virtual void CreateAvatarCompleted() = 0;
    virtual void NotifyMessage(int32_t NotifyCode, const std::string& NotifyMsg) = 0;
    virtual void ServerNotify(int32_t NotifyCode, const std::string& Data) = 0;
    // Three separate lists, with nothing in the signature to tie their lengths together.
    virtual void GetAvatarResult(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                                 const std::vector<std::string>& Datas) = 0;
    virtual void BattleFightResult(BATTLE_RANK Rank, const RewardList& Rewards) = 0;
    virtual void BattleGoodsResult(const RewardList& Rewards) = 0;
    virtual void ExpeditionResult(const RewardList& Rewards) = 0;
    virtual void QuestResult(const RewardList& Rewards) = 0;
    virtual void GetRewards(const RewardList& Rewards) = 0;
    virtual void ForgeResult(uint32_t swordCard) = 0;
    // Carries the index as a signed number, unlike the unsigned team ids in the server interface.
    virtual void UnlockTeamResult(int32_t teamIndex) = 0;
    /// One paid step, for the purchase statistics.
    virtual void PelvoOnPurchase(const std::string& itemId, int32_t itemCount, double priceInVirtual) = 0;
};
// Must be kept in step with the class. A method left out still compiles but is invisible to code
// that walks this description.
BOOST_DESCRIBE_STRUCT(ITesskGameNetworkClientApi, (),
                      (exCallResult, Ping, CreateAvatarCompleted, NotifyMessage, ServerNotify, GetAvatarResult,
                       BattleFightResult, BattleGoodsResult, ExpeditionResult, QuestResult, GetRewards, ForgeResult,
                       UnlockTeamResult, PelvoOnPurchase))
