#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/desktop/Pictures.h"
#include "engine/services/Folders.h"
#include "play/ScreenTest.h"
#include "support/TemporaryFolder.h"
#include "ui/features/expedition/ExpeditionMapSelect.h"

namespace {

namespace fs = std::filesystem;
using Engine::Vec2;

constexpr Vec2 Canvas{1920, 1080};

fs::path BackdropFolder() {
    return Engine::Folders::Data() / "assets" / "Backdrop";
}

/// Where the drawn objects of a landscape lie: the houses, boats, banners and figures that its picture places, drawn
/// alone. The landscape itself, its hills, water and trees, is ground that a node may stand on.
class ObjectMask {
public:
    /// `hidden` names groups of the picture that are left out, as the picture's image may; `ground` names symbols that
    /// are ground there.
    ObjectMask(const std::string& picture, const std::set<std::string>& hidden, const fs::path& scratch,
               const std::set<std::string>& ground) {
        for (const char* file : {"buildings.xml", "things.xml"}) {
            pugi::xml_document symbols;
            EXPECT_TRUE(symbols.load_file((BackdropFolder() / file).c_str())) << file;
            for (const pugi::xml_node symbol : symbols.document_element().children("g")) {
                objects.insert(symbol.attribute("id").value());
            }
        }
        for (const std::string& symbol : ground) {
            objects.erase(symbol);
        }
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file((BackdropFolder() / (picture + ".svg")).c_str())) << picture;
        KeepObjects(document.document_element(), hidden);
        // The includes are read beside the picture.
        fs::copy(BackdropFolder(), scratch, fs::copy_options::recursive | fs::copy_options::skip_existing);
        const fs::path alone = scratch / fmt::format("{}-objects{}.svg", picture, hidden.size());
        document.save_file(alone.c_str());
        bitmap = Engine::Desktop::Pictures::Rasterise(alone.string(), Canvas, "", Canvas);
    }

    /// The share of an ellipse around a point of the picture, in its pixels from the top left, that objects cover.
    float Covered(Vec2 centre, Vec2 size) const {
        int inside = 0;
        int covered = 0;
        for (int y = static_cast<int>(centre.y - size.y / 2); y < centre.y + size.y / 2; ++y) {
            for (int x = static_cast<int>(centre.x - size.x / 2); x < centre.x + size.x / 2; ++x) {
                const Vec2 off{(static_cast<float>(x) - centre.x) / (size.x / 2),
                               (static_cast<float>(y) - centre.y) / (size.y / 2)};
                if (off.x * off.x + off.y * off.y > 1) {
                    continue;
                }
                ++inside;
                const int column = x - bitmap.left;
                const int line = y - bitmap.top;
                if (column >= 0 && line >= 0 && column < bitmap.width && line < bitmap.height) {
                    covered += (bitmap.pixels[static_cast<size_t>(line * bitmap.width + column)] >> 24) > 128;
                }
            }
        }
        return inside == 0 ? 0 : static_cast<float>(covered) / static_cast<float>(inside);
    }

    /// Whether objects cover any pixel of a rectangle of the picture, in its pixels from the top left.
    bool Touches(const Engine::Rect& area) const {
        for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
            for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
                const int column = x - bitmap.left;
                const int line = y - bitmap.top;
                if (column >= 0 && line >= 0 && column < bitmap.width && line < bitmap.height &&
                    (bitmap.pixels[static_cast<size_t>(line * bitmap.width + column)] >> 24) > 128) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    /// Removes all that a group holds but the objects and what the picture includes.
    void KeepObjects(pugi::xml_node group, const std::set<std::string>& hidden) const {
        std::vector<pugi::xml_node> ground;
        for (pugi::xml_node child : group.children()) {
            const std::string name = child.name();
            const std::string href = child.attribute("href").value();
            if (name == "g" && !hidden.contains(child.attribute("id").value())) {
                KeepObjects(child, hidden);
            } else if (name != "xi:include" && !(name == "use" && objects.contains(href.substr(1)))) {
                ground.push_back(child);
            }
        }
        for (const pugi::xml_node child : ground) {
            group.remove_child(child);
        }
    }

    std::set<std::string> objects;
    Engine::Desktop::Bitmap bitmap;
};

/// A node may stand where objects cover less than this share of its ground.
constexpr float Clear = 0.02f;

class BackdropObjectsTest : public ScreenTest {
protected:
    const ObjectMask& Mask(int age, const std::set<std::string>& hidden = {}) {
        auto found = masks.find({age, hidden});
        if (found == masks.end()) {
            // A wall stands on a ridge of its own, which is ground.
            found = masks
                        .emplace(std::pair{age, hidden},
                                 ObjectMask(fmt::format("walk{}", age), hidden, scratch.path, {"long-wall"}))
                        .first;
        }
        return found->second;
    }

