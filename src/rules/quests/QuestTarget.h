#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Quest;

/// One thing that a quest asks for. Its progress lives in the player's quest record, not here.
class QuestTarget {
public:
    virtual ~QuestTarget() = default;

    /// `index` is its place in the quest, `data` its parameters; false if they do not fit its kind.
    virtual bool Init(Quest& quest, uint32_t index, std::vector<int32_t> data);
    virtual std::string GetTargetName() const { return {}; }
    virtual int GetMaxValue() const { return 0; }

    int GetValue() const;
    void SetValue(int value);
    bool Check() const { return GetValue() == GetMaxValue(); }

    Quest& quest() const { return *questInfo; }
    uint32_t index() const { return targetIndex; }
    const std::vector<int32_t>& data() const { return targetData; }

private:
    Quest* questInfo = nullptr;
    uint32_t targetIndex = 0;
    std::vector<int32_t> targetData;
};
