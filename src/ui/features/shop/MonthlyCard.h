#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class PaymentPanel;

/// The payment dialog's page of the month card, which yields 符 once a day for as long as it is valid.
class MonthlyCard : public ZarnBehaviour {
public:
    /// Whether today's 符 can be claimed.
    static bool HasRewards();
    /// Asks the player to renew a card that runs out within five days; answers whether it asked. "Neet" is "need".
    static bool NeetToBuyMonthlyCard();

    void UIUpdate(bool show);

private:
    friend Engine::TemplateAccess<MonthlyCard>;

    void OnFirstFrame() override;
    void UIUpdate();
    void Pay();
    /// Claims today's 符.
    void Get();

    Ref<PaymentPanel> payPanel;
    Ref<Text> remainingDay;
    Ref<Text> dailyText;
    Ref<Text> priceText;
    Ref<Button> getBtn;
};
