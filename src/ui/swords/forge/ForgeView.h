#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// The row of one forge slot: Prefab/Forge/Slot.
class ForgeItem : public Behaviour {
public:
    /// `exten`: still closed, until the forge is extended.
    enum class DisplayType { forging, idle, finished, exten };

    /// A closed slot shows its extend button only with `offersExtension`.
    void ShowState(DisplayType state, bool offersExtension);
    /// The time left, out of the time that the whole forging takes.
    void ShowTime(uint64_t secondsLeft, uint64_t seconds);

    /// Speed up, start, collect and extend.
    Ref<Button> acceleraBtn;
    Ref<Button> forgeBtn;
    Ref<Button> finishBtn;
    Ref<Button> extenBtn;

private:
    friend Engine::TemplateAccess<ForgeItem>;

    /// The timer and its caption.
    Ref<Object> timeTable;
    Ref<Object> restTime;
    Ref<Text> hourLabelText;
    Ref<Text> minuteLabelText;
    Ref<Text> secondLabelText;
    Ref<Slider> progress;
    /// The pictures of an empty slot and of one that holds a sword.
    Ref<Object> swordImage;
    Ref<Object> hasSwordImage;
    Ref<Object> particle;
    Ref<Object> disableMask;
};

/// The forge's list of slots, with the smith, "PeopleImage", beside it.
class ForgeView : public Behaviour {
public:
    /// For laying out a screen that lists no rows of its own: makes `geneCount` of them.
    void Generate();
    /// Only checks the slot, as rows follow the record: throws for one that has no row.
    void SetForgeState(size_t slot, uint64_t restTime) const;

    Prefab rowTemplate;
    int geneCount = 4;
    /// By slot.
    std::vector<Ref<ForgeItem>> ForgeItems;
};
