/*
 * Looks in the asset folders for files whose names are built from table values, and reports a
 * missing one against the row that asks for it. Both entry points go through `RequireFile`, which
 * also hands back the path it found. `CheckPictures` needs only the file's existence, while
 * `CheckTemplates` goes on to parse the level maps and compare their way points with the layouts
 * in the tables. A failed check becomes a finding, and only the steps that depend on it are
 * skipped.
 */
#include "packer/checks/AssetChecks.h"

#include <optional>
#include <pugixml.hpp>

#include "packer/Parsing.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

// `CheckPictures` asks for one portrait per name for each sword, so adding a name here makes that
// picture mandatory for all of them.
constexpr std::array SwordPoses = {
    "bigbust_stand",  "bigbust_fight",   "bigbust_dying", "bigbust_morden", "bigbust_ultimate",
    "allbust_morden", "smallbust_stand", "fight_head",    "head",           "texie_xie"};
constexpr std::array EnemyPoses = {"bigbust_fight", "fight_head"};

// The first folder that has the file wins, so the order of `folders` decides which copy the caller
// goes on to read. If no folder has it, one finding is recorded and the result is empty.
std::optional<fs::path> RequireFile(const AssetFolders& folders, const Subject& subject, std::string_view field,
                                    const std::string& name) {
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / name)) {
            return folder / name;
        }
    }
    subject.Fail(field, fmt::format("needs the asset {}", name));
    return std::nullopt;
}

/// The names in `ParentPoint`, which stands on the way point's element or on its `<Behaviour>`.
std::set<std::string> ParentsOf(const pugi::xml_node& point) {
    // A point without the attribute in either place yields empty text here, not an error.
    std::string list = point.select_node("@ParentPoint | Behaviour/@ParentPoint").attribute().value();
    std::ranges::replace(list, '|', ' ');
    std::set<std::string> names;
    for (const std::string& path : Split(list, ' ')) {
        // For "../Point1" this keeps "Point1". A name without a slash is kept whole, because `npos
        // + 1` wraps round to 0.
        names.insert(path.substr(path.rfind('/') + 1));
    }
    return names;
}

// The layout lists for each point the points that follow it, while the template lists for each
// point the ones before it. The layout is therefore turned round first, and the two are then
// compared as sets, so the order of names in the template does not matter.
void CheckWayPoints(const fs::path& file, const Layout& layout, const Subject& subject) {
    pugi::xml_document document;
    if (!subject.Require(document.load_file(file.c_str()), "MapSharp", "has a template that is not well-formed")) {
        return;
    }
    const auto name = [](size_t point) { return fmt::format("Point{}", point); };
    // With successors {1, 2} for point 0 and {3} for points 1 and 2, the parents are "Point0" for
    // 1 and 2, and "Point1" and "Point2" for 3. Successor numbers index this vector, so they must
    // be below the layout's point count.
    std::vector<std::set<std::string>> parents(layout.successors.size());
    for (size_t point = 0; point < parents.size(); ++point) {
        for (const uint32_t successor : layout.successors[point]) {
            parents[successor].insert(name(point));
        }
    }
    const auto points = document.select_nodes("/Template/*/*[starts-with(@name, 'Point')]");
    // The loop below reads `points` by the layout's numbers, so it may run only when both counts
    // agree.
    if (!subject.Require(points.size() == parents.size(), "MapSharp",
                         fmt::format("needs {} way points in its template", parents.size()))) {
        return;
    }
    for (size_t point = 0; point < parents.size(); ++point) {
        const pugi::xml_node element = points[point].node();
        // Elements are matched by position, so they must stand in the template in number order
        // from Point0. The first point's parents are not compared.
        const bool matches =
            element.attribute("name").value() == name(point) && (point == 0 || ParentsOf(element) == parents[point]);
        subject.Require(matches, "MapSharp",
                        fmt::format("has a template whose {} differs from the layout", name(point)));
    }
}

}  // namespace

void CheckPictures(const Tables& tables, const AssetFolders& folders, Findings& findings) {
    // The row's id becomes the subject of the finding. The path is relative to an asset folder and
    // lacks the extension, which is added here.
    const auto picture = [&](std::string_view table, uint32_t id, std::string_view field, const std::string& path) {
        RequireFile(folders, Subject(findings, table, std::to_string(id)), field, path + ".svg");
    };
    for (const auto& sword : tables.swords) {
        for (const char* pose : SwordPoses) {
            picture("CARD_CONFIG", sword.ItemId, "CodeName", fmt::format("Portrait/{}/{}", sword.CodeName, pose));
        }
        picture("CARD_CONFIG", sword.ItemId, "ItemId", fmt::format("Illustration/{}", sword.ItemId));
    }
    for (const auto& enemy : tables.enemies) {
        for (const char* pose : EnemyPoses) {
            picture("MAP_ENEMY_CONFIG", enemy.EnemyId, "CodeName", fmt::format("Portrait/{}/{}", enemy.CodeName, pose));
        }
    }
    for (const auto& gem : tables.gems) {
        picture("GEM_CONFIG", gem.ItemId, "CodeName", "Icon/" + gem.CodeName);
        picture("GEM_CONFIG", gem.ItemId, "ItemId", fmt::format("Icon/{}", gem.ItemId));
    }
    for (const auto& skill : tables.skills) {
        picture("EFFECT_CONFIG", skill.EffectId, "CodeName", "Icon/" + skill.CodeName);
        picture("EFFECT_CONFIG", skill.EffectId, "EffectId", fmt::format("Icon/{}", skill.EffectId));
    }
    for (const auto& offer : tables.goods) {
        picture("STORE_CONFIG", offer.Index, "Icon", "Icon/" + offer.Icon);
    }
    for (const auto& product : tables.payments) {
        picture("PAYMENT_CONFIG", product.Index, "Icon", "Icon/" + product.Icon);
    }
    for (const auto& dialogue : tables.dialogues) {
        picture("DIALOGUE_CONFIG", dialogue.DialogueId, "DialogueId",
                fmt::format("Backdrop/story{}", dialogue.DialogueId));
    }
    for (const auto& scene : tables.teaScenes) {
        picture("CHATTEA_SCENE_CONFIG", scene.Index, "Index", fmt::format("Backdrop/tea{}", scene.Index));
    }
}

void CheckTemplates(const Tables& tables, const AssetFolders& folders, Findings& findings) {
    for (const auto& scene : tables.teaScenes) {
        const Subject subject(findings, "CHATTEA_SCENE_CONFIG", std::to_string(scene.Index));
        RequireFile(folders, subject, "Index", fmt::format("Prefab/UI/{}.xml", scene.Index));
    }
    // Several levels may share one map. Its file is checked once, and findings name the first
    // stage that uses it.
    std::set<std::string> checked;
    for (const auto& [stage, nodes] : tables.Stages()) {
        const std::string& name = nodes.front().MapSharp;
        // The layout test comes first, so a name without a layout is never looked up by `at`
        // below. `CheckLevels` reports such names.
        if (!tables.layouts.contains(name) || !checked.insert(name).second) {
            continue;
        }
        const Subject subject(findings, "MAP_NODE_CONFIG", StageName(stage));
        if (const auto file = RequireFile(folders, subject, "MapSharp", fmt::format("BattleMap/{}.xml", name))) {
            CheckWayPoints(*file, tables.layouts.at(name), subject);
        }
    }
}

}  // namespace Packer
