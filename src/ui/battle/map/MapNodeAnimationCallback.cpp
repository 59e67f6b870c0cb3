/*
 * Shows a panel at once but hides it in two steps: Fold only triggers the animation, and the
 * object stays active until HidePanel is called.
 */
#include "ui/battle/map/MapNodeAnimationCallback.h"

TEMPLATE_BEHAVIOUR(MapNodeAnimationCallback, Behaviour, ShowPanel, HidePanel);

void MapNodeAnimationCallback::OnFirstFrame() {
    HidePanel();
    Get<Button>()->onClick.Add(this, &MapNodeAnimationCallback::Fold);
}

void MapNodeAnimationCallback::ShowPanel() {
    SetActive(true);
    Get<Animator>()->SetTrigger("Show");
}

void MapNodeAnimationCallback::Fold() {
    // Clicks count only in the resting state, so one made while the panel is still unfolding sets
    // no trigger.
    if (const Ref<Animator> animator = Get<Animator>(); animator->CurrentState() == "MapNode_Normal") {
        animator->SetTrigger("Hide");
    }
}
