/*
 * Runs one shared pop-up for choosing records. Show takes in the request, sizes the list and
 * raises the mask; the rows then come back to UpdateItem to be filled. A tap travels through the
 * row's clickFun to ClickItem, which changes the static selectedGuids and redraws. OK runs the
 * tutorial step first, then the request's action, then closes if Show was told to.
 */
#include "ui/swords/pickers/ItemView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/PickerRows.h"
#include "ui/swords/pickers/PickerTutorial.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ItemView, PickerView, m_ItemPrefabs, titles, layoutGroup, tips, CountText, emptyNotice, okbtn,
                   OnClickOK, Close);

Ref<ItemView> ItemView::GetItemView() {
    if (!_instance) {
        _instance = PrefabResource::Load<ItemView>("ItemView", MainUI()->dialogView);
        _instance->SetActive(false);
    }
    return _instance;
}

void ItemView::Show(ShowType type, PickRequest request, bool onCloseAfterOk) {
    showType = type;
    OnCloseAfterOk = onCloseAfterOk;
    Offer(std::move(request), selectedGuids);
    // Offer has to come first, since guids() reads the tabs and the drop-down value that it sets.
    layoutGroup->SetItemCount(static_cast<int>(guids().size()));
    layoutGroup->SetItemPrefab(m_ItemPrefabs.at(static_cast<size_t>(type)));
    emptyNotice->SetActive(guids().empty());
    Redraw();

    SetActive(true);
    MainUI()->Bump();
    MainUI()->ShowDialogViewMask(true);
}

void ItemView::OnClickOK() {
    PickerTutorial::OnOk();
    RunConfirmAction();
    // Read after the action, so if the action calls Show again, the flag of that newer call
    // decides.
    if (OnCloseAfterOk) {
        Close();
    }
}

void ItemView::Close() {
    // From 0, the next non-empty Show counts as a change of size, so the list starts from its
    // beginning again.
    layoutGroup->SetItemCount(0);
    MainUI()->ShowDialogViewMask(false);
    SetActive(false);
}

void ItemView::UpdateItem(int guidsIndex, InfiniteLayoutItem& item) {
    if (!_instance) {
        return;
    }
    const Guid uuid = _instance->guids().at(static_cast<size_t>(guidsIndex));
    item.UIUpdate(uuid, Holds(selectedGuids, uuid), false);
    // The id is captured, not the position, so a tap still means this record after a change of
    // tab.
    item.clickFun = [view = _instance, uuid] { view->ClickItem(uuid); };
}

Ref<Object> ItemView::ShownRow(int index) const {
    const Ref<Object> list = layoutGroup->object;
    return index < list->ChildCount() && list->Child(index)->ActiveInScene() ? list->Child(index) : nullptr;
}

void ItemView::ClickItem(Guid Uuid) {
    PickerTutorial::OnRowClick(okbtn);
    // A tap toggles: erase returns 0 when the record was not selected, and only then is it picked.
    if (std::erase(selectedGuids, Uuid) == 0) {
        Pick(Uuid, selectedGuids);
    }
    Redraw();
}

void ItemView::Redraw() {
    layoutGroup->Refresh();
    UpdateCaption();
}

void ItemView::UpdateCaption() {
    for (size_t i = 0; i < titles.size(); ++i) {
        titles[i]->SetActive(i == static_cast<size_t>(showType));
    }
    tips->SetActive(showType == ShowType::Sword);
    CountText->SetActive(showType == ShowType::Sword);
    // With a limit of 5 and two picks the count reads 2/5; with a limit of 1 it compares the
    // swords owned with the number allowed.
    if (SeleLimit > 1) {
        tips->text = GameText::CouldBeSelectedAmount;
        CountText->text = fmt::format("{}/{}", selectedGuids.size(), SeleLimit);
    } else {
        tips->text = GameText::SwordAmountLimit;
        CountText->text =
            fmt::format("{}/{}", Game::Data().GetSwordCardAmount(), LiveDataCommon::GetSwordCardAmountLimit());
    }
}
