#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

class MonthlyCard;
class PaymentPanel;
class StorePanel;

/// The page that invites a first recharge. All of it is in the template.
class FirstPayment : public ZarnBehaviour {
public:
    void UIUpdate(bool show) { SetActive(show); }
};

/// The window in which 符 is recharged and spent. Closing only hides it, and once it has been shown it announces every
/// reward of the scene: recharged goods may arrive at any time.
class PaymentView : public ZarnBehaviour {
public:
    enum Tab { FirstPaymentTab, RechargeTab, StoreTab, MonthlyCardTab };

    /// A new one, closed.
    static Ref<PaymentView> GetView();

    /// Opens it on that tab.
    void UIUpdate(int tabIndex);
    void OnClose();

private:
    friend Engine::TemplateAccess<PaymentView>;

    void OnFirstFrame() override;
    void OnSwitchTable(int tabIndex);
    void OnFirstPay();
    void GetRewards(const RewardList& rewards);
    void ShowPurse();

    std::vector<Ref<Toggle>> tab;
    Ref<FirstPayment> FirstPay;
    Ref<PaymentPanel> PayPanel;
    Ref<StorePanel> StoPanel;
    Ref<MonthlyCard> monthlyCard;
    Ref<AudioSource> ClickTabAudio;
    Ref<Text> moneyText;
    /// The red dot on the month card's tab.
    Ref<Object> claimDot;
};
