#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/services/Folders.h"

namespace {

/// The ids that a picture defines and those that it refers to, its includes counted in.
struct Ids {
    std::multiset<std::string> defined;
    std::set<std::string> used;

    void Read(const std::filesystem::path& file) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file.c_str())) << file;
        for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
            const std::string name = found.attribute().name();
            const std::string value = found.attribute().value();
            if (name == "id") {
                defined.insert(value);
            } else if (value.starts_with("url(#") || (name == "href" && value.starts_with('#'))) {
                const size_t start = value.find('#') + 1;
                used.insert(value.substr(start, value.find(')') - start));
            } else if (name == "href") {
                Read(file.parent_path() / value);
            }
        }
    }
};

// The renderer passes over a reference that leads nowhere, so a renamed symbol would just vanish from its pictures.
TEST(Backdrops, EverySymbolAndPaintIsDefinedOnce) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Folders::Data() / "assets" / "Backdrop")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++pictures;
        Ids ids;
        ids.Read(entry.path());
        for (const std::string& id : ids.used) {
            EXPECT_EQ(ids.defined.count(id), 1u) << entry.path().filename() << " uses #" << id;
        }
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
