#pragma once

#include "ui/toolkit/EngineNames.h"

/// A node's panel on a map: a button with an animator, hidden until it is asked for and folded away by a click.
class MapNodeAnimationCallback : public Behaviour {
public:
    void ShowPanel();
    void HidePanel() { SetActive(false); }

private:
    void OnFirstFrame() override;
    void Fold();
};
