/*
 * Keeps the request behind a picker and applies its selection rules. Offer must run before the
 * other methods: it fills the tabs, the limit and the action that they read. The selection itself
 * belongs to the derived view and is passed in.
 */
#include "ui/swords/pickers/PickerView.h"

TEMPLATE_BEHAVIOUR(PickerView, DialogView, sortDropDown);

namespace {

void MoveToFront(std::vector<Guid>& entries, Guid uuid) {
    if (const auto entry = std::ranges::find(entries, uuid); entry != entries.end()) {
        // Moves one entry and keeps the order of the others: C in A, B, C, D gives C, A, B, D.
        std::rotate(entries.begin(), entry, entry + 1);
    }
}

}  // namespace

void PickerView::Offer(PickRequest request, std::vector<Guid>& selection) {
    tabs = std::move(request.Filters);
    selection = std::move(request.selGuids);
    SeleLimit = static_cast<size_t>(request.selLimit);
    canBeReplaced = request.canbeReplaced;
    confirmAction = std::move(request.Action);

    sortDropDown->options.clear();
    for (auto& [name, entries] : tabs) {
        sortDropDown->options.push_back(name);
        if (request.seletedItemIsTop) {
            std::ranges::for_each(selection, [&](Guid uuid) { MoveToFront(entries, uuid); });
        }
    }
    // No notification, because a handler from an earlier request may still be attached; the
    // derived view redraws once its own state is set.
    sortDropDown->SetValue(0, Notify::No);
    sortDropDown->SetActive(tabs.size() > 1);
    // Cleared first, or each new request would add another Redraw per change of tab.
    sortDropDown->onValueChanged.Clear(this);
    sortDropDown->onValueChanged.Add(this, [this](int) { Redraw(); });
}

void PickerView::Pick(Guid uuid, std::vector<Guid>& selection) const {
    if (Holds(selection, uuid) || (selection.size() >= SeleLimit && !canBeReplaced)) {
        return;
    }
    selection.push_back(uuid);
    // With a limit of 2, picking C after A, B leaves B, C. The loop also trims a selection that
    // began above the limit.
    while (selection.size() > SeleLimit) {
        selection.erase(selection.begin());
    }
}

bool PickerView::Holds(const std::vector<Guid>& list, Guid uuid) {
    return std::ranges::find(list, uuid) != list.end();
}

const std::vector<Guid>& PickerView::guids() const {
    return tabs.at(static_cast<size_t>(sortDropDown->Value())).second;
}

void PickerView::RunConfirmAction() const {
    // A copy, because the action may open the picker again.
    if (const Callback action = confirmAction) {
        action();
    }
}
