#pragma once

#include "ui/toolkit/DialogView.h"
#include "ui/toolkit/SwordSorter.h"

/// What a screen asks a picker to offer.
struct PickRequest {
    /// At least one tab; all hold the same records, each in its own order.
    PickerTabs Filters{};
    /// What is selected at first.
    std::vector<Guid> selGuids{};
    int selLimit = 1;
    /// Moves `selGuids` to the front of every tab, the last of them first.
    bool seletedItemIsTop = true;
    /// At the limit, a new pick drops the oldest rather than being refused.
    bool canbeReplaced = true;
    /// Runs on OK, and reads the picker's `selectedGuids`.
    Callback Action{};
};

/// What the pickers share: tabs behind a drop-down, and a selection with a limit.
class PickerView : public DialogView {
protected:
    /// Takes the request, and stands on its first tab.
    void Offer(PickRequest request, std::vector<Guid>& selection);
    /// Adds a record to the selection if the request allows it.
    void Pick(Guid uuid, std::vector<Guid>& selection) const;
    static bool Holds(const std::vector<Guid>& list, Guid uuid);
    /// The records of the tab on display.
    const std::vector<Guid>& guids() const;
    void RunConfirmAction() const;
    /// Shows the tab and the selection as they are now.
    virtual void Redraw() = 0;

    Ref<Dropdown> sortDropDown;
    size_t SeleLimit = 1;

private:
    friend Engine::TemplateAccess<PickerView>;

    PickerTabs tabs;
    bool canBeReplaced = false;
    Callback confirmAction;
};
