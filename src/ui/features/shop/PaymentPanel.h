#pragma once

#include <map>

#include "rules/records/FeatureConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One product of the recharge page.
class PaymentItem : public ZarnBehaviour {
public:
    void UIUpdate(const PAYMENT_CONFIG& payCfg, Callback onClickFun);

private:
    friend Engine::TemplateAccess<PaymentItem>;

    void Pay();

    Ref<Text> Des;
    Ref<Text> Price;
    Ref<Image> ItemImage;
    Callback OnClickFun;
};

/// The recharge page, and the dialog's one way to the platform's payment service. The platform only says whether the
/// request went out; granting the goods is the game server's business.
class PaymentPanel : public ZarnBehaviour {
public:
    void UIUpdate(bool show);
    void OnClose();

    /// From now on shows the platform's answers, whether or not this page is ever opened.
    void ListenToPlatform();
    /// The price is in yuan.
    void OnPay(const std::string& productID, uint32_t price);

private:
    friend Engine::TemplateAccess<PaymentPanel>;

    void OnPaymentResult(const std::string& result);

    Ref<ScrollView> ScrollRect;
    Ref<PaymentItem> PrefabPaymentItem;
    std::map<std::string, Ref<PaymentItem>> paymentItems;
    /// The order id of the last request.
    Guid payment_Uuid;
};
