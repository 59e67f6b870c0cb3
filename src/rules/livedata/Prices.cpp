/*
 * Works out prices from the tuning values and the content tables, which are looked up on each
 * call, and changes no record. Simple prices are one value converted to a whole number, while
 * Forge, TeaParty and TeaParties return a quote that keeps the parts beside a 64-bit total. The
 * caller has to charge the total and apply the purchase itself.
 */
#include "rules/livedata/Prices.h"

#include <cmath>

#include "rules/content/ContentManager.h"
#include "rules/records/Saturate.h"

namespace Prices {
namespace {

// Starting from 1 the factor goes 2, 4, 8, 16 and then stays at 16.
constexpr float LastDoubledFactor = 16;

const ContentManager::ValueConfig& Values() {
    return ContentManager::Instance().valueConfig;
}

// Callers that need a certain rounding, such as up or to nearest, apply it before they call this.
uint32_t Whole(float price) {
    return Saturate<uint32_t>(price);
}

uint32_t ExtraTeaParty(float multiplePrice) {
    return Whole(Values().FullUpTeaParty * multiplePrice);
}

}  // namespace

ForgeQuote Forge(const AVATAR_DATA& avatar, const AVATAR_RESOURCE& amounts, bool withAuxMat) {
    ForgeQuote quote;
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        // Taking the smaller amount first keeps the subtraction from wrapping: 500 needed with 300
        // held gives 200, and with 800 held gives 0.
        quote.shortfall[kind] = amounts[kind] - std::min(amounts[kind], avatar.CurRes[kind]);
        // Each resource is rounded up by itself, so two shortfalls worth 0.2 each cost 2 and not
        // 1.
        SaturatingAdd(quote.resources, Saturate<uint64_t>(std::ceil(Resource(kind, quote.shortfall[kind]))));
    }
    quote.buysTicket = avatar.ForgeTicket == 0;
    quote.ticket = quote.buysTicket ? Whole(Values().ForgeTicket2Money) : 0;
    quote.buysAuxMat = withAuxMat && avatar.ForgeAuxMat == 0;
    quote.auxMat = quote.buysAuxMat ? Whole(Values().ForgeAuxMat2Money) : 0;
    // Widened before the addition, since two 32-bit prices can exceed 32 bits.
    quote.total = uint64_t{quote.ticket} + quote.auxMat;
    SaturatingAdd(quote.total, quote.resources);
    return quote;
}

float Resource(size_t kind, uint32_t count) {
    const auto& values = Values();
    const std::array rates = {values.R1toMoney, values.R2toMoney, values.R3toMoney, values.R4toMoney};
    // A kind above 3 throws instead of reading past the rates.
    return static_cast<float>(count) * rates.at(kind);
}

uint32_t ForgeSlot() {
    return Whole(Values().ForgeExtenMoney);
}

uint32_t SkipTime(uint64_t seconds) {
    // A started unit is charged in full: 61 seconds at 0.5 make 30.5, which costs 31.
    return Whole(std::ceil(static_cast<float>(seconds) * Values().Second2Money));
}

uint32_t Divination() {
    return Whole(Values().DivinasionDetect);
}

uint32_t Team(int teamCount) {
    return Whole(std::nearbyint(teamCount < AVATAR_DATA::TeamCount ? Values().UnlockTeam3 : Values().UnlockTeam4));
}

uint32_t GemSlot(size_t slot) {
    const auto& values = Values();
    return Whole(std::array{values.PluginSlot0, values.PluginSlot1, values.PluginSlot2, values.PluginSlot3}.at(slot));
}

uint32_t GemReroll() {
    return Whole(Values().PluginReplaceMoney);
}

uint32_t Skill(const EFFECT_DATA& stack) {
    // Looked up even when a copy makes the skill free, so an unknown id fails in both cases.
    const EFFECT_CONFIG& config = ContentManager::Instance().RequireEffectConfig(stack.ItemId);
    return stack.Count > 0 ? 0 : config.EffectPrice;
}

uint32_t ActionPoints() {
    return Whole(Values().AddExecu * Values().Execution);
}

uint32_t Outfit(const CARD_DATA& card) {
    return ContentManager::Instance().RequireCardConfig(card.ItemId).LoungewarePrice;
}

TeaPartyQuote TeaParty(const TEAPART_DATA& teaParty, const CARD_DATA& card) {
    TeaPartyQuote quote;
    quote.buysOutfit = !card.IsOpenTeaParty;
    quote.outfit = quote.buysOutfit ? Outfit(card) : 0;
    quote.buysExtra = teaParty.RemainCount == 0;
    quote.extra = quote.buysExtra ? ExtraTeaParty(teaParty.multiplePrice) : 0;
    quote.total = uint64_t{quote.outfit} + quote.extra;
    return quote;
}

TeaPartyRefill TeaParties(const TEAPART_DATA& teaParty, uint16_t wanted) {
    // Kept as a float so that a player who holds more than the cap gets a negative room and not a
    // huge unsigned one.
    const float room = Values().TeaPartyCount - static_cast<float>(teaParty.RemainCount);
    TeaPartyRefill refill{
        .count = static_cast<float>(wanted) > room ? Saturate<uint16_t>(std::nearbyint(room)) : wanted,
        .multiplePrice = teaParty.multiplePrice};
    // Each party is charged at the current factor, which then rises. From factor 1, three parties
    // cost 1 + 2 + 4 times the base price, before rounding, and leave the factor at 8.
    for (int bought = 0; bought < refill.count; ++bought) {
        refill.total += ExtraTeaParty(refill.multiplePrice);
        refill.multiplePrice = NextTeaPartyFactor(refill.multiplePrice);
    }
    return refill;
}

float NextTeaPartyFactor(float multiplePrice) {
    return multiplePrice < LastDoubledFactor ? multiplePrice * 2 : multiplePrice;
}

}  // namespace Prices
