#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One row of the gift list.
class GiftItem : public Behaviour {
public:
    void UIUpdate(const GIFT_DATA& gift, Callback take);

private:
    friend Engine::TemplateAccess<GiftItem>;

    void OnClick();

    Ref<Image> giftImage;
    Ref<Text> countText;
    Ref<Text> giftNameText;
    Ref<Text> sendDateText;
    /// The sender's message.
    Ref<Text> representationText;
    Callback clickFun;
};

/// The gift box's list of waiting gifts, oldest first.
class GiftBoxView : public ZarnBehaviour {
public:
    void Show();
    void OnHide() { SetActive(false); }

private:
    friend Engine::TemplateAccess<GiftBoxView>;

    void OnCreated() override;
    void Refresh();
    void GetRewards(Guid uuid);
    void GetAllRewards();
    void Take(const std::vector<Guid>& uuids);
    /// A removed record raises no event, so after a take the list looks again a few times.
    Sequence DelayUpdate();

    Ref<GiftItem> giftItemPrefab;
    Ref<ScrollView> scrollRect;
    Ref<Text> countText;
    Ref<Button> getAllBtn;
    /// Stands in the empty list.
    Ref<Object> none;
    std::vector<Ref<GiftItem>> giftItems;
};
