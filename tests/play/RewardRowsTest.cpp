/*
 * Checks that rows of reward cells can be seen whole, however long the game's content makes them.
 * LongestRewardLists works out from the configs how many different items each source can give at
 * once, and the rewards panel is opened for one source of each length. The expedition and level
 * pages are instead shown entry by entry with their own rows. Both paths end in the same walk,
 * which looks, taps the cue for more and looks again until all cells were seen.
 */
#include <map>
#include <set>

#include "play/ScreenTest.h"
#include "rules/records/ItemIds.h"
#include "ui/battle/chapters/MapPartPanel.h"
#include "ui/battle/map/NodeKind.h"
#include "ui/features/expedition/ExpeditionPanel.h"
#include "ui/toolkit/GetAwardsPanel.h"

namespace {

/// Adds the item unless it is there already, as the rewards panel merges it.
void AddOnce(RewardList& rewards, uint32_t itemId) {
    // Id 0 means no item. The amount is 1 throughout, since only the number of different items
    // matters.
    if (itemId != 0 && std::ranges::none_of(rewards, [itemId](const auto& reward) { return reward.first == itemId; })) {
        rewards.emplace_back(itemId, 1);
    }
}

void AddResources(RewardList& rewards, const AVATAR_RESOURCE& resources) {
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        AddOnce(rewards, resources[kind] != 0 ? ItemIds::Resources[kind] : 0);
    }
}

/// One draw from a node's two tables: the first of their items that the list lacks, if any.
void AddDraw(RewardList& rewards, uint32_t table1, uint32_t table2) {
    // The return leaves both loops, so one draw adds at most one item. With tables {1, 2} and {3}
    // and a list holding 1, the first draw adds 2, the next 3, and a third adds nothing.
    for (const uint32_t table : {table1, table2}) {
        for (const DROPTABLE_ITEM_CONFIG* row : Game::Content().GetDropTableItemConfig(table)) {
            if (row->ItemId != 0 &&
                std::ranges::none_of(rewards, [row](const auto& reward) { return reward.first == row->ItemId; })) {
                rewards.emplace_back(row->ItemId, 1);
                return;
            }
        }
    }
}

/// The longest list of different items that each source of rewards can hand out at once, by its name.
std::map<std::string, RewardList> LongestRewardLists() {
    std::map<std::string, RewardList> lists;
    for (const auto& [expedId, expedition] : Game::Content().GetAllExpeditionConfig()) {
        RewardList& loot = lists[fmt::format("expedition {}", expedId)];
        // Summed over the whole expedition, so a resource found at several nodes takes up one
        // cell.
        AVATAR_RESOURCE gathered;
        for (const EXPEDITION_NODE_CONFIG* node : Game::Content().GetExpeditionNodeConfig(expedId)) {
            AddDraw(loot, node->DropTable1, node->DropTable2);
            for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
                gathered[kind] += node->DropRes[kind];
            }
        }
        AddResources(loot, gathered);
    }
    for (const auto& node : Game::Content().GetByType<MAP_NODE_CONFIG>()) {
        if (KindOf(*node) == NodeKind::Resource) {
            RewardList& goods = lists[fmt::format("level node {}-{}-{}/{}", node->MapIndex, node->MapPartIndex,
                                                  node->MapLevelIndex, node->MapNodeIndex)];
            AddDraw(goods, node->DropTable1, node->DropTable2);
            AddResources(goods, node->DropRes);
        }
    }
    for (const auto& quest : Game::Content().GetByType<QUEST_CONFIG>()) {
        RewardList& drops = lists[fmt::format("quest {}", quest->QuestID)];
        for (const uint32_t item : {quest->Drop01_Item, quest->Drop02_Item, quest->Drop03_Item, quest->Drop04_Item}) {
            AddOnce(drops, item);
        }
    }
    for (const auto& day : Game::Content().GetByType<DAILY_REWARD_CONFIG>()) {
        AddOnce(lists[fmt::format("sign-in {} {}", day->Tag, day->Index)], day->ItemId);
    }
    // Indexing the map creates an entry even for a source that gives nothing; those are removed so
    // that no empty panel is tested.
    std::erase_if(lists, [](const auto& entry) { return entry.second.empty(); });
    return lists;
}

class RewardRowsTest : public ScreenTest {
protected:
    /// Every cell of the row is seen whole in the view, at once or after taps on the cue that shows that more follow;
    /// none is ever seen cut.
    void ExpectEveryCellWholeOrReachable(const ScrollView& view) {
        std::set<std::string> seen;
        // Inactive children are not counted. Cells are told apart by name, so the names in a row
        // must differ or the count is never reached.
        const size_t cells = std::ranges::count_if(view.content->Children(), &Object::ActiveSelf);
        // Bounds the loop at one look more than there are cells, so a cue that moves nothing ends
        // in the final check instead of an endless loop.
        for (size_t turn = 0; turn <= cells; ++turn) {
            Seconds(1);
            const Rect shown = view.Viewport()->WorldRect();
            for (const Ref<Object>& cell : view.content->Children()) {
                const Rect place = cell->WorldRect();
                if (!cell->ActiveSelf() || place.Intersection(shown).Empty()) {
                    continue;
                }
                // One unit of slack on each side allows for rounding: with a view starting at 0, a
                // cell at -0.5 passes and one at -2 is cut.
                EXPECT_TRUE(place.min.x >= shown.min.x - 1 && place.max.x <= shown.max.x + 1 &&
                            place.min.y >= shown.min.y - 1 && place.max.y <= shown.max.y + 1)
                    << cell->name << " of " << cells << " is cut";
                seen.insert(cell->name);
            }
            if (seen.size() == cells) {
                break;
            }
            // Ends this helper only; the calling test goes on to its next row.
            ASSERT_TRUE(view.cueAfter && CanReach(view.cueAfter->Path()))
                << seen.size() << " of " << cells << " cells are in view, and nothing shows that more follow";
            Tap(view.cueAfter->Path());
        }
        EXPECT_EQ(seen.size(), cells);
    }

