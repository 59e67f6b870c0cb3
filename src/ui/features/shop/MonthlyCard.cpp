/*
 * Shows the month card's remaining days and price, starts its purchase and claims its daily
 * reward. The page stores no state of its own: it redraws from the player's record when shown and
 * on each avatar update. Paying goes through the payment panel, while claiming goes straight to
 * the game server.
 */
#include "ui/features/shop/MonthlyCard.h"

#include "rules/livedata/GameTime.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/features/shop/PaymentPanel.h"
#include "ui/features/shop/PaymentView.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MonthlyCard, ZarnBehaviour, payPanel, remainingDay, dailyText, priceText, getBtn, Pay, Get);

namespace {

constexpr auto ProductId = "monthcard";
constexpr uint32_t PriceInYuan = 28;
constexpr uint64_t RenewalNotice = 5 * GameTime::Day;

/// Today counts, and so does the day on which the card ends.
uint64_t DaysLeft(uint64_t end, uint64_t now) {
    // An expired card must leave here, or the unsigned subtraction below could wrap. Otherwise
    // part days round up: seen at 18:00, a card that ends at noon two days later has 2.5 days from
    // midnight and shows 3.
    if (now > end) {
        return 0;
    }
    const uint64_t seconds = end - GameTime::StartOfDay(now);
    return seconds / GameTime::Day + (seconds % GameTime::Day == 0 ? 0 : 1);
}

}  // namespace

bool MonthlyCard::HasRewards() {
    return Game::Data().IsMonthlyCardDue(Game::Now());
}

bool MonthlyCard::NeetToBuyMonthlyCard() {
    const uint64_t end = Game::Player()->MonthlyCardExpiredDate;
    const uint64_t now = Game::Now();
    // Testing for an expired card first keeps end - now from wrapping; such a card is not asked
    // about.
    if (now > end || end - now > RenewalNotice) {
        return false;
    }
    MainUI()->Ask(GameText::NeetToBuyMonthlyCard, [] { MainUI()->ShowPaymentView(PaymentView::MonthlyCardTab); });
    return true;
}

void MonthlyCard::OnFirstFrame() {
    // The lambda picks the overload that leaves the page's visibility alone.
    Game::OnUpdate<AVATAR_DATA>(this, [this] { UIUpdate(); });
}

void MonthlyCard::UIUpdate(bool show) {
    SetActive(show);
    UIUpdate();
}

void MonthlyCard::UIUpdate() {
    getBtn->interactable = HasRewards();
    remainingDay->text = std::to_string(DaysLeft(Game::Player()->MonthlyCardExpiredDate, Game::Now()));
    dailyText->text = std::to_string(Game::Content().valueConfig.DailyRewards);
    priceText->text = fmt::format("{}元 购买", PriceInYuan);
}

void MonthlyCard::Pay() {
    payPanel->OnPay(ProductId, PriceInYuan);
}

void MonthlyCard::Get() {
    Game::Server().GetRewardsByMonthlyCard();
    MainUI()->BeginWaitSendMessage();
}
