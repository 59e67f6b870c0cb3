#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/battle/fight/Experience.h"
#include "ui/battle/fight/Health.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One team slot on the result screen. Until it is given a sword, it shows that the slot is empty.
class CardsData : public ZarnBehaviour {
public:
    /// `sword` is the record after the fight; the experience gained since `before` is counted up.
    void Show(const CARD_DATA& sword, Experience before, Health health, bool isCaptain);

private:
    void ShowPortrait(const CARD_DATA& sword, Health health);
    Sequence CountExp(uint32_t gain);
    void ShowLevelUp();
};
