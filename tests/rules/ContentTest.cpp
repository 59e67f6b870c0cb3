/*
 * Checks how content tables are loaded, merged and refused, and how saved records and their
 * numbers behave. Tables come from JSON rows, from a packed file or from a download that replaces
 * the current instance, and the tests look at the lookups or at the exact error text. Several of
 * them swap the built-in file or the instance in use, so what they need from the old tables has to
 * be saved first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/services/Files.h"

#include "rules/RulesTest.h"
#include "rules/api/TesskGameTypes.h"
#include "rules/content/ContentFile.h"
#include "rules/records/Saturate.h"

namespace {

using ContentTest = RulesTest;

// Parses the rows and builds the lookups over them, so an error from either step reaches the
// caller.
std::unique_ptr<ContentManager> Indexed(const std::string& json) {
    auto manager = Tables(json);
    manager->BuildIndex();
    return manager;
}

TEST_F(ContentTest, AFileSurvivesTheRoundTripAndAnyDamageIsAnError) {
    const std::string file = ContentManager::Instance().Save();
    const auto loaded = ContentManager::Load(file);
    EXPECT_EQ(loaded->RequireCardConfig(Jade).FightAttributes.DEF, 30);
    EXPECT_EQ(loaded->valueConfig.DivinasionDetect, 12.7f);
    EXPECT_EQ(loaded->GetQuestConfig(1)->Target01_Value, std::vector{20});

    std::string flipped = file;
    flipped[file.size() / 2] ^= 1;
    const std::string stream = ContentFile::Unpack(file);
    // The damaged files are an empty one, two that are cut short and one with a flipped bit. The
    // last is packed correctly around half a stream, so there the fault shows up in the rows and
    // not in the packing.
    for (const std::string& bad : {std::string(), file.substr(0, file.size() - 8), file.substr(0, 101), flipped,
                                   ContentFile::Pack(stream.substr(0, stream.size() / 2))}) {
        EXPECT_ANY_THROW(ContentManager::Load(bad));
    }
}

TEST_F(ContentTest, ASmallFileCannotAskForUnboundedMemory) {
    const std::string bomb = ContentFile::Pack(std::string(ContentFile::MaxStreamSize + 1, '\0'));
    EXPECT_EQ(ErrorOf([&] { ContentManager::Load(bomb); }), "the content unpacks to more than the limit");

    const std::array<std::array<const char*, 3>, 3> numberedLists{{{"DIALOGUE_ITEM_CONFIG", "DialogueId", "Index"},
                                                                   {"CHATTEA_DIALOG_CONFIG", "GroupID", "Index"},
                                                                   {"EXPEDITION_ITEM_CONFIG", "ExpedID", "C0"}}};
    // Lists are laid out by number, so a row with 65535 needs about that many places. One such
    // list is allowed, but sixteen ask for more than 16 * 65535 = 1048560, which is over the limit
    // they share. The empty first row lets the others begin with a comma.
    for (const auto& [type, key, number] : numberedLists) {
        std::string rows = "{}";
        for (int list = 1; list <= 16; ++list) {
            rows += fmt::format(R"(, {{"{}": {}, "{}": 65535}})", key, list, number);
        }
        const std::string json = fmt::format(R"({{"{}": [{}]}})", type, rows);
        EXPECT_EQ(ErrorOf([&] { Indexed(json); }),
                  "the numbers of the lines and nodes ask for more than 1000000 places");
    }
}

TEST_F(ContentTest, AMissingBuiltInFileIsEmptyButAnUnreadableOneIsAnErrorThatNamesIt) {
    // Saved before the built-in file is changed, because Instance gives empty tables with default
    // values from then on.
    const std::string good = ContentManager::Instance().Save();
    const auto file = folder / "GameData";
    ContentManager::SetBuiltInFile(file);
    EXPECT_EQ(ContentManager::Instance().GetQuestConfig(1), nullptr);
    EXPECT_TRUE(ContentManager::Instance().GetMapNodeConfig(1, 1, 1).empty());
    EXPECT_ANY_THROW(ContentManager::Instance().GetCardLevelConfig(1));
    EXPECT_EQ(ContentManager::Instance().valueConfig.Forge_ExWeight, 999u);

    // A file that the game cannot start with is refused as a download would be.
    const std::pair<std::string, std::string> refused[] = {
        {"not content", "cannot load the content file " + file.string()},
        {ContentFile::Pack(std::string(4, '\0')), "AVATAR_LEVEL_CONFIG has no entry 1"},
    };
    // The first file cannot be unpacked. The second unpacks and has no rows, so it fails on a
    // level entry that the game needs to start. ResetInstance is needed to make Instance read the
    // file again.
    for (const auto& [bytes, error] : refused) {
        Engine::Files::WriteFile(file, bytes);
        ContentManager::ResetInstance();
        EXPECT_THAT(ErrorOf([] { ContentManager::Instance(); }),
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(error)));
    }

    // No reset is needed here: the failed load left no instance behind, so the next call reads the
    // file anew.
    Engine::Files::WriteFile(file, good);
    EXPECT_NE(ContentManager::Instance().GetQuestConfig(1), nullptr);
}

TEST_F(ContentTest, ADownloadIsTakenOnlyByPlainNameAndOnlyIfItLoads) {
    const ContentManager* before = &ContentManager::Instance();
    Engine::Files::WriteFile(folder / "good", before->Save());
    Engine::Files::WriteFile(folder / "sub" / "good", before->Save());
    Engine::Files::WriteFile(folder / "bad", "12345678");
    // Apart from "bad" and "missing", it is the name that is refused: "sub/good" and the full path
    // lead to files that would load. The name with a zero byte would shorten to "good" if it were
    // passed on as a C string. After a refusal the old instance must still be in use.
    for (const std::string& name : std::vector<std::string>{"bad", "missing", "", "..", "sub/good", "sub/../good",
                                                            folder / "good", std::string("good\0x", 6)}) {
        EXPECT_ANY_THROW(ContentManager::ChangeContentManager(name)) << name;
        EXPECT_EQ(&ContentManager::Instance(), before);
    }
    ContentManager::ChangeContentManager("good");
    EXPECT_NE(&ContentManager::Instance(), before);
    // The old tables outlive the change, so pointers taken from them earlier can still be read.
    EXPECT_EQ(before->RequireCardConfig(Iron).Name, "Iron");
}

// The shop adds the sword on the server and Data reads it on the player's side, so both have to
// use the new tables.
TEST_F(PlayerTest, BothSidesKnowASwordThatADownloadAdds) {
    Engine::Files::WriteFile(folder / "newer", FixtureWith(R"({
        "CARD_CONFIG": [{"ItemId": 150, "Name": "New", "FightAttributes": {"HP": 77}}],
        "STORE_CONFIG": [{"Index": 9, "GoodsId": "150", "Amount": 1}]})")
                                                   ->Save());
    ContentManager::ChangeContentManager("newer");
    Api().StoreShopping(9, "", 0, 0);
    EXPECT_EQ(Data().GetItemName(150), "New");
    EXPECT_EQ(Data().CalcCardFightAttributes(Require(Data().GetCardData(150)), true).HP, 77);
}

TEST_F(ContentTest, ContradictionsFailTheLoad) {
    // The rows are added to the fixture's own, so a key that repeats one there is a contradiction.
    // Values must suit their type, which rules out -5 for an unsigned one and empty text for a
    // float, and names are compared with case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"DIALOGUE_CONFIG": [{"DialogueId": 1}]})", "DIALOGUE_CONFIG 1 already existed"},
        {R"({"GEM_CONFIG": [{"ItemId": 101}]})", "GEM_CONFIG 101 already existed"},
        {R"({"QUEST_CONFIG": [{"QuestID": 2}]})", "QUEST_CONFIG 2 already existed"},
        {R"({"EXPEDITION_ITEM_CONFIG": [{"ExpedID": 2, "Line": 4, "C7": 1}]})",
         "invalid value at EXPEDITION_ITEM_CONFIG Id=2 X=1 Y=3"},
        {R"({"VALUE_CONFIG": [{"Name": "DailyRewards", "Value": "-5"}]})",
         "invalid ValueConfig UInt32 DailyRewards : -5"},
        {R"({"VALUE_CONFIG": [{"Name": "AddExecu", "Value": ""}]})", "invalid ValueConfig Single AddExecu : "},
        {R"({"VALUE_CONFIG": [{"Name": "addexecu", "Value": "1"}]})", "unknown ValueConfig addexecu : 1"},
    };
    for (const auto& [rows, message] : cases) {
        EXPECT_EQ(ErrorOf([json = rows] { FixtureWith(json); }), message);
    }
}

TEST_F(ContentTest, EachTableHasItsOwnRuleForARepeatedKey) {
    // For values, payments and dialogue lines the later row wins; for scenes the first one does.
    // The dialog list names a group once, in order of first appearance. Dialogue lines are placed
    // by Index, so rows 2, 0, 2 make three places with a null at 1, which callers must expect.
    const auto content = Indexed(R"({
        "VALUE_CONFIG": [{"Name": "Forge_ExWeight", "Value": "1000"}, {"Name": "Forge_ExWeight", "Value": "1200"}],
        "PAYMENT_CONFIG": [{"Index": 3, "Des": "first"}, {"Index": 1}, {"Index": 3, "Des": "second"}],
        "CHATTEA_SCENE_CONFIG": [{"Index": 3, "LockType": 1}, {"Index": 3, "LockType": 2}],
        "CHATTEA_DIALOG_CONFIG": [{"GroupID": 8}, {"GroupID": 2}, {"GroupID": 8, "Index": 1}],
        "DIALOGUE_ITEM_CONFIG": [{"Index": 2, "MessageText": "first"}, {"Index": 0},
                                 {"Index": 2, "MessageText": "second"}]})");
    EXPECT_EQ(content->valueConfig.Forge_ExWeight, 1200u);
    EXPECT_EQ(content->GetPayments().begin()->second->Des, "second");
    EXPECT_EQ(content->GetChatTeaScene(3)->LockType, 1);
    EXPECT_EQ(content->GetChatTeaDialogList(), (std::vector<uint16_t>{8, 2}));
    const auto& lines = *content->GetDialogueContent(0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], nullptr);
    EXPECT_EQ(lines[2]->MessageText, "second");
}

TEST_F(ContentTest, AnExpeditionIsMergedFromItsRows) {
    const auto content = Indexed(R"({"EXPEDITION_ITEM_CONFIG": [
        {"ExpedID": 7, "ExpedName": "North", "ExpedTime": 60, "Line": 1, "C0": 1, "C4": 2},
        {"ExpedID": 7, "ExpedName": "", "Line": 2, "C9": 4}]})");
    const EXPEDITION_CONFIG& expedition = content->GetExpeditionConfig(7);
    EXPECT_EQ(expedition.ExpedTime, 60u);
    EXPECT_EQ(expedition.Nodes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 4}, {-1, -1}, {1, 9}}));
}

TEST(RecordsTest, TheSavedFormKeepsItsNamesAndDefaults) {
    // Blanks the Uuid in a copy and cuts the text after the first comma, which drops the Uuid as
    // the leading field. The rest can then be compared letter by letter.
    const auto fields = [](auto record) {
        record.Uuid = {};
        const std::string json = Zarn::ToJson(record);
        return json.substr(json.find(',') + 1);
    };
    TesskGameTypes::GetLiveTypes();  // Makes the types known to ToJson.
    QUEST_DATA quests;
    quests.Completed.Add(12, 0);
    quests.Inprogress.Add(3, {.ResetTime = 9});
    EXPECT_EQ(fields(quests), R"("Completed":{"12":0},"Inprogress":{"3":{"ResetTime":9,"Data":[0,0,0,0]}}})");
    EXPECT_EQ(fields(GEM_DATA(2001, 5)), R"("ItemId":2001,"Count":5})");
    EXPECT_EQ(fields(GIFT_DATA()), R"("Time":0,"Title":null,"ItemId":0,"Count":0,"Content":null})");
    EXPECT_TRUE(
        fields(CARD_DATA(7, 8))
            .starts_with(
                R"("ItemId":7,"Level":1,"CurExp":0,"CurIntimacy":0,"HP":510,"PlugSlotCount":0,"Plugins":[{"ItemID":0,)"));
}

TEST(RecordsTest, ConversionsAndSumsSaturate) {
    EXPECT_EQ(Saturate<uint32_t>(12.7f), 12u);
    EXPECT_EQ(Saturate<uint32_t>(-3.0f), 0u);
    // This is 2^32, one more than the type holds; a float cannot express UINT32_MAX itself. A
    // plain cast of such a value, or of NaN, is undefined in C++.
    EXPECT_EQ(Saturate<uint32_t>(4294967296.0f), UINT32_MAX);
    EXPECT_EQ(Saturate<int32_t>(-1e30), INT32_MIN);
    EXPECT_EQ(Saturate<int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Saturate<uint16_t>(70000), UINT16_MAX);
    uint16_t points = 1;
    SaturatingAdd(points, -2);
    EXPECT_EQ(points, 0);
    SaturatingAdd(points, 70000);
    EXPECT_EQ(points, UINT16_MAX);
}

}  // namespace
