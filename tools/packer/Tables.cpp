/*
 * Copies the content manager's rows into plain vectors and answers look-ups by scanning them.
 * Where several rows share a key, the first is found. The pointers given out lead into the
 * vectors, so they last only while those are neither changed nor destroyed.
 */
#include "packer/Tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/content/ContentManager.h"
#include "rules/records/ItemIds.h"

namespace Packer {
namespace {

// Each vector's element type picks the rows to fetch, so one more table needs only its vector in
// the call.
template <class... Rows>
void CopyAll(const Zarn::ContentManager& store, std::vector<Rows>&... tables) {
    const auto copy = [&]<class Row>(std::vector<Row>& table) {
        for (const auto& row : store.GetByType<Row>()) {
            table.push_back(*row);
        }
    };
    (copy(tables), ...);
}

// `field` is a pointer to the member that is compared with the key. Null if no row matches.
template <class Row, class Key, class Field>
const Row* Find(const std::vector<Row>& table, const Key& key, Field field) {
    const auto found = std::ranges::find(table, key, field);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

Tables::Tables(const Zarn::ContentManager& store, Layouts levelLayouts) : layouts(std::move(levelLayouts)) {
    CopyAll(store, values, playerLevels, swordLevels, swords, gems, skills, formulas, drops, signs, enemies, mapNodes,
            expeditionNodes, expeditionRows, quests, dialogues, dialogueLines, signIns, chatLines, teaScenes, goods,
            payments);
}

const CARD_CONFIG* Tables::FindSword(uint32_t itemId) const {
    return Find(swords, itemId, &CARD_CONFIG::ItemId);
}

const GEM_CONFIG* Tables::FindGem(uint32_t itemId) const {
    return Find(gems, itemId, &GEM_CONFIG::ItemId);
}

bool Tables::IsItem(uint32_t itemId) const {
    return ItemIds::IsCurrency(itemId) || FindSword(itemId) || FindGem(itemId) ||
           Find(skills, itemId, &EFFECT_CONFIG::EffectId);
}

// An item listed twice in the group appears twice here.
std::vector<uint32_t> Tables::Drops(uint32_t groupId) const {
    std::vector<uint32_t> items;
    for (const auto& row : drops) {
        if (row.GroupId == groupId && row.Weight > 0) {
            items.push_back(row.ItemId);
        }
    }
    return items;
}

StageNodes Tables::Stages() const {
    StageNodes stages;
    for (const auto& node : mapNodes) {
        // The first node of a stage creates its list. Nodes keep their written order within a
        // stage, while the stages are sorted by key.
        stages[{node.MapIndex, node.MapPartIndex, node.MapLevelIndex}].push_back(node);
    }
    return stages;
}

std::string Tables::TuningText(const std::string& name) const {
    const VALUE_CONFIG* row = Find(values, name, &VALUE_CONFIG::Name);
    return row ? row->Value : std::string();
}

double Tables::Tuning(const std::string& name) const {
    const std::string text = TuningText(name);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A missing row gives empty text, which cannot be parsed, and "1.5x" stops before the end, so
    // both become NaN. As NaN is unequal even to itself, test for it with `std::isnan`.
    return error == std::errc() && stop == end ? number : std::nan("");
}

}  // namespace Packer
