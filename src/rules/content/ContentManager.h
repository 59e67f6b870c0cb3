#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ContentManager.h"
#include "rules/content/ValueConfig.h"
#include "rules/records/ContentRecords.h"

/// The game's tables, keyed for lookup and walked in the order of the content file. A lookup that answers a pointer
/// answers null for a missing key; one that answers a reference throws. Rows stay valid for the life of the process
/// once their manager has been the current one.
class ContentManager : public Zarn::ContentManager {
public:
    using ValueConfig = TuningValues;
    template <class Row>
    using Rows = std::vector<const Row*>;
    template <class Key, class Row>
    using Table = Zarn::PlaceMap<Key, const Row*>;

    /// The current manager, loaded from the built-in file on first use. Without that file its tables are empty; a file
    /// that cannot be loaded, or lacks a table which the game reads by key as it starts, throws, naming the file, so a
    /// program calls this first and ends if it fails.
    static const ContentManager& Instance();
    /// Takes a downloaded file of the persistent folder into use, on the same terms. If that throws, the current
    /// manager stays.
    static void ChangeContentManager(const std::string& filename);
    /// Names the built-in file (empty: "GameData" of the baked data) and drops the current manager.
    static void SetBuiltInFile(std::filesystem::path file);
    /// The file that `Instance` loads first.
    static std::filesystem::path BuiltInFile();
    /// Makes a manager whose index is built the current one.
    static void Install(std::unique_ptr<ContentManager> manager);
    /// The next `Instance` loads the built-in file again.
    static void ResetInstance();
    /// Reads the bytes of a content file and builds the index.
    static std::unique_ptr<ContentManager> Load(std::string_view fileBytes);

    ContentManager();

    /// Sorts the records held into the tables, once, and throws where they contradict one another.
    void BuildIndex();
    /// Throws unless the tables that the game reads by key as it starts have their first entries.
    void RequireStartTables() const;
    /// The records held, as the bytes of a content file.
    std::string Save() const;

    const AVATAR_LEVEL_CONFIG& GetAvatarLevelConfig(uint16_t level) const;
    const CARD_LEVEL_CONFIG& GetCardLevelConfig(uint16_t level) const;
    const CARD_CONFIG* GetCardConfig(uint32_t itemId) const;
    const CARD_CONFIG& RequireCardConfig(uint32_t itemId) const;
    const GEM_CONFIG* GetGemConfig(uint32_t itemId) const;
    const GEM_CONFIG& RequireGemConfig(uint32_t itemId) const;
    const EFFECT_CONFIG* GetEffectConfig(uint32_t effectId) const;
    const EFFECT_CONFIG& RequireEffectConfig(uint32_t effectId) const;
    const Table<uint32_t, EFFECT_CONFIG>& GetEffectAllConfig() const { return EffectConfig; }
    /// Whether the id is that of a currency, a sword, a gem or a skill.
    bool IsItem(uint32_t itemId) const;
    const Rows<FORGE_FORMULA_CONFIG>& GetForgeFoumulaConfig() const { return ForgeFormulaConfig; }
    const Rows<DROPTABLE_ITEM_CONFIG>& GetDropTableItemConfig(uint32_t group) const;

    const Rows<DIVINATION_CONFIG>& GetDivinationsConfig() const { return DivinationsConfig; }
    /// Entry n - 1 is node n; empty for a level without nodes.
    const Rows<MAP_NODE_CONFIG>& GetMapNodeConfig(uint16_t map, uint16_t part, uint16_t level) const;
    const MAP_ENEMY_CONFIG& GetMapEnemyConfig(uint32_t enemyId) const;
    const DIALOGUE_CONFIG* GetDialogueConfig(uint16_t dialogueId) const;
    const Table<uint16_t, DIALOGUE_CONFIG>& GetAllDialogCfg() const { return DialogureList; }
    /// Entry i is the line of `Index` i, or null where the content skips one.
    const Rows<DIALOGUE_ITEM_CONFIG>* GetDialogueContent(uint16_t dialogueId) const;