    TemporaryFolder scratch;
    std::map<std::pair<int, std::set<std::string>>, ObjectMask> masks;
};

// A level's nodes are medallions, 112 across unless the map says otherwise, over the landscape of its age, which fills
// the screen.
TEST_F(BackdropObjectsTest, NoNodeOfALevelMapStandsOnADrawnObject) {
    std::set<std::pair<std::string, int>> maps;
    for (const auto& node : Game::Content().GetByType<MAP_NODE_CONFIG>()) {
        maps.emplace(node->MapSharp, node->MapIndex);
    }
    for (const auto& [layout, age] : maps) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((Engine::Folders::Data() / "assets" / "BattleMap" / (layout + ".xml")).c_str()));
        for (const pugi::xpath_node point : document.select_nodes("//Use[@pos]")) {
            Vec2 position;
            std::sscanf(point.node().attribute("pos").value(), "%f %f", &position.x, &position.y);
            Vec2 size{112, 112};
            if (const pugi::xml_attribute given = point.node().attribute("size")) {
                std::sscanf(given.value(), "%f %f", &size.x, &size.y);
            }
            const Vec2 inPicture{Canvas.x / 2 + position.x, Canvas.y / 2 - position.y};
            EXPECT_LT(Mask(age).Covered(inPicture, size), Clear)
                << layout << " in age " << age << ": " << point.node().attribute("name").value() << " at " << position.x
                << ", " << position.y;
        }
    }
}

/// Where the medallions under `root` are drawn, on the canvas.
std::vector<Engine::Rect> Medallions(const Ref<Object>& root) {
    std::vector<Engine::Rect> medallions;
    Engine::Canvas::VisitInOrder([&](Object& object, const Engine::DrawState& state) {
        const Ref<Engine::Image> image = object.Get<Engine::Image>();
        const bool under = object.Path().starts_with(root->Path() + "/");
        if (under && image && image->Shown() && image->sprite.Name().starts_with("medallion")) {
            medallions.push_back(state.transform.Bounds(state.rect));
        }
    });
    return medallions;
}

// An age's chapters stand on the landscape of its page, which fills the page. A chapter's medallion is drawn passed,
// newest or locked, each in its own size.
TEST_F(BackdropObjectsTest, NoChapterOfAnAgeStandsOnADrawnObject) {
    constexpr int Parts = BATTLE_FIELD_DATA::PartCount;
    StartAsVeteran();
    Enter("Main/FightButton");
    for (int age = 1; age <= BATTLE_FIELD_DATA::MapCount; ++age) {
        const Ref<Object> page = At(fmt::format("Grid/WorldMap{}", age - 1));
        const Engine::Rect area = page->WorldRect();
        const Vec2 scale{Canvas.x / area.Size().x, Canvas.y / area.Size().y};
        for (const std::string state : {"Passed", "Newest", "Locked"}) {
            for (int part = 0; part < Parts; ++part) {
                for (const std::string each : {"Passed", "Newest", "Locked"}) {
                    page->At(fmt::format("MapPart{}/{}", part, each))->SetActive(each == state);
                }
            }
            Frames(1);
            for (int part = 0; part < Parts; ++part) {
                for (const Engine::Rect& medallion : Medallions(page->At(fmt::format("MapPart{}", part)))) {
                    const Vec2 inPicture{(medallion.Centre().x - area.min.x) * scale.x,
                                         (area.max.y - medallion.Centre().y) * scale.y};
                    EXPECT_LT(Mask(age).Covered(inPicture, medallion.Size() * scale), Clear)
                        << "chapter " << part + 1 << " of age " << age << ", " << state;
                }
            }
        }
    }
}

