#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class MapPartPanel;

/// The story's world: the five ages (maps) side by side, each with a button for each of its five chapters (parts).
class MapSelectManager : public ZarnBehaviour {
public:
    /// Shows the world or, in its place, the chapter panel; each has its own back button.
    void ShowWorld(bool shown);

private:
    friend Engine::TemplateAccess<MapSelectManager>;

    void OnFirstFrame() override;
    void FillMap(uint16_t map);
    /// Opens the chapters that the player has reached.
    void ShowMapInfo();
    void Teach();
    void OpenTeamView(uint16_t map, uint16_t part);

    void GoToMap(uint16_t map);
    Sequence Glide(float position);
    /// Lights the tab of the age that fills most of the view.
    void MarkMapInView(Vec2 position);

    Ref<Object> WorldMap(uint16_t map) const;
    Ref<Button> PartButton(uint16_t map, uint16_t part) const;

    Ref<ScrollView> _views;
    Ref<MapPartPanel> _mapPartPanel;
    Ref<Object> MapBackButton;
    SequenceId gliding{};
};
