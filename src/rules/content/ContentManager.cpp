/*
 * The game's content is loaded from an enciphered file, indexed, and then read through one current
 * manager. That manager is loaded on first use from the built-in file and can be replaced by a
 * downloaded one; a new file is read and checked in full before it takes over. Lookups come in two
 * kinds: some answer null or an empty list for an unknown key, and others throw with the table and
 * the key in the message.
 */
#include "rules/content/ContentManager.h"

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "framework/core/Error.h"
#include "rules/api/TesskGameTypes.h"
#include "rules/content/ContentFile.h"
#include "rules/content/ContentUnpacker.h"
#include "rules/records/ItemIds.h"

namespace {

// It points at a manager that `Install` owns; null means that the next `Instance` call must load
// one.
const ContentManager* _Singleton = nullptr;
std::filesystem::path builtInFile;

/// A file that lacks what the game reads as it starts is refused, built in or downloaded.
std::unique_ptr<ContentManager> LoadFile(const std::filesystem::path& file) {
    try {
        auto manager = ContentManager::Load(Engine::Files::ReadFile(file));
        manager->RequireStartTables();
        return manager;
    } catch (const std::exception& error) {
        throw Zarn::Error("cannot load the content file {}: {}", file.string(), error.what());
    }
}

// The table stores pointers, so its own `Find` answers a pointer to a pointer. This peels off one
// level and makes a missing key a plain null.
template <class Key, class Row>
const Row* Find(const ContentManager::Table<Key, Row>& table, Key key) {
    const auto* entry = table.Find(key);
    return entry ? *entry : nullptr;
}

template <class Found>
const Found& Require(const Found* found, std::string_view table, uint32_t key) {
    if (!found) {
        throw Zarn::Error("{} has no entry {}", table, key);
    }
    return *found;
}

}  // namespace

const ContentManager& ContentManager::Instance() {
    if (!_Singleton) {
        const auto file = BuiltInFile();
        // Without a built-in file an empty manager is installed, so lookups find nothing but the
        // call succeeds. A file that is there but faulty throws, and as nothing is installed then,
        // the next call tries again.
        Install(std::filesystem::exists(file) ? LoadFile(file) : std::make_unique<ContentManager>());
    }
    return *_Singleton;
}

void ContentManager::ChangeContentManager(const std::string& filename) {
    // The length is given because the third character is a NUL, where a plain literal would end.
    constexpr std::string_view NotInAName("/\\\0", 3);
    // The name is joined to the persistent folder, so separators and the two dot names are refused
    // to keep the path inside it.
    if (filename.empty() || filename == "." || filename == ".." ||
        filename.find_first_of(NotInAName) != std::string::npos) {
        throw Zarn::Error("\"{}\" is not a plain file name", filename);
    }
    // Loading comes first: if it throws, the current manager stays in use.
    Install(LoadFile(Engine::Folders::Persistent() / filename));
}

void ContentManager::RequireStartTables() const {
    // The two getters are called for their throw when level 1 is missing; their results are not
    // needed.
    GetAvatarLevelConfig(1);
    GetCardLevelConfig(1);
    if (ItemConfig.Size() == 0) {
        throw Zarn::Error("ITEM_CONFIG is empty");
    }
}

void ContentManager::SetBuiltInFile(std::filesystem::path file) {
    builtInFile = std::move(file);
    // The new path takes effect at the next `Instance` call, which loads from it. An empty path
    // brings back the default place.
    ResetInstance();
}

std::filesystem::path ContentManager::BuiltInFile() {
    return builtInFile.empty() ? Engine::Folders::Data() / "baked" / "GameData" : builtInFile;
}

void ContentManager::Install(std::unique_ptr<ContentManager> manager) {
    // A replaced manager is kept: screens and quests may still point at its rows.
    static std::vector<std::unique_ptr<ContentManager>> installed;
    // The list may move its pointers as it grows, but the managers themselves stay where they are,
    // so `_Singleton` and the references handed out remain valid.
    _Singleton = installed.emplace_back(std::move(manager)).get();
}

void ContentManager::ResetInstance() {
    // The manager is forgotten but not freed, as `Install` still holds it.
    _Singleton = nullptr;
}

std::unique_ptr<ContentManager> ContentManager::Load(std::string_view fileBytes) {
    auto manager = std::make_unique<ContentManager>();
    // The records are read as the stream is unpacked.
    ContentUnpacker(fileBytes).Read([&manager](const MorePieces& more) { manager->LoadFromStream(more); });
    // Indexing waits until the whole stream is read, since it walks the finished set of records.
    manager->BuildIndex();
    return manager;
}

ContentManager::ContentManager() {
    // The order of registration matters: a type's position is its id in the stream, so a type
    // moved or inserted in the list changes how existing files are read.
    for (const Zarn::RecordType* type : TesskGameTypes::GetContentTypes()) {
        RegisterType(*type);
    }
}

std::string ContentManager::Save() const {
    std::string stream;
    SaveToStream(stream);
    return ContentFile::Pack(stream);
}

std::string ContentManager::LevelKey(uint16_t map, uint16_t part, uint16_t level) {
    // The dots keep the numbers apart: map 1, part 11 gives "1.11.2" and map 11, part 1 gives
    // "11.1.2", where bare digits would give 1112 for both.
    return fmt::format("{0}.{1}.{2}", map, part, level);
}

