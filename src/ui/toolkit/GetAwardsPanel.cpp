/*
 * Fills a scroll view with one cell per reward by copying a pattern object, and plays a sound when
 * the panel is created. Panels under one parent form a queue that lives only in the object tree:
 * `Open` loads a panel hidden if it finds another there, and `OnDestroyed` of the one that goes
 * activates a hidden one.
 */
#include "ui/toolkit/GetAwardsPanel.h"

#include "rules/records/ItemIds.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GetAwardsPanel, ZarnBehaviour, _scrollRect, _awardObj, OKButton, _guangImage);

namespace {

constexpr float GlowDegreesPerSecond = 30;
constexpr size_t VisibleCells = 4;

// The map adds up repeated items and orders them by id: {7, 2}, {3, 1}, {7, 5} becomes {3, 1}, {7,
// 7}.
RewardList Merged(const RewardList& rewards) {
    std::map<uint32_t, uint32_t> counts;
    for (const auto& [itemId, count] : rewards) {
        counts[itemId] += count;
    }
    return {counts.begin(), counts.end()};
}

}  // namespace

Ref<GetAwardsPanel> GetAwardsPanel::Open(const Ref<Object>& parent) {
    constexpr const char* Name = "GetAwardsPanel";
    // Looked up before loading, or the new panel would find itself and wait for nothing. Without a
    // parent there is no queue and the panel is active at once.
    const bool oneIsUp = parent && !parent->GetAllBelow<GetAwardsPanel>().empty();
    const Ref<Object> made =
        oneIsUp ? PrefabResource::LoadHidden(Name, parent) : PrefabResource::LoadResource(Name, parent);
    return made->At<GetAwardsPanel>(".");
}

void GetAwardsPanel::ShowInfo(RewardList& rewards, bool isSign) {
    rewards = Merged(rewards);
    if (rewards.empty()) {
        return;
    }
    int cells = 0;
    for (const auto& [itemId, count] : rewards) {
        const std::string name = LiveDataCommon::GetItemName(itemId).value_or("");
        AddCell(std::to_string(itemId), std::to_string(count), name)->name = fmt::format("Award{}", cells++);
        if (isSign && itemId == ItemIds::Money) {
            Analytics::Reward(count, "签到奖励");
        }
    }
    const Ref<GridLayout> grid = _scrollRect->content->Get<GridLayout>();
    // As many columns as cells keeps them in a single row. Four kinds of item leave `fitWidth`
    // off; a fifth turns it on, and the row is then arranged before it is scrolled to its start.
    grid->columns = cells;
    grid->fitWidth = rewards.size() > VisibleCells;
    if (grid->fitWidth) {
        grid->Arrange();
        _scrollRect->SetHorizontalPosition(0);
    }
}

void GetAwardsPanel::ShowPaymentInfo(const std::string& icon, const std::string& amount, const std::string& name) {
    AddCell(icon, amount, name);
}

Ref<Object> GetAwardsPanel::AddCell(const std::string& icon, const std::string& amount, const std::string& name) {
    Ref<Object> cell = _awardObj->Copy(_scrollRect->content);
    cell->SetActive(true);
    cell->At<Image>("AwardImage")->sprite = Spriter::GetSprite(icon);
    cell->At<Text>("Text")->text = amount;
    cell->At<Text>("Name")->text = name;
    return cell;
}

void GetAwardsPanel::OnCreated() {
    Sound::PlayEffect("Music/YinXiao/reward");
}

void GetAwardsPanel::OnDestroyed() {
    const Ref<Object> parent = object->Parent();
    if (!parent || !parent->ActiveInScene()) {
        return;
    }
    for (const Ref<GetAwardsPanel>& waiting : parent->GetAllBelow<GetAwardsPanel>(true)) {
        // This panel may still be among the parent's children, so it is skipped. Returning after
        // the first keeps the others waiting for their own turn.
        if (waiting.Pointer() != this && !waiting->object->ActiveSelf()) {
            waiting->SetActive(true);
            return;
        }
    }
}

void GetAwardsPanel::OnFrame() {
    _guangImage->rotation += GlowDegreesPerSecond * Time::Delta;
}
