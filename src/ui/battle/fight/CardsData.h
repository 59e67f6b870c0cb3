#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/battle/fight/Experience.h"
#include "ui/battle/fight/Health.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One team slot on the result screen. Until it is given a sword, it shows that the slot is empty.
class CardsData : public ZarnBehaviour {
public:
    /// `sword` is the record after the fight; the experience gained since `before` is counted up once the slot is
    /// shown, which it may not be yet.
    void Show(const CARD_DATA& sword, Experience before, Health health, bool isCaptain);

private:
    void OnFirstFrame() override;
    void ShowPortrait(const CARD_DATA& sword, Health health);
    Sequence CountExp(uint32_t gain);
    void ShowLevelUp();

    uint32_t gain = 0;
    bool risen = false;
};
