/*
 * Fills the tuning values by field name, driven by the described field list. Set walks that list,
 * and the type of the matching field picks the Read overload that converts the text.
 */
#include "rules/content/ValueConfig.h"

#include <boost/describe/class.hpp>

#include "framework/core/Codec.h"

// Names and Set know just the fields listed here; a new member left out of the list is rejected by
// Set as unknown.
BOOST_DESCRIBE_STRUCT(TuningValues, (),
                      (R1toMoney, R2toMoney, R3toMoney, R4toMoney, ForgeTicket2Money, ForgeAuxMat2Money,
                       ForgeExtenMoney, Second2Money, DivinasionDetect, OpenShayiLevel, PluginSlot0, PluginSlot1,
                       PluginSlot2, PluginSlot3, PluginReplaceMoney, PluginOpenLevel, Execution, BanPlayThisGame,
                       CreatPlayerGiveAway, AddExecu, Forge_MatRatio, Forge_MatWeight, Forge_DropWeight, Forge_ExWeight,
                       Forge_ExWeightRatio, Forge_NoneOneStar, FullUpTeaParty, TeaPartyCount, IntimacyAddCount,
                       UnlockTeam3, UnlockTeam4, DailyRewards))

namespace {

// Being no template, this overload wins for a string field, whose text is kept as it stands
// instead of being parsed as JSON.
void Read(std::string& field, const std::string&, const std::string& value) {
    field = value;
}

template <class Number>
void Read(Number& field, const std::string& name, const std::string& value) {
    try {
        field = Zarn::FromJson<Number>(value);
    } catch (const Zarn::Error&) {
        // Thrown anew so that the message names the field: "abc" for Forge_ExWeight gives "invalid
        // ValueConfig UInt32 Forge_ExWeight : abc".
        throw Zarn::Error("invalid ValueConfig {0} {1} : {2}", std::is_integral_v<Number> ? "UInt32" : "Single", name,
                          value);
    }
}

}  // namespace

std::vector<std::string> TuningValues::Names() {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<Zarn::FieldsOf<TuningValues>>([&](auto field) { names.emplace_back(field.name); });
    return names;
}

void TuningValues::Set(const std::string& name, const std::string& value) {
    bool known = false;
    boost::mp11::mp_for_each<Zarn::FieldsOf<TuningValues>>([&](auto field) {
        // The walk visits every field and cannot return early, so a flag records the match.
        if (name == field.name) {
            Read(this->*field.pointer, name, value);
            known = true;
        }
    });
    if (!known) {
        throw Zarn::Error("unknown ValueConfig {0} : {1}", name, value);
    }
}
