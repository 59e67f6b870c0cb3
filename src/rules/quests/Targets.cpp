#include "rules/quests/Targets.h"

#include <algorithm>
#include <utility>

#include "rules/quests/Quest.h"

namespace Target {
namespace {

/// A target that counts events of one trigger up to its last parameter. With the wrong number of parameters it
/// never listens.
class Counter : public QuestTarget {
public:
    bool Init(Quest& quest, uint32_t index, std::vector<int32_t> parameters) override {
        QuestTarget::Init(quest, index, std::move(parameters));
        if (data().size() != ParameterCount()) {
            return false;
        }
        Listen();
        return true;
    }

    std::string GetTargetName() const override { return name; }

    int GetMaxValue() const override {
        const size_t count = ParameterCount();
        return count > 0 && count <= data().size() ? data()[count - 1] : 0;
    }

protected:
    static constexpr size_t AnyCount = 0;

    Counter(const char* displayName, size_t count) : name(displayName), parameterCount(count) {}

    virtual void Listen() = 0;

    template <class Kind, class Self, class... Args>
    void ListenTo(void (Self::*handler)(Args...)) {
        quest().manager().GetTrigger<Kind>().e.AddListener(
            &quest(), [self = static_cast<Self*>(this), handler](Args... args) { (self->*handler)(args...); });
    }

    /// Progress never falls and never passes the maximum.
    void RaiseTo(int64_t value) {
        const auto reached = static_cast<int>(std::min<int64_t>(value, GetMaxValue()));
        if (reached > GetValue()) {
            SetValue(reached);
        }
    }

    void Count(uint32_t amount = 1) { RaiseTo(int64_t{GetValue()} + amount); }

    void CountIf(bool happened) {
        if (happened) {
            Count();
        }
    }

    /// Whether that parameter is `value`, or 0 for any.
    bool Admits(size_t parameter, uint32_t value) const {
        return data()[parameter] == 0 || std::cmp_equal(data()[parameter], value);
    }

private:
    size_t ParameterCount() const { return parameterCount == AnyCount ? data().size() : parameterCount; }

    const char* name;
    size_t parameterCount;
};

/// Counts every event. Parameters: the maximum.
template <class Kind>
class Tally : public Counter {
public:
    explicit Tally(const char* displayName) : Counter(displayName, 1) {}

private:
    void Listen() override { ListenTo<Kind>(&Tally::OnEvent); }
    void OnEvent() { Count(); }
};

/// Counts fights won. Parameters: map, part and level, each 0 for any; the maximum.
template <class Kind>
class StageWins : public Counter {
public:
    explicit StageWins(const char* displayName) : Counter(displayName, 4) {}

private:
    void Listen() override { ListenTo<Kind>(&StageWins::OnFight); }
    void OnFight(uint16_t map, uint16_t part, uint16_t level, BATTLE_RANK rank) {
        CountIf(IsWin(rank) && Admits(0, map) && Admits(1, part) && Admits(2, level));
    }
};

/// Counts the events whose number is large enough. Parameters: the least number; the maximum.
template <class Kind>
class AtLeast : public Counter {
public:
    explicit AtLeast(const char* displayName) : Counter(displayName, 2) {}

private:
    void Listen() override { ListenTo<Kind>(&AtLeast::OnNumber); }
    void OnNumber(uint16_t number) { CountIf(number >= data()[0]); }
};

/// Counts sorties. Parameters: the swords that must all be in the team (1 for any, 0 for a free position); the maximum.
class CardChuZhan : public Counter {
public:
    explicit CardChuZhan(const char* displayName) : Counter(displayName, AnyCount) {}

private:
    static constexpr int AnySword = 1;

