#pragma once

#include <boost/describe/class.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Text.h"

/// Pairs of item id and count.
using RewardList = std::vector<std::pair<uint32_t, uint32_t>>;

/// The grade of a fight, best first.
enum class BATTLE_RANK : int32_t { RANK_SS, RANK_S, RANK_A, RANK_B, RANK_C, RANK_FAIL };

/// The grade comes from the client: any number that is not a winning grade is a loss.
constexpr bool IsWin(BATTLE_RANK rank) {
    return rank >= BATTLE_RANK::RANK_SS && rank < BATTLE_RANK::RANK_FAIL;
}

enum class ITEM_RARITY : int32_t { OneStar, TwoStar, ThreeStar, FourStar, FiveStar };

/// The four forging resources, also reachable by index 0 to 3.
struct AVATAR_RESOURCE {
    static constexpr size_t Kinds = 4;

    uint32_t R1 = 0;
    uint32_t R2 = 0;
    uint32_t R3 = 0;
    uint32_t R4 = 0;

    uint32_t& operator[](size_t kind);
    uint32_t operator[](size_t kind) const;
    bool operator==(const AVATAR_RESOURCE&) const = default;
};
BOOST_DESCRIBE_STRUCT(AVATAR_RESOURCE, (), (R1, R2, R3, R4))

struct FIGHT_ATTRIBUTES {
    int32_t HP = 0;
    int32_t ATT = 0;
    int32_t DEF = 0;        ///< Hundredths of a blow absorbed.
    int32_t SP = 0;         ///< Speed: the order of acting.
    int32_t COCH = 0;       ///< Chance of a critical hit, in percent.
    int32_t CDM = 0;        ///< Critical damage, in percent of a normal blow.
    int32_t SPU_Range = 0;  ///< Neighbours that splash reaches on each side.
    int32_t SPU_Ratio = 0;  ///< Splash strength, in percent of the blow.

    bool operator==(const FIGHT_ATTRIBUTES&) const = default;
};
BOOST_DESCRIBE_STRUCT(FIGHT_ATTRIBUTES, (), (HP, ATT, DEF, SP, COCH, CDM, SPU_Range, SPU_Ratio))

/// The eight attributes in the order in which a gem rolls them and shows them.
inline constexpr std::array FightAttributeFields = {
    &FIGHT_ATTRIBUTES::HP,   &FIGHT_ATTRIBUTES::ATT, &FIGHT_ATTRIBUTES::DEF,       &FIGHT_ATTRIBUTES::SP,
    &FIGHT_ATTRIBUTES::COCH, &FIGHT_ATTRIBUTES::CDM, &FIGHT_ATTRIBUTES::SPU_Ratio, &FIGHT_ATTRIBUTES::SPU_Range};

FIGHT_ATTRIBUTES operator+(FIGHT_ATTRIBUTES left, const FIGHT_ATTRIBUTES& right);

/// The tutorial's flags: "istrue", "istrue1" or "isfalse". In a request, a flag without text is left as it is.
struct NEWBIEGUIDE_NAME {
    Zarn::Text IsFirstLogin;
    Zarn::Text IsFirstGem;
    Zarn::Text IsFirstRefinery;
    Zarn::Text IsFirstTeaParty;
    Zarn::Text IsFirstExpedition;
    Zarn::Text IsFirstIllustration;
    Zarn::Text IsFirstQuest;
    Zarn::Text IsFirstMoDao;  ///< The first sharpening of a sword.

    static NEWBIEGUIDE_NAME All(const std::string& flag);
    bool operator==(const NEWBIEGUIDE_NAME&) const = default;
};
BOOST_DESCRIBE_STRUCT(NEWBIEGUIDE_NAME, (),
                      (IsFirstLogin, IsFirstGem, IsFirstRefinery, IsFirstTeaParty, IsFirstExpedition,
                       IsFirstIllustration, IsFirstQuest, IsFirstMoDao))

inline constexpr std::array NewbieGuideFlags = {
    &NEWBIEGUIDE_NAME::IsFirstLogin,    &NEWBIEGUIDE_NAME::IsFirstGem,        &NEWBIEGUIDE_NAME::IsFirstRefinery,
    &NEWBIEGUIDE_NAME::IsFirstTeaParty, &NEWBIEGUIDE_NAME::IsFirstExpedition, &NEWBIEGUIDE_NAME::IsFirstIllustration,
    &NEWBIEGUIDE_NAME::IsFirstQuest,    &NEWBIEGUIDE_NAME::IsFirstMoDao};
