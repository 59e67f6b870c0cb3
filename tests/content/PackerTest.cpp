/*
 * Tests the packer from both sides: sound input gives no findings, and input with one deliberate
 * fault gives the finding that names it. Most tests hand a check and a list of faults to
 * ExpectFindings, which breaks a copy of the shipped tables once per fault. The others compare the
 * built-in file with its JSON sources, or write small broken sources and assets to a scratch
 * folder. The fault cases point at rows by index, so they depend on the order and the ids of the
 * shipped rows.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <functional>

#include "content/ShippedContent.h"
#include "engine/services/Files.h"
#include "framework/core/Error.h"
#include "packer/checks/Checks.h"
#include "rules/content/ContentManager.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

// Adds a scratch folder to the shipped content. The folder goes when the fixture is destroyed;
// removing one that no test has written is no error.
class PackerChecks : public ShippedContent {
protected:
    ~PackerChecks() override { fs::remove_all(scratch); }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path scratch = fs::path(testing::TempDir()) / ("tessk-packer-" + std::to_string(getpid()));
};

using T = Packer::Tables;

// One way to break sound tables, paired with the finding it must cause.
struct Fault {
    // Matched as a prefix, so the rest of the message may be reworded without touching the case.
    std::string finding;
    // Changes the copy it is given, usually in a single row or value.
    std::function<void(T&)> make;
};

// Overwrites one tuning value, which is held as text even when it is a number. The name must be
// that of an existing row, as a row is not added for a new one.
void SetTuning(T& tables, const std::string& name, const std::string& value) {
    std::ranges::find(tables.values, name, &VALUE_CONFIG::Name)->Value = value;
}

// Runs one check alone, once for each fault. Other checks may object to the same change, but their
// findings are not collected here.
void ExpectFindings(const T& sound, void (*check)(const T&, Packer::Findings&), const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
        // A new copy each time keeps the faults apart, so their order does not matter and the
        // shared tables stay as they are.
        T tables = sound;
        fault.make(tables);
        Packer::Findings findings;
        check(tables, findings);
        // Further findings are allowed, because one change can break several rules at once.
        EXPECT_THAT(findings, Contains(StartsWith(fault.finding)));
    }
}

// The fault cases lean on this test: a finding that sound tables already gave would let its case
// pass without the fault.
TEST_F(PackerChecks, TheBuiltInFileReadsBackAsSoundTables) {
    Packer::Findings findings;
    Packer::CheckTables(Tables(), findings);
    EXPECT_THAT(findings, IsEmpty());
}

/// Each record as its type and its saved form, in the order held.
std::vector<std::string> Records(const ContentManager& content) {
    std::vector<std::string> records;
    for (const auto& record : content.GetByType<Zarn::CONTENT_OBJECT>()) {
        // The type name goes in front so that records of two types with the same JSON still
        // differ.
        records.push_back(Zarn::RecordType::Of(*record).name + " " + Zarn::ToJson(*record));
    }
    return records;
}

TEST_F(PackerChecks, TheBuiltInFileHoldsExactlyTheTablesItIsPackedFrom) {
    ContentManager tables;
    ASSERT_TRUE(tables.LoadFromJson(Sources().tables));
    // Reads the packed file itself rather than the shared instance, so that the file is what gets
    // compared.
    const auto packed = ContentManager::Load(Engine::Files::ReadFile(ContentManager::BuiltInFile()));
    const std::vector<std::string> expected = Records(tables);
    // Two empty lists would be equal too, so the comparison below means something only if the
    // tables were really read.
    EXPECT_GT(expected.size(), 1000u);
    // The lists are compared in order, so a record in another place fails as well as a changed
    // one.
    EXPECT_EQ(Records(*packed), expected);
}

// The first case renames R1toMoney to r1toMoney and expects the old name to be missed, which shows
// that names are matched by case.
TEST_F(PackerChecks, TuningValues) {
    ExpectFindings(
        Tables(), Packer::CheckTuning,
        {
            {"VALUE_CONFIG R1toMoney: Name has no record", [](T& t) { t.values[0].Name = "r1toMoney"; }},
            {"VALUE_CONFIG UnlockTeam3: Value must be whole", [](T& t) { SetTuning(t, "UnlockTeam3", "2.5"); }},
            {"VALUE_CONFIG UnlockTeam4: Value must be a number", [](T& t) { SetTuning(t, "UnlockTeam4", ""); }},
            {"VALUE_CONFIG AddExecu: Value", [](T& t) { SetTuning(t, "AddExecu", "60"); }},
        });
}

// Rows are picked by index and reported by id or level: gems[5] is gem 2006 and swordLevels[49] is
// level 50. Where a level is missing, the row after the gap is reported: without the second player
// level, the finding names level 3.
TEST_F(PackerChecks, Items) {
    ExpectFindings(
        Tables(), Packer::CheckItems,
        {
            {"EFFECT_CONFIG 2001: EffectId is the id of another", [](T& t) { t.skills[0].EffectId = 2001; }},
            {"CARD_CONFIG 10001: CodeName", [](T& t) { t.swords[0].CodeName = "zhanlu"; }},
            {"CARD_CONFIG 10043: ItemId has no record",
             [](T& t) {
                 // The copy takes id 10044 directly after the existing swords, which leaves a gap,
                 // and the finding names the id that was skipped, 10043.
                 t.swords.push_back(t.swords.back());
                 t.swords.back().ItemId = 10044;
             }},
            {"CARD_CONFIG 10005: ItemId is neither",
             [](T& t) {
                 // Both sources of sword 10005 have to go, the formula and the drops, because the
                 // finding is for a sword with neither.
                 std::erase_if(t.formulas, [](const auto& row) { return row.ItemID == 10005; });
                 std::erase_if(t.drops, [](const auto& row) { return row.ItemId == 10005; });
             }},
            {"MAP_ENEMY_CONFIG 20001: FightAttributes.CDM", [](T& t) { t.enemies[0].FightAttributes.CDM = 99; }},
            {"GEM_CONFIG 2002: MaxFightAttributes", [](T& t) { t.gems[1].MaxFightAttributes.HP = 1; }},
            {"GEM_CONFIG 2006: CombineTarget", [](T& t) { t.gems[5].CombineTarget = 2011; }},
            {"CARD_LEVEL_CONFIG 50: LevelRatio", [](T& t) { t.swordLevels[49].LevelRatio += 0.001F; }},
            {"CARD_LEVEL_CONFIG 19: IntimacyLimit", [](T& t) { t.swordLevels[18].IntimacyLimit = 0.5; }},
            {"AVATAR_LEVEL_CONFIG 3: Level", [](T& t) { t.playerLevels.erase(t.playerLevels.begin() + 1); }},
            {"DROPTABLE_ITEM_CONFIG 0: GroupId", [](T& t) { t.drops[0].GroupId = 1; }},
        });
}

TEST_F(PackerChecks, Forge) {
    // Expected twice below, since either a changed weight or a lack of formulas can leave the
    // forge without proper results.
    const std::string barren = "FORGE_FORMULA_CONFIG (whole table): MakeRes";
    ExpectFindings(Tables(), Packer::CheckForge,
                   {
                       {barren, [](T& t) { SetTuning(t, "Forge_MatWeight", "100"); }},
                       {barren,
                        [](T& t) {
                            // Keeps only the formulas of one-star swords. Every formula row must
                            // name a known sword here, as the row found is read directly.
                            std::erase_if(t.formulas, [&](const auto& row) {
                                return t.FindSword(row.ItemID)->ItemRarity != ITEM_RARITY::OneStar;
                            });
                        }},
                       {"FORGE_FORMULA_CONFIG 2001: ItemID", [](T& t) { t.formulas[0].ItemID = 2001; }},
                   });
}

TEST_F(PackerChecks, Levels) {
    ExpectFindings(
        Tables(), Packer::CheckLevels,
        {
            {"MAP_NODE_CONFIG 1.1.1: MapLevelIndex has no record",
             [](T& t) { t.mapNodes.erase(t.mapNodes.begin(), t.mapNodes.begin() + 2); }},
            {"MAP_NODE_CONFIG 1.1.1: MapSharp names", [](T& t) { t.mapNodes[0].MapSharp = "maze"; }},
            {"MAP_NODE_CONFIG 1.1.1: MapSharp has 3 nodes", [](T& t) { t.mapNodes[0].MapSharp = "brook"; }},
            {"MAP_NODE_CONFIG 1.1.1.2: MapNodeIndex", [](T& t) { std::swap(t.mapNodes[0], t.mapNodes[1]); }},
            {"MAP_NODE_CONFIG 1.1.1.2: IsFinish", [](T& t) { t.mapNodes[1].IsFinish = false; }},
            {"MAP_NODE_CONFIG 1.1.1.2: Enemy01_Id does not fit", [](T& t) { t.mapNodes[1].Enemy01_Id = 0; }},
            {"MAP_NODE_CONFIG 1.1.1.2: MapNodeMaxLevel", [](T& t) { ++t.mapNodes[1].MapNodeMaxLevel; }},
            {"MAP_NODE_CONFIG 1.1.2.1: MapPartName", [](T& t) { t.mapNodes[2].MapPartName = "别处"; }},
            {"MAP_NODE_CONFIG 1.1.1.1: Enemy01_Id names 20031", [](T& t) { t.mapNodes[0].Enemy01_Id = 20031; }},
            {"MAP_NODE_CONFIG 1.1.1.1: DropTable2 names 9", [](T& t) { t.mapNodes[0].DropTable2 = 9; }},
            {"MAP_NODE_CONFIG 1.1.1.1: DropTable1 or DropTable2 drops 4001",
             [](T& t) { t.mapNodes[0].DropTable2 = 401; }},
            {"MAP_NODE_CONFIG 5.5.4.8: Enemy01_Id must be", [](T& t) { t.mapNodes.back().Enemy01_Id = 20027; }},
            {"MAP_NODE_CONFIG 5.5.4.8: Enemy02_Level", [](T& t) { t.mapNodes.back().Enemy02_Level = 100; }},
        });
}

// Several rows make up one expedition. The indexes used here fit three rows each: row 1 is still
// expedition 1, and row 72, after 24 times 3 rows, belongs to expedition 25. Dropping the last
// node therefore shows up at expedition 25.
TEST_F(PackerChecks, Expeditions) {
    ExpectFindings(Tables(), Packer::CheckExpeditions,
                   {
                       {"EXPEDITION_ITEM_CONFIG 1: ExpedTime", [](T& t) { ++t.expeditionRows[0].ExpedTime; }},
                       {"EXPEDITION_ITEM_CONFIG 1: C3 must place node 2",
                        [](T& t) { std::swap(t.expeditionRows[1].C3, t.expeditionRows[1].C4); }},
                       {"EXPEDITION_ITEM_CONFIG 25: C0 to C9", [](T& t) { t.expeditionNodes.pop_back(); }},
                       {"EXPEDITION_ITEM_CONFIG 25: MapPartIndex", [](T& t) { t.expeditionRows[72].MapPartIndex = 5; }},
                   });
}

// Three checks, each with its own faults. In the list of goods a single sword id among other items
// is enough for a finding.
TEST_F(PackerChecks, QuestsOffersAndTalks) {
    ExpectFindings(Tables(), Packer::CheckQuests,
                   {
                       {"QUEST_CONFIG 101: QuestTag", [](T& t) { t.quests[0].QuestTag = "Everyday"; }},
                       {"QUEST_CONFIG 101: Target01_Value must hold 4", [](T& t) { t.quests[0].Target01_Value = {5}; }},
                       {"QUEST_CONFIG 101: Target02_Type", [](T& t) { t.quests[0].Target02_Type = "None"; }},
                       {"QUEST_CONFIG 101: Drop02_Item", [](T& t) { t.quests[0].Drop02_Item = 4008; }},
                   });
    ExpectFindings(Tables(), Packer::CheckOffers,
                   {
                       {"DAILY_REWARD_CONFIG MONTH.1: Index has no record", [](T& t) { t.signIns[0].Index = 2; }},
                       {"STORE_CONFIG 1: GoodsId must hold no sword", [](T& t) { t.goods[0].GoodsId = "4002;10001"; }},
                   });
    // Swapping the first and last dialogues is reported at dialogue 2, which then follows a row
    // from the end of the story. Erasing the first chat line is reported at 1.1, the line that
    // moves up into its place.
    ExpectFindings(
        Tables(), Packer::CheckTalks,
        {
            {"DIALOGUE_ITEM_CONFIG 1.0: MessageVoice", [](T& t) { t.dialogueLines[0].MessageVoice.clear(); }},
            {"DIALOGUE_ITEM_CONFIG 1.0: RightCard", [](T& t) { t.dialogueLines[0].RightCard = 20026; }},
            {"DIALOGUE_CONFIG 2: MapPoint must come before",
             [](T& t) { std::swap(t.dialogues.front(), t.dialogues.back()); }},
            {"CHATTEA_DIALOG_CONFIG 1.1: Index", [](T& t) { t.chatLines.erase(t.chatLines.begin()); }},
            {"CHATTEA_SCENE_CONFIG 4: LockType_3_Sword", [](T& t) { t.teaScenes[3].LockType_3_Sword = 10013; }},
            {"CHATTEA_SCENE_CONFIG 5: LockType_4_Stage", [](T& t) { t.teaScenes[4].LockType_4_Stage = "5,5,4"; }},
        });
}

// These rules tie tables together, so the row reported is often not the row changed. Raising
// EquLevel of gem 2002 is reported at gem 2001, which combines into it, and a new Second2Money is
// reported as the ForgeTime of a formula.
TEST_F(PackerChecks, Tutorials) {
    ExpectFindings(
        Tables(), Packer::CheckTutorials,
        {
            {"MAP_NODE_CONFIG 1.1.1: DropTable1", [](T& t) { t.mapNodes[1].DropTable1 = 0; }},
            {"FORGE_FORMULA_CONFIG 10013: ItemID", [](T& t) { t.formulas[0].ItemID = 10013; }},
            {"FORGE_FORMULA_CONFIG 10001: ForgeTime", [](T& t) { SetTuning(t, "Second2Money", "1"); }},
            {"GEM_CONFIG 2001: CombineTarget", [](T& t) { t.gems[1].EquLevel = 11; }},
            {"VALUE_CONFIG CreatPlayerGiveAway: Value", [](T& t) { SetTuning(t, "CreatPlayerGiveAway", "2001;2011"); }},
            {"VALUE_CONFIG CreatPlayerGiveAway: Value names 7",
             [](T& t) { SetTuning(t, "CreatPlayerGiveAway", "2001;7"); }},
            {"EXPEDITION_ITEM_CONFIG 1: MapIndex", [](T& t) { t.expeditionRows[0].MapIndex = 1; }},
        });
}

TEST_F(PackerChecks, FaultsInTheJsonAreNamedAndNothingIsPacked) {
    Packer::Sources sources = Sources();
    // Only the table folder is replaced; the layouts remain the shipped ones. The folder holds a
    // single table, so the others, such as CARD_CONFIG, are reported as a whole.
    sources.tables = scratch;
    // One fault to a record, and records are numbered from 1 in the findings. The second repeats
    // the Uuid of the first, which counts although the first is faulty itself.
    Engine::Files::WriteFile(sources.tables / "DIVINATION_CONFIG.json", R"([
        {"Uuid": "00000000-0000-0000-0000-000000000001", "Add": {"ATK": 1}},
        {"Uuid": "00000000-0000-0000-0000-000000000001"},
        {"Index": 3},
        {"Weight": -1}])");
    Packer::Findings findings;
    // Faults must leave no output at all, not a file without the bad records.
    EXPECT_THAT(Packer::Pack(sources, findings), IsEmpty());
    // All of these come from the one call above, so reading has to go on after the first fault.
    for (const char* finding : {"DIVINATION_CONFIG #1: Add.ATK is no field", "DIVINATION_CONFIG #2: Uuid is repeated",
                                "DIVINATION_CONFIG #3: Uuid must not be empty",
                                "DIVINATION_CONFIG #4: Weight cannot be read", "CARD_CONFIG (whole table): the file"}) {
        EXPECT_THAT(findings, Contains(StartsWith(finding)));
    }
}

TEST_F(PackerChecks, AssetsMustExistAndLevelMapsMatchTheirLayouts) {
    // Every template starts with Point0, the point from which the routes set out; the callers add
    // the steps after it.
    const auto writeMap = [&](const std::string& layout, const std::string& points) {
        Engine::Files::WriteFile(scratch / "BattleMap" / (layout + ".xml"),
                                 R"(<Template><Object><Image name="Point0"/>)" + points + "</Object></Template>");
    };
    // The parent of a point can be given on the image itself or on a WayPoint behaviour inside it.
    // One step is written each way, so that both forms are read.
    const std::string twoSteps = R"(<Image name="Point1" ParentPoint="../Point0"/>
        <Image name="Point2"><Behaviour type="WayPoint" ParentPoint="../Point1"/></Image>)";
    writeMap("trail", twoSteps);
    // Point3 gets two parents here, which is not what the layout says, so level 1.1.2 must be
    // reported.
    writeMap("brook", twoSteps + R"(<Image name="Point3" ParentPoint="../Point1 ../Point2"/>)");
    // Two steps are too few for fork, which needs five. No file is written for ridge, which gives
    // the missing asset.
    writeMap("fork", twoSteps);
    // Only the first payment has its icon, so the second must be reported and the first must not.
    Engine::Files::WriteFile(scratch / "Icon/pay_1.svg", "<svg/>");

    Packer::Findings findings;
    Packer::CheckPictures(Tables(), {scratch}, findings);
    Packer::CheckTemplates(Tables(), {scratch}, findings);
    // A superset, because the scratch folder lacks nearly all the other assets too and each gap
    // adds a finding.
    EXPECT_THAT(findings, testing::IsSupersetOf(
                              {"PAYMENT_CONFIG 2: Icon needs the asset Icon/pay_2.svg",
                               "MAP_NODE_CONFIG 1.1.2: MapSharp has a template whose Point3 differs from the layout",
                               "MAP_NODE_CONFIG 1.1.3: MapSharp needs 5 way points in its template",
                               "MAP_NODE_CONFIG 1.1.4: MapSharp needs the asset BattleMap/ridge.xml"}));
    // The correct icon and the correct trail map must pass, or a check that rejects everything
    // would satisfy the list above.
    EXPECT_THAT(findings, testing::Not(Contains(StartsWith("PAYMENT_CONFIG 1:"))));
    EXPECT_THAT(findings, testing::Not(Contains(StartsWith("MAP_NODE_CONFIG 1.1.1:"))));
}

// Routes are written as a point, an arrow and its successors, so 1>2,3 leads from point 1 to
// points 2 and 3.
TEST(Layouts, EveryRouteMustLeadForwardsToABoss) {
    const auto parse = [](const std::string& routes) {
        return Packer::ParseLayouts("| test | FRB | " + routes + " | 1 1 1 | a shape |");
    };
    EXPECT_THAT(parse("0>1 1>2,3 2>3").at("test").successors[1], testing::ElementsAre(2, 3));
    // With three nodes after the start, the routes fail in turn because point 2 leads nowhere,
    // point 2 is never reached, point 2 leads back to 1, point 4 does not exist, and 2-3 is not a
    // route.
    for (const char* routes : {"0>1 1>2,3", "0>1 1>3 2>3", "0>1 1>2 2>1,3", "0>1 1>2 2>4", "0>1 1>2 2-3"}) {
        EXPECT_THROW(parse(routes), Zarn::Error) << routes;
    }
}

}  // namespace
