#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class RollerRect;

/// The amount of one resource, on a roller for each digit: Prefab/Forge/Material.
class MaterialItem : public Behaviour {
public:
    static constexpr int MaxAmount = 999;

    int number() const;
    /// Ignores a value that three digits cannot show. The rollers must be shown.
    void SetNumber(int value);
    /// For laying out a row that lists no rollers of its own: makes `geneNumeriRolCount` of them.
    void Generate();

    Prefab rollerTemplate;
    int geneNumeriRolCount = 3;
    /// The units first.
    std::vector<Ref<RollerRect>> RollerRects;
    Ref<Image> materialImage;
    /// Back to the least amount, and up to the greatest.
    Ref<Button> initValBtn;
    Ref<Button> maxValBtn;
};

/// The panel on which the player sets the materials of a forging. The forge screen fills it in and reads it.
class MaterialView : public Behaviour {
public:
    /// For laying out a panel that lists no rows of its own: makes `geneCount` of them, in a square.
    void Generate();

    Prefab rowTemplate;
    int geneCount = 4;
    /// By resource.
    std::vector<Ref<MaterialItem>> materialItems;
    /// The forge tickets and the auxiliary materials held.
    Ref<Text> ticketCountText;
    Ref<Text> materialCountText;
    Ref<Button> forgeBtn;
    Ref<Button> backBtn;
    /// Whether to add an auxiliary material.
    Ref<Toggle> AuxMat;
};
