#pragma once

#include <array>

#include "ui/toolkit/ZarnBehaviour.h"

class IlluCard;
class IlluInfo;
class IlluMemory;

/// The illustrated book: one tab of the swords, and one of the story's memories.
class IlluMain : public Behaviour {
public:
    enum class ShowType { sword, memory };

private:
    friend Engine::TemplateAccess<IlluMain>;

    void OnFirstFrame() override;
    void OnClickTab();
    void ShowSwords();
    void ShowMemories();
    /// Lists one entry for each id. Entries are made as needed, and afterwards only refilled or hidden.
    void CorouSpawn(const Prefab& entry, const std::vector<uint32_t>& ids, ShowType type);
    void ShowItem(IlluCard& card, uint32_t id, ShowType type);
    void OpenSword(uint32_t itemId);
    void Replay(uint16_t dialogueId);

    Prefab illusSwordCardPrefab;
    Prefab storyCardPrefab;
    Ref<ScrollView> swordsScrollRect;
    Ref<ScrollView> storiesScrollRect;
    Ref<IlluInfo> illuInfo;
    Ref<IlluMemory> illuMemory;
    /// By `ShowType`.
    std::array<Ref<Toggle>, 2> tab;
    Ref<Object> swordsTitle;
    Ref<Text> swordCount;
    Ref<Text> swordLimit;
    /// On lists every sword, and off only those obtained.
    Ref<Toggle> showHaveSwords;
};
