/*
 * Checks that calls between client and server keep their exact JSON form. A line of text is parsed
 * and invoked through an ApiTable on a generated-style stub, whose proxy, Wire, writes the call
 * down again for comparison. This runs both the reading and the writing of the arguments. The last
 * test fixes the order and number of the record types.
 */
#include <gtest/gtest.h>

#include "framework/client/Calls.h"
#include "framework/core/RecordType.h"
#include "rules/api/TesskGameNetworkClientApi.h"
#include "rules/api/TesskGameNetworkServerApi.h"
#include "rules/api/TesskGameTypes.h"

namespace {

// Keeps just the latest call, as its name, a space and its arguments in a JSON array, which is the
// form of the test lines.
struct Wire : Zarn::INetworkProxy {
    void SendData(const std::string& name, const Zarn::Arguments& args) override {
        last = name + " " + Zarn::WriteJson(Zarn::Value::Array(args));
    }
    std::string last;
};

/// Each line is read into typed arguments, handed to the stub, and must come out of it as it went in.
template <class Interface>
void ExpectWireForms(Interface& stub, const Wire& wire, size_t methodCount, const std::vector<std::string>& lines) {
    Zarn::ApiTable table("Api");
    table.AddReceiver(stub);
    EXPECT_EQ(table.MethodCount(), methodCount);
    for (const std::string& line : lines) {
        const size_t gap = line.find(' ');
        // "BeginBattle [1,2,3,4]" splits into the name and " [1,2,3,4]"; the parser takes the
        // leading space.
        table.GetMethod(line.substr(0, gap)).Invoke(Zarn::ParseJson(line.substr(gap)).Items());
        // Compared as text, so 10.0 must not come back as 10, nor "4006" lose its quotes.
        EXPECT_EQ(wire.last, line);
    }
}

TEST(CallInterfaces, OperationsTravelInTheirWireForms) {
    Wire wire;
    TesskGameNetworkServerApi stub(wire);
    const std::string guid = '"' + Guid::NewGuid().ToString() + '"';
    // The number is that of the interface's methods, so adding or removing one means changing it.
    // 4000000000 is there because it does not fit a signed 32-bit integer.
    ExpectWireForms<ITesskGameNetworkServerApi>(
        stub, wire, 42,
        {"BeginBattle [1,2,3,4]", "BattleFight [7,5]", "FightSlogen [null]", "TakeGift [[]]", "QuestUpdate [[1],[2,3]]",
         R"(Forge [1,{"R1":1,"R2":2,"R3":3,"R4":4},true])", R"(StoreShopping [1,"4006",4000000000,2])",
         "SwordCombine [" + guid + ",[" + guid + "]]"});
}

TEST(CallInterfaces, ClientCallsTravelInTheirWireForms) {
    Wire wire;
    TesskGameNetworkClientApi stub(wire);
    ExpectWireForms<ITesskGameNetworkClientApi>(
        stub, wire, 14,
        {R"(NotifyMessage [-1,"符不够"])", R"(BattleFightResult [2,[{"Key":4001,"Value":5}]])",
         R"(PelvoOnPurchase ["501",1,10.0])", "GetAvatarResult [[],[],[]]"});
}

TEST(RecordTypeLists, NumberTheContentAsItsFilesDo) {
    const Zarn::RecordTypes& content = TesskGameTypes::GetContentTypes();
    // Stops the test on a wrong size, since the indexes below could then lie outside the list.
    ASSERT_EQ(content.size(), 21u);
    // The numbers count from 1 and the list from 0, so number 8 is at index 7.
    EXPECT_EQ(content[8 - 1]->name, "DIVINATION_CONFIG");
    EXPECT_EQ(content[20 - 1]->name, "STORE_CONFIG");
    EXPECT_EQ(TesskGameTypes::GetLiveTypes().size(), 15u);
}

}  // namespace
