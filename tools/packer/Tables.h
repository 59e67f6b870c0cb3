#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/Layout.h"
#include "rules/content/ContentText.h"
#include "rules/records/ContentRecords.h"

namespace Zarn {
class ContentManager;
}

namespace Packer {

using StageNodes = std::map<Stage, std::vector<MAP_NODE_CONFIG>>;

/// A plain copy of every table in its written order. Unlike the game's index it drops and merges nothing, so the checks
/// see every row.
struct Tables {
    Tables(const Zarn::ContentManager& store, Layouts levelLayouts);

    const CARD_CONFIG* FindSword(uint32_t itemId) const;
    const GEM_CONFIG* FindGem(uint32_t itemId) const;
    /// Whether a player can be given it.
    bool IsItem(uint32_t itemId) const;
    /// The items that a drop group can give; 0 is among them if it can give nothing.
    std::vector<uint32_t> Drops(uint32_t groupId) const;
    StageNodes Stages() const;
    /// The text of a tuning value; empty when it has no row.
    std::string TuningText(const std::string& name) const;
    /// Not a number when the value is missing or unreadable.
    double Tuning(const std::string& name) const;

    std::vector<VALUE_CONFIG> values;
    std::vector<AVATAR_LEVEL_CONFIG> playerLevels;
    std::vector<CARD_LEVEL_CONFIG> swordLevels;
    std::vector<CARD_CONFIG> swords;
    std::vector<GEM_CONFIG> gems;
    std::vector<EFFECT_CONFIG> skills;
    std::vector<FORGE_FORMULA_CONFIG> formulas;
    std::vector<DROPTABLE_ITEM_CONFIG> drops;
    std::vector<DIVINATION_CONFIG> signs;
    std::vector<MAP_ENEMY_CONFIG> enemies;
    std::vector<MAP_NODE_CONFIG> mapNodes;
    std::vector<EXPEDITION_NODE_CONFIG> expeditionNodes;
    std::vector<EXPEDITION_ITEM_CONFIG> expeditionRows;
    std::vector<QUEST_CONFIG> quests;
    std::vector<DIALOGUE_CONFIG> dialogues;
    std::vector<DIALOGUE_ITEM_CONFIG> dialogueLines;
    std::vector<DAILY_REWARD_CONFIG> signIns;
    std::vector<CHATTEA_DIALOG_CONFIG> chatLines;
    std::vector<CHATTEA_SCENE_CONFIG> teaScenes;
    std::vector<STORE_CONFIG> goods;
    std::vector<PAYMENT_CONFIG> payments;
    Layouts layouts;
};

}  // namespace Packer
