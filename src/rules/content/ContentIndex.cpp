/*
 * Once the record stream is loaded, its flat set of records is sorted into the lookup tables of
 * the content manager. One walk hands each record to an indexer, which finds its row type by
 * trying casts in turn and picks the matching overload. Most tables keep the address of the
 * record, so the records must live as long as the tables; plain values and expeditions are copied
 * or merged instead. A row that breaks its table's rule throws and so fails the load.
 */
#include "framework/core/Error.h"
#include "rules/content/ContentManager.h"

namespace {

/// A row of a few bytes can ask for a list of 65,536 places, so all such lists together have a limit.
constexpr size_t MaxNumberedPlaces = 1'000'000;

/// Enters a row whose key must be new.
template <class Key, class Base, class Row>
void Enter(ContentManager::Table<Key, Base>& table, Key key, const Row& row) {
    if (table.Contains(key)) {
        // `typeid` sees the real type behind the reference, so a repeated card is reported as a
        // card although it is filed as an item.
        throw Zarn::Error("{} {} already existed", Zarn::ShortName(typeid(row)), key);
    }
    table.Add(key, &row);
}

void CopyHeader(const EXPEDITION_ITEM_CONFIG& row, EXPEDITION_CONFIG& expedition) {
    expedition.ExpedName = row.ExpedName;
    expedition.ShiDaiName = row.ShiDaiName;
    expedition.ExpedTime = row.ExpedTime;
    expedition.ExpedStars = row.ExpedStars;
    expedition.ExpedLevel = row.ExpedLevel;
    expedition.TeamLevel = row.TeamLevel;
    expedition.MapIndex = row.MapIndex;
    expedition.MapPartIndex = row.MapPartIndex;
    expedition.MapLevelIndex = row.MapLevelIndex;
}

}  // namespace

/// Files each record in its table. What a repeated key does differs from table to table.
class ContentManager::Indexer {
public:
    explicit Indexer(ContentManager& manager) : tables(manager) {}

    void File(const Zarn::CONTENT_OBJECT& record) {
        // The first type that fits takes the record. Cards and gems derive from ITEM_CONFIG, so
        // they land in the item table and are told apart later by a cast.
        const bool filed =
            FileAs<VALUE_CONFIG, AVATAR_LEVEL_CONFIG, CARD_LEVEL_CONFIG, ITEM_CONFIG, FORGE_FORMULA_CONFIG,
                   DROPTABLE_ITEM_CONFIG, DIVINATION_CONFIG, MAP_ENEMY_CONFIG, MAP_NODE_CONFIG, EXPEDITION_NODE_CONFIG,
                   EXPEDITION_ITEM_CONFIG, QUEST_CONFIG, EFFECT_CONFIG, DIALOGUE_CONFIG, DIALOGUE_ITEM_CONFIG,
                   DAILY_REWARD_CONFIG, CHATTEA_DIALOG_CONFIG, CHATTEA_SCENE_CONFIG, STORE_CONFIG, PAYMENT_CONFIG>(
                record);
        if (!filed) {
            throw Zarn::Error("Unknown value type {0}", Zarn::ShortName(typeid(record)));
        }
    }

private:
    template <class Row, class... Others>
    bool FileAs(const Zarn::CONTENT_OBJECT& record) {
        if (const auto* row = dynamic_cast<const Row*>(&record)) {
            Add(*row);
            return true;
        }
        // Without this test the last type would ask for `FileAs` with no type at all, which does
        // not compile.
        if constexpr (sizeof...(Others) > 0) {
            return FileAs<Others...>(record);
        }
        return false;
    }

    // A repeated key fails the load.
    void Add(const AVATAR_LEVEL_CONFIG& row) { Enter(tables.AvatarLevelConfig, row.Level, row); }
    void Add(const CARD_LEVEL_CONFIG& row) { Enter(tables.CardLevelConfig, row.Level, row); }
    void Add(const ITEM_CONFIG& row) { Enter(tables.ItemConfig, row.ItemId, row); }
    void Add(const EFFECT_CONFIG& row) { Enter(tables.EffectConfig, row.EffectId, row); }
    void Add(const MAP_ENEMY_CONFIG& row) { Enter(tables.MapEnemyConfig, row.EnemyId, row); }
    void Add(const QUEST_CONFIG& row) { Enter(tables.QuestConfig, row.QuestID, row); }
    void Add(const DIALOGUE_CONFIG& row) { Enter(tables.DialogureList, row.DialogueId, row); }

