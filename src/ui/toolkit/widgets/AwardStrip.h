#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// A row of rewards with their names, which scrolls when they do not fit: Parts/AwardRow.
class AwardStrip : public ZarnBehaviour {
public:
    /// Replaces the row, and scrolls to its start. A count of 0 is not shown.
    void Show(const RewardList& rewards);

private:
    friend Engine::TemplateAccess<AwardStrip>;

    /// The cell, to be copied.
    Ref<Object> _awardObj;
    std::vector<Ref<Object>> _rewardsList;
};
