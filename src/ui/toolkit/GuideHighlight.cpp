/*
 * Raises its object's sorting order while lifted. `Lift` saves the former order, and `Release`,
 * called directly or by a button press, restores it and removes the behaviour.
 */
#include "ui/toolkit/GuideHighlight.h"

TEMPLATE_BEHAVIOUR(GuideHighlight, Behaviour);

void GuideHighlight::Lift() {
    lifted = true;
    ownOrder = std::exchange(object->sortingOrder, SortingOrder);
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Add(this, &GuideHighlight::Release);
    }
}

void GuideHighlight::Release() {
    // Clearing the flag first makes a second release do nothing.
    if (std::exchange(lifted, false)) {
        object->sortingOrder = ownOrder;
        Remove();
    }
}

bool GuideHighlight::IsUsable() const {
    const Ref<Control> control = Get<Control>();
    return lifted && object->ActiveInScene() && (!control || control->interactable);
}