    // Every row is kept.
    void Add(const FORGE_FORMULA_CONFIG& row) { tables.ForgeFormulaConfig.push_back(&row); }
    void Add(const DIVINATION_CONFIG& row) { tables.DivinationsConfig.push_back(&row); }
    // The first row of a group creates its list.
    void Add(const DROPTABLE_ITEM_CONFIG& row) { tables.DroptableItemConfig[row.GroupId].push_back(&row); }
    void Add(const EXPEDITION_NODE_CONFIG& row) { tables.ExpeditionNodeConfig[row.ExpedID].push_back(&row); }
    void Add(const DAILY_REWARD_CONFIG& row) { tables.DailyRewards[RewardKey(row.Tag, row.Index)].push_back(&row); }
    void Add(const MAP_NODE_CONFIG& row) {
        tables.MapNodeConfig[LevelKey(row.MapIndex, row.MapPartIndex, row.MapLevelIndex)].push_back(&row);
    }

    // The later row holds.
    void Add(const VALUE_CONFIG& row) { tables.valueConfig.Set(row.Name, row.Value); }
    void Add(const PAYMENT_CONFIG& row) { tables.Payments.Set(row.Index, &row); }
    void Add(const STORE_CONFIG& row) { tables.StoreConfig.Set(row.Index, &row); }
    void Add(const DIALOGUE_ITEM_CONFIG& row) { PlaceLine(tables.Dialogures[row.DialogueId], row); }
    void Add(const CHATTEA_DIALOG_CONFIG& row) {
        // The test must come before the lookup below, which creates the group's entry; the other
        // way round, no group would ever get into the list. Each group is listed once, in the
        // order of its first row.
        if (!tables.ChatTeaDialogs.Contains(row.GroupID)) {
            tables.ChatTeaDialogList.push_back(row.GroupID);
        }
        PlaceLine(tables.ChatTeaDialogs[row.GroupID], row);
    }

    // The earlier row holds.
    void Add(const CHATTEA_SCENE_CONFIG& row) {
        if (!tables.ChatTeaSceneConfig.Contains(row.Index)) {
            tables.ChatTeaSceneConfig.Add(row.Index, &row);
        }
    }

    // Rows are merged.
    void Add(const EXPEDITION_ITEM_CONFIG& row) {
        EXPEDITION_CONFIG& expedition = tables.ExpeditionConfig[row.ExpedID];
        expedition.ExpedID = row.ExpedID;
        // A row without a name adds nodes alone and leaves the header as it is. Rows may come in
        // any order, and the last named one sets the header.
        if (!row.ExpedName.empty()) {
            CopyHeader(row, expedition);
        }
        PlaceNodes(row, expedition);
    }

    /// Puts a line at its `Index`, padding the list up to there.
    template <class Line>
    void PlaceLine(Rows<Line>& lines, const Line& line) {
        // An `Index` of 4 in an empty list makes five places, the first four null until their own
        // rows come. Whoever reads the list must expect null for a number that no row has. The sum
        // is taken in `size_t`, so index 65,535 does not wrap to 0.
        Pad(lines, line.Index + size_t{1}, nullptr);
        lines[line.Index] = &line;
    }

    void PlaceNodes(const EXPEDITION_ITEM_CONFIG& row, EXPEDITION_CONFIG& expedition) {
        // The ten cells are the columns of one line of the expedition's map, and a cell holds the
        // number of the node that lies there, or 0 for none.
        const std::array cells = {row.C0, row.C1, row.C2, row.C3, row.C4, row.C5, row.C6, row.C7, row.C8, row.C9};
        for (size_t column = 0; column < cells.size(); ++column) {
            const size_t node = cells[column];
            if (node == 0) {
                continue;
            }
            Pad(expedition.Nodes, node, EXPEDITION_CONFIG::NoPlace);
            // A node can lie in one place of its expedition, so a number that appears twice fails
            // the load.
            if (expedition.Nodes[node - 1] != EXPEDITION_CONFIG::NoPlace) {
                throw Zarn::Error("invalid value at EXPEDITION_ITEM_CONFIG Id={0} X={1} Y={2}", row.ExpedID, node,
                                  row.Line - 1);
            }
            expedition.Nodes[node - 1] = {row.Line - 1, static_cast<int>(column)};
        }
    }

    template <class Item>
    void Pad(std::vector<Item>& list, size_t size, const std::type_identity_t<Item>& gap) {
        // A list that is long enough is left alone; this also keeps the subtraction below from
        // wrapping.
        if (list.size() >= size) {
            return;
        }
        // Growth alone is counted, summed over all lists of the load: from 3 places to 10 adds 7.
        // The limit is checked before the memory is asked for.
        numberedPlaces += size - list.size();
        if (numberedPlaces > MaxNumberedPlaces) {
            throw Zarn::Error("the numbers of the lines and nodes ask for more than {} places", MaxNumberedPlaces);
        }
        list.resize(size, gap);
    }

    ContentManager& tables;
    size_t numberedPlaces = 0;
};

void ContentManager::BuildIndex() {
    Indexer indexer(*this);
    // This walk decides which of two rows with the same key is the earlier one, and the order of
    // rows in the lists that keep them all.
    for (const auto& [uuid, record] : *ObjectsByUuid) {
        indexer.File(*record);
    }
}
