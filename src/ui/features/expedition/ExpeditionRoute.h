#pragma once

#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// An expedition's path on a grid of places, with a marker on each node and the team's flag. Node 0 is the camp.
class ExpeditionRoute : public ZarnBehaviour {
public:
    /// Lays the path out anew, with its boxes closed and no flag.
    void Show(const EXPEDITION_CONFIG& config);
    /// The number of stretches between its nodes; at least 1.
    uint32_t Legs() const;

    /// Raises the flag at the camp, with the head of that sword.
    void ShowFlag(Sprite head);
    /// A position is a node's index, and between two nodes a fraction. The boxes up to it are found open.
    void PutFlagAt(float position);
    /// The same, but the boxes that it passes spring open.
    void MoveFlagTo(float position);
    float FlagPosition() const { return flagPosition; }

private:
    friend Engine::TemplateAccess<ExpeditionRoute>;

    /// The values of the "Play" parameter of a box's animator.
    enum class Box { Closed, Opening, Open };

    void Clear();
    void ShowPointImage(const Ref<Object>& place, size_t index, const EXPEDITION_NODE_CONFIG& node);
    void PlaceFlag(float position, Box passedBoxes);

    Ref<Object> PointNodeObj;
    Ref<Object> FlagObj;
    /// The grounds of the start, of a battle and of a resource node.
    std::vector<Sprite> PointImages;
    /// Their markers, to be copied: a camp fire, a sword and a treasure box.
    Ref<Object> CheckPoint_Huo;
    Ref<Object> CheckPoint_Dao;
    Ref<Object> CheckPoint_Box;

    /// The places and the markers of the nodes, in order.
    std::vector<Ref<Object>> SelectedPoints;
    std::vector<Ref<Object>> CheckPoints;
    float flagPosition = 0;
};