    void Listen() override { ListenTo<Trigger::CardChuZhan>(&CardChuZhan::OnCardChuZhan); }
    void OnCardChuZhan(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth, uint32_t fifth) {
        const std::array<int64_t, 5> team = {first, second, third, fourth, fifth};
        const auto inTeam = [&](int sword) { return sword == AnySword || std::ranges::count(team, sword) > 0; };
        CountIf(!data().empty() && std::all_of(data().begin(), data().end() - 1, inTeam));
    }
};

/// Keeps the highest level that a sword has reached. Parameters: the sword, 0 for any; the level to reach.
class CardUpLevel : public Counter {
public:
    explicit CardUpLevel(const char* displayName) : Counter(displayName, 2) {}

private:
    void Listen() override { ListenTo<Trigger::CardUpLevel>(&CardUpLevel::OnCardUpLevel); }
    void OnCardUpLevel(uint32_t itemId, uint16_t level) {
        if (Admits(0, itemId)) {
            RaiseTo(level);
        }
    }
};

/// Adds up the gains of one item. Parameters: the item; the maximum.
class ShouJiZiYuan : public Counter {
public:
    explicit ShouJiZiYuan(const char* displayName) : Counter(displayName, 2) {}

private:
    void Listen() override { ListenTo<Trigger::ShouJiZiYuan>(&ShouJiZiYuan::OnShouJiZiYuan); }
    void OnShouJiZiYuan(uint32_t itemId, uint32_t count) {
        if (std::cmp_equal(data()[0], itemId)) {
            Count(count);
        }
    }
};

/// Counts expeditions collected. Parameters: the expedition, 0 for any; the maximum.
class WanChengExpedition : public Counter {
public:
    explicit WanChengExpedition(const char* displayName) : Counter(displayName, 2) {}

private:
    void Listen() override { ListenTo<Trigger::WanChengExpedition>(&WanChengExpedition::OnWanChengExpedition); }
    void OnWanChengExpedition(uint16_t expedId) { CountIf(Admits(0, expedId)); }
};

/// Adds up the 符 spent. Parameters: the maximum.
class XiaoHaoFu : public Counter {
public:
    explicit XiaoHaoFu(const char* displayName) : Counter(displayName, 1) {}

private:
    void Listen() override { ListenTo<Trigger::XiaoHaoFu>(&XiaoHaoFu::OnXiaoHaoFu); }
    void OnXiaoHaoFu(uint32_t count) { Count(count); }
};

template <class Kind>
Kinds::mapped_type Maker(const char* displayName) {
    return [displayName] { return std::make_unique<Kind>(displayName); };
}

}  // namespace

const Kinds& AllKinds() {
    static const Kinds kinds = {
        {"AvatarUpLevel", Maker<AtLeast<Trigger::AvatarUpLevel>>("玩家等级")},
        {"CardChuZhan", Maker<CardChuZhan>("刀剑出战")},
        {"CardUpLevel", Maker<CardUpLevel>("刀剑等级")},
        {"ChaHuiCiShu", Maker<Tally<Trigger::ChaHuiCiShu>>("茶会次数")},
        {"DuanDaoChengGong", Maker<Tally<Trigger::DuanDaoChengGong>>("锻刀")},
        {"LinLangHeCheng", Maker<Tally<Trigger::LinLangHeCheng>>("琳琅合成")},
        {"LinLangShuaXin", Maker<Tally<Trigger::LinLangShuaXin>>("琳琅重置")},
        {"LinLangXingQian", Maker<Tally<Trigger::LinLangXingQian>>("琳琅镶嵌")},
        {"ShouJiZiYuan", Maker<ShouJiZiYuan>("收集资源")},
        {"TongGuanBoss", Maker<StageWins<Trigger::TongGuanBoss>>("通关Boss")},
        {"TunShiDaoJianCiShu", Maker<Tally<Trigger::TunShiDaoJianCiShu>>("吞噬刀剑次数")},
        {"TunShiDaoJianGeShu", Maker<AtLeast<Trigger::TunShiDaoJianGeShu>>("吞噬刀剑")},
        {"WanChengExpedition", Maker<WanChengExpedition>("远征")},
        {"WanChengFuBen", Maker<StageWins<Trigger::WanChengFuBen>>("通关副本")},
        {"XiaoHaoFu", Maker<XiaoHaoFu>("消耗符")},
    };
    return kinds;
}

}  // namespace Target