// An expedition's nodes stand on islets, 144 by 84, on a grid over a window onto its age's landscape, which is drawn
// 1800 wide with its centre 138 above the screen's, less the groups that the panel hides.
TEST_F(BackdropObjectsTest, NoNodeOfAnExpeditionRouteStandsOnADrawnObject) {
    constexpr float Scale = 1800.0f / 1920;
    constexpr Vec2 PictureCentre{0, 138};
    constexpr Vec2 FirstPlace{80 - 720, 146 + 126};
    constexpr Vec2 Step{160, -126};
    constexpr Vec2 Islet{144, 84};
    pugi::xml_document panel;
    ASSERT_TRUE(panel.load_file((Engine::Folders::Data() / "assets" / "Prefab" / "UI" / "Expedition.xml").c_str()));
    std::set<std::string> hidden;
    std::istringstream groups(panel.select_node("//Use[@name='Chart']").node().attribute("hide").value());
    for (std::string group; groups >> group;) {
        hidden.insert(group);
    }
    for (const auto& [expedId, expedition] : Game::Content().GetAllExpeditionConfig()) {
        const int age = static_cast<int>(ExpeditionMapSelect::EraOf(expedId)) + 1;
        for (size_t node = 0; node < expedition.Nodes.size(); ++node) {
            const auto [row, column] = expedition.Nodes[node];
            const Vec2 place = FirstPlace + Vec2{Step.x * static_cast<float>(column), Step.y * static_cast<float>(row)};
            const Vec2 islet = place + Vec2{0, -8};
            const Vec2 inPicture{Canvas.x / 2 + (islet.x - PictureCentre.x) / Scale,
                                 Canvas.y / 2 - (islet.y - PictureCentre.y) / Scale};
            EXPECT_LT(Mask(age, hidden).Covered(inPicture, Islet / Scale), Clear)
                << "expedition " << expedId << " in age " << age << ": node " << node << " at row " << row
                << ", column " << column;
        }
    }
}

// What shows of the forge between its panels must be the room, not a sliver of a thing that they hide: its floor,
// pillars and beams frame every page.
TEST_F(BackdropObjectsTest, NoThingOfTheForgePeeksOutBetweenItsPanels) {
    const ObjectMask mask("forge", {}, scratch.path, {"floor", "pillar", "beam-top"});
    // The strips of the picture between panels that stand one above another, as the panels are drawn now.
    const auto gapsBetween = [](const std::vector<std::string>& column) {
        std::vector<Engine::Rect> panels;
        for (const std::string& path : column) {
            const Engine::Rect rect = At(path)->WorldRect();
            panels.push_back({{rect.min.x + Canvas.x / 2, Canvas.y / 2 - rect.max.y},
                              {rect.max.x + Canvas.x / 2, Canvas.y / 2 - rect.min.y}});
        }
        std::ranges::sort(panels, {}, [](const Engine::Rect& panel) { return panel.min.y; });
        std::vector<Engine::Rect> gaps;
        for (size_t below = 1; below < panels.size(); ++below) {
            const Engine::Rect& upper = panels[below - 1];
            const Engine::Rect& lower = panels[below];
            gaps.push_back(
                {{std::max(upper.min.x, lower.min.x), upper.max.y}, {std::min(upper.max.x, lower.max.x), lower.min.y}});
        }
        return gaps;
    };
    const std::vector<std::string> columns[] = {
        {"Slots/Slot0", "Slots/Slot1", "Slots/Slot2", "Slots/Slot3"},
        {"Materials/R1", "Materials/R3", "Materials/Ticket"},
        {"Materials/R2", "Materials/R4", "Materials/Aux"},
    };
    StartAsVeteran();
    Enter("Main/Forge");
    for (const auto& column : columns) {
        if (column.front().starts_with("Materials") && !IsShown("Materials")) {
            Enter("Slot0/Start");
            Seconds(1);
        }
        for (const Engine::Rect& gap : gapsBetween(column)) {
            EXPECT_FALSE(mask.Touches(gap)) << "below " << column.front() << ", from " << gap.min.x << ", " << gap.min.y
                                            << " to " << gap.max.x << ", " << gap.max.y;
        }
    }
}

}  // namespace
