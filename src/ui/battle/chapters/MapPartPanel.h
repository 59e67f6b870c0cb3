#pragma once

#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

class MapSelectManager;
class TeamPages;

/// One chapter (part) of an age: its four levels, what the selected one may yield, and the team that sets out.
class MapPartPanel : public ZarnBehaviour {
public:
    /// Fills the panel for the chapter in the preferences. Levels 1 to `MapLevelID` can be chosen.
    void ShowMapLevelInfo(uint16_t MapLevelID);

private:
    friend Engine::TemplateAccess<MapPartPanel>;

    void FillLevel(uint16_t level, bool isOpen);
    void MapLevelClick(uint16_t mapLevelIndex);
    void ShowAwardsInfo(const std::vector<uint32_t>& itemIds);
    void TeachLevels();
    void TeachTeam();

    void FightButtonClick();
    /// Why the team in view cannot set out; empty if it can.
    std::string TeamRefusal() const;
    bool TeamIsOverLevelCap() const;
    void StartFightting();
    void BackButtonClick();

    const std::vector<const MAP_NODE_CONFIG*>& Nodes(uint16_t level) const;
    Ref<Object> LevelRow(uint16_t level) const;

    Ref<MapSelectManager> MapSelectPanel;
    Ref<TeamPages> teams;
    /// The looks of a level's button.
    enum Look { Selectable, Selected, Locked, LookCount };
    std::array<Sprite, LookCount> LevelButtonImage;
    /// The row of possible drops, and the hidden pattern of its cells.
    Ref<ScrollView> _scrollRect;
    Ref<Object> _awardObj;

    uint16_t _mapIndex = 1;
    uint16_t _mapPartIndex = 1;
    uint16_t MapLevelIndex = 1;
    std::vector<Ref<Object>> RewardsList;
};
