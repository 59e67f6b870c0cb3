/*
 * Checks that the characters named in the content tables have their art and sound among the
 * assets. CodeNames reads the names from a table, and the tests build asset paths from them for
 * the picture helpers. The helpers use checks that do not stop the test, so one run lists all the
 * pictures that are missing or of the wrong size.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/services/Assets.h"
#include "engine/services/Folders.h"
#include "engine/widgets/AudioSource.h"

namespace {

/// The code names of the table's rows, which are all different.
std::set<std::string> CodeNames(const std::string& table) {
    std::ifstream file(Engine::Folders::Data() / "content" / (table + ".json"));
    // A table that cannot be opened makes parse throw, which fails the test.
    const nlohmann::json rows = nlohmann::json::parse(file);
    std::set<std::string> names;
    for (const nlohmann::json& row : rows) {
        names.insert(row.at("CodeName").get<std::string>());
    }
    // An empty table would let the loops over its names pass without checking anything.
    EXPECT_FALSE(rows.empty()) << table;
    // The set drops repeats: three rows with two names alike give 2 against 3.
    EXPECT_EQ(names.size(), rows.size()) << table;
    return names;
}

/// Checks that the picture exists and has that size, and gives its document.
pugi::xml_document ExpectPicture(const std::string& path, int width, int height) {
    pugi::xml_document document;
    // A picture that is not found becomes an empty path, which fails to load. The sizes then read
    // as 0 from the empty document and fail too, without a crash.
    const std::filesystem::path file = Engine::Assets::Find(path, {".svg"}).value_or("");
    EXPECT_TRUE(document.load_file(file.c_str())) << path;
    EXPECT_EQ(document.child("svg").attribute("width").as_int(), width) << path;
    EXPECT_EQ(document.child("svg").attribute("height").as_int(), height) << path;
    return document;
}

// A pose must also hold the groups `emblem` and `seal`, at any depth of the drawing. A renamed id
// therefore fails here even when the picture loads.
void ExpectPose(const std::string& code, const std::string& pose) {
    const std::string path = "Portrait/" + code + "/" + pose;
    const pugi::xml_document document = ExpectPicture(path, 900, 1200);
    EXPECT_TRUE(document.select_node("//g[@id='emblem']")) << path;
    EXPECT_TRUE(document.select_node("//g[@id='seal']")) << path;
}

void ExpectHeads(const std::string& code) {
    ExpectPicture("Portrait/" + code + "/head", 256, 256);
    ExpectPicture("Portrait/" + code + "/fight_head", 256, 256);
}

TEST(Cast, EverySwordHasItsPicturesAndItsVoice) {
    const std::set<std::string> swords = CodeNames("CARD_CONFIG");
    for (const std::string& code : swords) {
        for (const char* pose :
             {"bigbust_stand", "bigbust_fight", "bigbust_dying", "bigbust_morden", "bigbust_ultimate"}) {
            ExpectPose(code, pose);
        }
        ExpectHeads(code);
        ExpectPicture("Portrait/" + code + "/smallbust_stand", 600, 600);
        // As large as a pose, but checked as a plain picture, so it needs neither `emblem` nor
        // `seal`.
        ExpectPicture("Portrait/" + code + "/allbust_morden", 900, 1200);
        ExpectPicture("Portrait/" + code + "/texie_xie", 1200, 400);
        ExpectPicture("Illustration/" + code, 360, 480);
        // A sound's file name must match one of these words exactly; a new voice line is covered
        // once it is added here.
        for (const char* line : {"get", "fight", "attack", "recover", "touch1", "touch2", "touch3", "touch4"}) {
            EXPECT_TRUE(Engine::AudioClip::Find("Sword/" + code + "/" + line)) << code << " " << line;
        }
    }
}

TEST(Cast, EveryEnemyAndTheSmithHaveTheirPictures) {
    const std::set<std::string> enemies = CodeNames("MAP_ENEMY_CONFIG");
    for (const std::string& code : enemies) {
        ExpectPose(code, "bigbust_fight");
        ExpectHeads(code);
    }
    // The smith is named by hand, since the loop covers just the rows of the enemy table, and he
    // is checked in another pose than theirs.
    ExpectPose("smith", "bigbust_stand");
    ExpectHeads("smith");
}

}  // namespace