std::string ContentManager::RewardKey(const std::string& tag, uint16_t index) {
    // The index follows the last dot and has digits alone, so even tags with dots in them give
    // distinct keys.
    return fmt::format("{0}.{1}", tag, index);
}

const AVATAR_LEVEL_CONFIG& ContentManager::GetAvatarLevelConfig(uint16_t level) const {
    return Require(Find(AvatarLevelConfig, level), "AVATAR_LEVEL_CONFIG", level);
}

const CARD_LEVEL_CONFIG& ContentManager::GetCardLevelConfig(uint16_t level) const {
    return Require(Find(CardLevelConfig, level), "CARD_LEVEL_CONFIG", level);
}

const CARD_CONFIG* ContentManager::GetCardConfig(uint32_t itemId) const {
    // Null has two meanings here: no item has this id, or the item is not a card.
    // `RequireCardConfig` therefore reports a gem's id as a missing card.
    return dynamic_cast<const CARD_CONFIG*>(Find(ItemConfig, itemId));
}

const CARD_CONFIG& ContentManager::RequireCardConfig(uint32_t itemId) const {
    return Require(GetCardConfig(itemId), "CARD_CONFIG", itemId);
}

const GEM_CONFIG* ContentManager::GetGemConfig(uint32_t itemId) const {
    return dynamic_cast<const GEM_CONFIG*>(Find(ItemConfig, itemId));
}

const GEM_CONFIG& ContentManager::RequireGemConfig(uint32_t itemId) const {
    const GEM_CONFIG* config = GetGemConfig(itemId);
    if (!config) {
        throw Zarn::Error("GemConfig not found, item_id = {0}", itemId);
    }
    return *config;
}

const EFFECT_CONFIG* ContentManager::GetEffectConfig(uint32_t effectId) const {
    return Find(EffectConfig, effectId);
}

const EFFECT_CONFIG& ContentManager::RequireEffectConfig(uint32_t effectId) const {
    return Require(GetEffectConfig(effectId), "EFFECT_CONFIG", effectId);
}

bool ContentManager::IsItem(uint32_t itemId) const {
    // Currencies count as items without needing a row, and effects share the id space of items.
    return ItemIds::IsCurrency(itemId) || ItemConfig.Contains(itemId) || EffectConfig.Contains(itemId);
}

const ContentManager::Rows<DROPTABLE_ITEM_CONFIG>& ContentManager::GetDropTableItemConfig(uint32_t group) const {
    return Require(DroptableItemConfig.Find(group), "DROPTABLE_ITEM_CONFIG", group);
}

const ContentManager::Rows<MAP_NODE_CONFIG>& ContentManager::GetMapNodeConfig(uint16_t map, uint16_t part,
                                                                              uint16_t level) const {
    // Static, because a reference is returned: a level without nodes gives this shared empty list
    // and not an error.
    static const Rows<MAP_NODE_CONFIG> none;
    const auto* nodes = MapNodeConfig.Find(LevelKey(map, part, level));
    return nodes ? *nodes : none;
}

const MAP_ENEMY_CONFIG& ContentManager::GetMapEnemyConfig(uint32_t enemyId) const {
    return Require(Find(MapEnemyConfig, enemyId), "MAP_ENEMY_CONFIG", enemyId);
}

const DIALOGUE_CONFIG* ContentManager::GetDialogueConfig(uint16_t dialogueId) const {
    return Find(DialogureList, dialogueId);
}

const ContentManager::Rows<DIALOGUE_ITEM_CONFIG>* ContentManager::GetDialogueContent(uint16_t dialogueId) const {
    // The list is in the order of the lines' `Index` and holds null where a number was skipped.
    return Dialogures.Find(dialogueId);
}

const EXPEDITION_CONFIG& ContentManager::GetExpeditionConfig(uint16_t expedId) const {
    // The expedition was merged from rows of the type named in the message, which is where a
    // missing one has to be added.
    return Require(ExpeditionConfig.Find(expedId), "EXPEDITION_ITEM_CONFIG", expedId);
}

const ContentManager::Rows<EXPEDITION_NODE_CONFIG>& ContentManager::GetExpeditionNodeConfig(uint16_t expedId) const {
    return Require(ExpeditionNodeConfig.Find(expedId), "EXPEDITION_NODE_CONFIG", expedId);
}

const QUEST_CONFIG* ContentManager::GetQuestConfig(uint32_t questId) const {
    return Find(QuestConfig, questId);
}

const ContentManager::Rows<DAILY_REWARD_CONFIG>* ContentManager::GetDialyReward(const std::string& tag,
                                                                                uint16_t index) const {
    // The key must be built as the indexer built it, so both use `RewardKey`.
    return DailyRewards.Find(RewardKey(tag, index));
}

const ContentManager::Rows<CHATTEA_DIALOG_CONFIG>* ContentManager::GetChatTeaDialog(uint16_t groupId) const {
    // As with dialogues, a skipped number leaves a null line in the list.
    return ChatTeaDialogs.Find(groupId);
}

const CHATTEA_SCENE_CONFIG* ContentManager::GetChatTeaScene(uint16_t index) const {
    return Find(ChatTeaSceneConfig, index);
}

const PAYMENT_CONFIG* ContentManager::GetPayment(uint16_t index) const {
    return Find(Payments, index);
}

const STORE_CONFIG* ContentManager::GetAGoods(uint16_t index) const {
    return Find(StoreConfig, index);
}
