/*
 * Fills a scrolling row with one copy of the cell per reward. The copies are kept in _rewardsList,
 * so that the next Show can discard them before it adds its own.
 */
#include "ui/toolkit/widgets/AwardStrip.h"

#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(AwardStrip, ZarnBehaviour, _awardObj);

void AwardStrip::Show(const RewardList& rewards) {
    Discard(_rewardsList);
    const Ref<ScrollView> view = Get<ScrollView>();
    for (const auto& [itemId, count] : rewards) {
        const Ref<Object> cell = _awardObj->Copy(view->content);
        cell->name = fmt::format("Award{}", _rewardsList.size());
        cell->SetActive(true);
        cell->At<ItemCell>("Item")->Show(itemId, count > 0 ? std::optional(count) : std::nullopt);
        cell->At<Text>("Name")->text = LiveDataCommon::GetItemName(itemId).value_or("");
        _rewardsList.push_back(cell);
    }
    // Arranged only once all cells are in, and before the scroll position is set.
    view->content->Get<HorizontalLayout>()->Arrange();
    view->SetHorizontalPosition(0);
}
