#pragma once

#include <cstdint>
#include <vector>

#include "framework/livedata/LiveData.h"

/// A kind of condition for taking a quest. The game defines none, and a row that names an unknown one is not held back.
class QuestCondition {
public:
    virtual ~QuestCondition() = default;

    void Init(const Zarn::ILiveDataQuery& liveManager) { LiveManager = &liveManager; }
    /// Given the parameters from the quest's row.
    virtual bool Check(const std::vector<int32_t>&) const { return false; }

protected:
    const Zarn::ILiveDataQuery* LiveManager = nullptr;
};