    const EXPEDITION_CONFIG& GetExpeditionConfig(uint16_t expedId) const;
    const Zarn::PlaceMap<uint16_t, EXPEDITION_CONFIG>& GetAllExpeditionConfig() const { return ExpeditionConfig; }
    const Rows<EXPEDITION_NODE_CONFIG>& GetExpeditionNodeConfig(uint16_t expedId) const;

    const QUEST_CONFIG* GetQuestConfig(uint32_t questId) const;
    const Table<uint32_t, QUEST_CONFIG>& GetAllQuests() const { return QuestConfig; }
    /// The sign-in rewards of that tag and index.
    const Rows<DAILY_REWARD_CONFIG>* GetDialyReward(const std::string& tag, uint16_t index) const;
    /// Entry i is the line of `Index` i, or null where the content skips one.
    const Rows<CHATTEA_DIALOG_CONFIG>* GetChatTeaDialog(uint16_t groupId) const;
    const std::vector<uint16_t>& GetChatTeaDialogList() const { return ChatTeaDialogList; }
    const CHATTEA_SCENE_CONFIG* GetChatTeaScene(uint16_t index) const;
    const Table<uint16_t, CHATTEA_SCENE_CONFIG>& GetChatTeaScenes() const { return ChatTeaSceneConfig; }
    const PAYMENT_CONFIG* GetPayment(uint16_t index) const;
    const Table<uint16_t, PAYMENT_CONFIG>& GetPayments() const { return Payments; }
    const STORE_CONFIG* GetAGoods(uint16_t index) const;
    const Table<uint16_t, STORE_CONFIG>& GetAllGoods() const { return StoreConfig; }

    ValueConfig valueConfig;

private:
    class Indexer;

    static std::string LevelKey(uint16_t map, uint16_t part, uint16_t level);
    static std::string RewardKey(const std::string& tag, uint16_t index);

    Table<uint16_t, AVATAR_LEVEL_CONFIG> AvatarLevelConfig;
    Table<uint16_t, CARD_LEVEL_CONFIG> CardLevelConfig;
    Table<uint32_t, ITEM_CONFIG> ItemConfig;
    Rows<FORGE_FORMULA_CONFIG> ForgeFormulaConfig;
    Rows<DIVINATION_CONFIG> DivinationsConfig;
    Zarn::PlaceMap<std::string, Rows<MAP_NODE_CONFIG>> MapNodeConfig;
    Table<uint32_t, MAP_ENEMY_CONFIG> MapEnemyConfig;
    Zarn::PlaceMap<uint16_t, EXPEDITION_CONFIG> ExpeditionConfig;
    Zarn::PlaceMap<uint16_t, Rows<EXPEDITION_NODE_CONFIG>> ExpeditionNodeConfig;
    Zarn::PlaceMap<uint32_t, Rows<DROPTABLE_ITEM_CONFIG>> DroptableItemConfig;
    Table<uint32_t, QUEST_CONFIG> QuestConfig;
    Table<uint32_t, EFFECT_CONFIG> EffectConfig;
    Table<uint16_t, DIALOGUE_CONFIG> DialogureList;                   ///< Dialogue headers.
    Zarn::PlaceMap<uint16_t, Rows<DIALOGUE_ITEM_CONFIG>> Dialogures;  ///< Dialogue lines.
    Zarn::PlaceMap<std::string, Rows<DAILY_REWARD_CONFIG>> DailyRewards;
    Zarn::PlaceMap<uint16_t, Rows<CHATTEA_DIALOG_CONFIG>> ChatTeaDialogs;
    Table<uint16_t, PAYMENT_CONFIG> Payments;
    Table<uint16_t, STORE_CONFIG> StoreConfig;
    std::vector<uint16_t> ChatTeaDialogList;
    Table<uint16_t, CHATTEA_SCENE_CONFIG> ChatTeaSceneConfig;
};