    /// No cell is cut once the row comes to rest after a drag that stops between two cells.
    void ExpectNoCellCutAfterADrag(const ScrollView& view) {
        const Vec2 centre = view.object->WorldPosition();
        // World positions have their origin in the middle with y upwards, the pointer's in the top
        // left corner with y downwards: (0, 0) becomes (960, 540), and (100, 200) becomes (1060,
        // 340).
        const Vec2 from{centre.x + 960, 540 - centre.y};
        Drag(from, from + Vec2{130, 0});
        Seconds(2);
        const Rect shown = view.Viewport()->WorldRect();
        for (const Ref<Object>& cell : view.content->Children()) {
            const Rect place = cell->WorldRect();
            if (cell->ActiveSelf() && !place.Intersection(shown).Empty()) {
                EXPECT_TRUE(place.min.x >= shown.min.x - 1 && place.max.x <= shown.max.x + 1)
                    << cell->name << " is cut";
            }
        }
    }
};

TEST_F(RewardRowsTest, TheRewardsPanelShowsEveryCellOfEveryLengthThatTheContentCanGiveWhole) {
    StartAsVeteran();
    std::map<size_t, std::string> lengths;
    for (const auto& [source, rewards] : LongestRewardLists()) {
        // emplace keeps the first source of each length, so a length is opened once however many
        // sources share it.
        lengths.emplace(rewards.size(), source);
    }
    ASSERT_GE(lengths.rbegin()->first, 9) << "the longest expeditions: five finds and four resources";
    for (const auto& [length, source] : lengths) {
        SCOPED_TRACE(source);
        // A copy, because the map returned here is a temporary and a reference into it would
        // dangle.
        RewardList rewards = LongestRewardLists().at(source);
        const Ref<GetAwardsPanel> panel = GetAwardsPanel::Open(MainUI()->object);
        panel->ShowInfo(rewards);
        ExpectEveryCellWholeOrReachable(*panel->_scrollRect);
        ExpectNoCellCutAfterADrag(*panel->_scrollRect);
        panel->object->Destroy();
        Frames();
    }
}

// The rows of what a level or an expedition may find along its way list every item that its tables hold.
TEST_F(RewardRowsTest, TheRowsOfPossibleFindsShowEveryCellWholeOrBehindAnArrow) {
    StartAsVeteran();
    Enter("LB_Buttons/ExpeditionBtn");
    Press("MapPanel0/PanelButton0");
    Frames();
    size_t longest = 0;
    for (const auto& [expedId, expedition] : Game::Content().GetAllExpeditionConfig()) {
        SCOPED_TRACE(fmt::format("expedition {}", expedId));
        At<ExpeditionPanel>("ExpeditionPanel")->ShowMapLevelInfo(expedId);
        const Ref<ScrollView> row = At<ScrollView>("ExpeditionPanel/AwardViews");
        ExpectEveryCellWholeOrReachable(*row);
        // The type is given to std::max because count_if returns a signed count, and mixed types
        // would not compile.
        longest = std::max<size_t>(longest, std::ranges::count_if(row->content->Children(), &Object::ActiveSelf));
    }
    EXPECT_GT(longest, 7) << "more than the row holds at once";
    Enter("ExpeditionPanel/ReturnButton");
    GoBack();

    Enter("Main/FightButton");
    Press("Age1");
    Seconds(0.6);
    Press("WorldMap0/MapPart0");
    longest = 0;
    for (const auto& node : Game::Content().GetByType<MAP_NODE_CONFIG>()) {
        // Goes by the nodes with index 1, so that a level is not shown again for its other nodes.
        if (node->MapNodeIndex != 1) {
            continue;
        }
        SCOPED_TRACE(fmt::format("level {}-{}-{}", node->MapIndex, node->MapPartIndex, node->MapLevelIndex));
        // ShowMapLevelInfo receives just the level number, so the map and part have to be in the
        // preferences before the call.
        Preferences::SetInt(PrefKeys::MapIndex, node->MapIndex);
        Preferences::SetInt(PrefKeys::MapPartIndex, node->MapPartIndex);
        At<MapPartPanel>("MapPartPanel")->ShowMapLevelInfo(node->MapLevelIndex);
        const Ref<ScrollView> row = At<ScrollView>("MapPartPanel/AwardViews");
        ExpectEveryCellWholeOrReachable(*row);
        longest = std::max<size_t>(longest, std::ranges::count_if(row->content->Children(), &Object::ActiveSelf));
    }
    EXPECT_GT(longest, 9) << "more than the row holds at once";
}

}  // namespace
