#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The global tuning values, known as `ContentManager::ValueConfig`. Prices are in 符; Prices.h tells how each is
/// rounded.
struct TuningValues {
    static std::vector<std::string> Names();
    /// Sets the field of that name from the text of a `VALUE_CONFIG` row; throws if either does not fit.
    void Set(const std::string& name, const std::string& value);

    // What a forging lacks is bought on the spot, at these prices for each unit.
    float R1toMoney = 0;
    float R2toMoney = 0;
    float R3toMoney = 0;
    float R4toMoney = 0;
    float ForgeTicket2Money = 0;
    float ForgeAuxMat2Money = 0;

    float ForgeExtenMoney = 0;   ///< One more forge slot.
    float Second2Money = 0;      ///< Each second cut from a forging or an expedition.
    float DivinasionDetect = 0;  ///< A peek at the divination signs.
    float OpenShayiLevel = 10;   ///< Sword level needed for a skill.

    // Opening each gem slot.
    float PluginSlot0 = 0;
    float PluginSlot1 = 0;
    float PluginSlot2 = 0;
    float PluginSlot3 = 0;

    float PluginReplaceMoney = 0;  ///< Rerolling an inlaid gem.
    float PluginOpenLevel = 10;
    float Execution = 1;              ///< The price of one action point.
    float BanPlayThisGame = 0;        ///< Exactly 1 switches the minors' play limit on.
    std::string CreatPlayerGiveAway;  ///< A new player's items: ids separated by ";".
    float AddExecu = 50;              ///< Action points of one refill.
    float Forge_MatRatio = 0;         ///< Exponent of each resource's closeness to a formula.
    float Forge_MatWeight = 0;        ///< Scales a formula's closeness.
    float Forge_DropWeight = 0;
    uint32_t Forge_ExWeight = 999;      ///< Base of the weight that the auxiliary material adds.
    float Forge_ExWeightRatio = 0.05f;  ///< Divides that weight.
    uint32_t Forge_NoneOneStar = 550;   ///< From this average of the resources on, no one-star sword is forged.
    float FullUpTeaParty = 20;          ///< Base price of a further tea party.
    float TeaPartyCount = 3;            ///< Most tea parties in hand.
    float IntimacyAddCount = 10;        ///< Intimacy from one tea party.
    float UnlockTeam3 = 0;
    float UnlockTeam4 = 0;
    uint32_t DailyRewards = 100;  ///< 符 a day from the month card.
};
