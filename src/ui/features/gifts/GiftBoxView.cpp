/*
 * Fills the gift list from the local game data and sends requests to take one gift or all. Each
 * row carries a callback bound to its gift's uuid, which leads through GetRewards to Take. The
 * answer comes later, so Take starts a sequence that refreshes the list until the requests have
 * been dealt with.
 */
#include "ui/features/gifts/GiftBoxView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Rows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GiftItem, Behaviour, giftImage, countText, giftNameText, sendDateText, representationText, OnClick);
TEMPLATE_BEHAVIOUR(GiftBoxView, ZarnBehaviour, giftItemPrefab, scrollRect, countText, getAllBtn, none, GetAllRewards);

namespace {

constexpr int RefreshesAfterTake = 3;
constexpr float RefreshSeconds = 0.5f;

// Only gifts that have a card configuration need room; other items pass even when the cards are at
// their limit.
bool LacksRoomFor(const GIFT_DATA& gift) {
    return Game::Content().GetCardConfig(gift.ItemId) && Game::Data().OutOfSwordCardAmount();
}

}  // namespace

void GiftItem::UIUpdate(const GIFT_DATA& gift, Callback take) {
    clickFun = std::move(take);
    const Zarn::DateTime sent = LiveDataCommon::FromTimestamp(gift.Time);
    countText->text = std::to_string(gift.Count);
    giftNameText->text = gift.Title.value_or("");
    // Month and day are not padded: 5 March 2024 reads "2024.3.5".
    sendDateText->text = fmt::format("{}.{}.{}", sent.Year(), sent.Month(), sent.Day());
    giftImage->sprite = Spriter::GetSprite(gift.ItemId);
    representationText->text = gift.Content.value_or("");
}

void GiftItem::OnClick() {
    // A copy, because taking the gift refills this row.
    if (const Callback take = clickFun) {
        take();
    }
}

void GiftBoxView::OnCreated() {
    Game::OnUpdate<GIFT_DATA>(this, &GiftBoxView::Refresh);
}

void GiftBoxView::Show() {
    SetActive(true);
    Refresh();
}

void GiftBoxView::Refresh() {
    const auto gifts = Game::Data().GetGifts();
    countText->text = std::to_string(gifts.size());
    getAllBtn->interactable = !gifts.empty();
    none->SetActive(gifts.empty());
    ShowRows(giftItems, gifts.size(), giftItemPrefab, scrollRect);
    for (size_t i = 0; i < gifts.size(); ++i) {
        // The uuid is captured, not the gift, because the record may be gone by the time of the
        // click; GetRewards looks it up again.
        giftItems[i]->UIUpdate(*gifts[i], [this, uuid = gifts[i]->Uuid] { GetRewards(uuid); });
    }
}

void GiftBoxView::GetRewards(Guid uuid) {
    const auto gift = Game::Data().GetGiftData(uuid);
    if (!gift) {
        Refresh();  // It expired while it was listed.
    } else if (LacksRoomFor(*gift)) {
        MainUI()->ShowConfirm(GameText::OutOfSwordRange);
    } else {
        Take({uuid});
    }
}

void GiftBoxView::GetAllRewards() {
    std::vector<Guid> uuids;
    bool lacksRoom = false;
    for (const auto& gift : Game::Data().GetGifts()) {
        uuids.push_back(gift->Uuid);
        lacksRoom = lacksRoom || LacksRoomFor(*gift);
    }
    // Unlike a single take, a lack of room only adds a message here; the request still goes out
    // with every uuid.
    if (lacksRoom) {
        MainUI()->ShowConfirm(GameText::OutOfSwordRange);
    }
    Take(uuids);
}

void GiftBoxView::Take(const std::vector<Guid>& uuids) {
    Game::Server().TakeGift(uuids);
    MainUI()->BeginWaitSendMessage();
    Start(DelayUpdate());
}

// Refreshes at about 0, 0.5 and 1 second, waits until 1.5, then holds on frame by frame while
// requests are queued and refreshes a last time.
Sequence GiftBoxView::DelayUpdate() {
    for (int i = 0; i < RefreshesAfterTake; ++i) {
        Refresh();
        co_await Seconds(RefreshSeconds);
    }
    // A slow server's answer comes later still.
    while (Game::Connection().GetQueueSize() > 0) {
        co_await NextFrame();
    }
    Refresh();
}
