#pragma once

#include "ui/toolkit/EngineNames.h"

/// A developer's trial of the cross-fade between two poses: Prefab/Swords/SwordTransfer. No screen uses it.
class SwordTransfer : public Behaviour {
public:
    void Transfer();

    /// The holders of the pose that fades out and of the one that fades in.
    Ref<Object> OneState;
    Ref<Object> TwoState;

private:
    Sequence CrossFade();
};
