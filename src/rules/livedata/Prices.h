#pragma once

#include <cstdint>

#include "rules/records/LiveRecords.h"

/// Every price in 符 that a screen quotes and the server charges, from the tuning values in use.
namespace Prices {

/// What a forging must buy because the player lacks it.
struct ForgeQuote {
    AVATAR_RESOURCE shortfall;
    uint64_t resources = 0;  ///< The price of the shortfall.
    bool buysTicket = false;
    uint32_t ticket = 0;
    bool buysAuxMat = false;
    uint32_t auxMat = 0;
    uint64_t total = 0;  ///< May be more than any purse holds.
};
ForgeQuote Forge(const AVATAR_DATA& avatar, const AVATAR_RESOURCE& amounts, bool withAuxMat);
/// The price of that many units of resource 0 to 3, before rounding.
float Resource(size_t kind, uint32_t count);
uint32_t ForgeSlot();

/// Finishing a forging or an expedition that many seconds early.
uint32_t SkipTime(uint64_t seconds);
/// Peeking at the divination signs.
uint32_t Divination();
/// Opening the third or the fourth team.
uint32_t Team(int teamCount);

/// Opening gem slot 0 to 3.
uint32_t GemSlot(size_t slot);
uint32_t GemReroll();
/// Setting the skill on a sword: free with a copy in hand.
uint32_t Skill(const EFFECT_DATA& stack);
/// One refill of a sword's action points.
uint32_t ActionPoints();

/// The sword's casual outfit.
uint32_t Outfit(const CARD_DATA& card);

/// What one tea party with a sword costs.
struct TeaPartyQuote {
    bool buysOutfit = false;
    uint32_t outfit = 0;
    bool buysExtra = false;  ///< None of the day's tea parties is left.
    uint32_t extra = 0;
    uint64_t total = 0;
};
TeaPartyQuote TeaParty(const TEAPART_DATA& teaParty, const CARD_DATA& card);

/// What buying tea parties back costs; each is dearer than the last.
struct TeaPartyRefill {
    uint16_t count = 0;  ///< As many of those asked for as the player can hold.
    uint64_t total = 0;
    float multiplePrice = 1;  ///< The price factor afterwards.
};
TeaPartyRefill TeaParties(const TEAPART_DATA& teaParty, uint16_t wanted);
/// The price factor after one more tea party has been bought.
float NextTeaPartyFactor(float multiplePrice);

}  // namespace Prices
