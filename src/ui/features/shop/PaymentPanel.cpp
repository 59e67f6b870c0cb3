/*
 * Lists the products on sale and sends purchases to the platform, for its own rows and for the
 * month card page. A row's click runs the callback from UIUpdate, which leads to OnPay; the
 * platform's answer comes back through OnPaymentResult once ListenToPlatform has run. The order id
 * made in OnPay links the analytics of a request to those of its success.
 */
#include "ui/features/shop/PaymentPanel.h"

#include "framework/platform/ClientApi.h"
#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Rows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PaymentItem, ZarnBehaviour, Des, Price, ItemImage, Pay);
TEMPLATE_BEHAVIOUR(PaymentPanel, ZarnBehaviour, ScrollRect, PrefabPaymentItem);

namespace {

constexpr double MoneyPerYuan = 10;
constexpr auto SilentAnswer = "ignore";

}  // namespace

void PaymentItem::UIUpdate(const PAYMENT_CONFIG& payCfg, Callback onClickFun) {
    Des->text = payCfg.Des;
    Price->text = payCfg.Price;
    ItemImage->sprite = Spriter::GetSprite(payCfg.Icon);
    OnClickFun = std::move(onClickFun);
}

void PaymentItem::Pay() {
    if (OnClickFun) {
        OnClickFun();
    }
}

void PaymentPanel::UIUpdate(bool show) {
    SetActive(show);
    for (const auto& [index, product] : Game::Content().GetPayments()) {
        // Rows are keyed by product, so a repeated call refills an existing row instead of adding
        // another.
        Ref<PaymentItem>& row = paymentItems[product->ProductId];
        if (!row) {
            row = AddRow(PrefabPaymentItem, ScrollRect, index);
        }
        row->UIUpdate(*product, [this, id = product->ProductId, price = product->PriceInt] { OnPay(id, price); });
    }
}

void PaymentPanel::OnClose() {
    DestroyRows(paymentItems, ScrollRect);
}

void PaymentPanel::ListenToPlatform() {
    ZarnPlatform::defaultInstance().actionPaymentResult.AddListener(this, &PaymentPanel::OnPaymentResult);
}

void PaymentPanel::OnPay(const std::string& productID, uint32_t price) {
    ZarnPlatform::defaultInstance().Pay(productID, price, 1);
    payment_Uuid = Guid::NewGuid();
    // Analytics gets the amount in game money as well: 28 yuan count as 280.
    Analytics::ChargeRequest(payment_Uuid.ToString(), productID, price, "CNY", price * MoneyPerYuan,
                             ClientApi::Channel());
}

void PaymentPanel::OnPaymentResult(const std::string& result) {
    // An empty answer means success, the silent one shows nothing, and any other text is itself
    // the message for the player.
    if (result.empty()) {
        MainUI()->ShowConfirm(GameText::PaySuccess);
        Analytics::ChargeSuccess(payment_Uuid.ToString());
    } else if (result != SilentAnswer) {
        MainUI()->ShowConfirm(result);
    }
}
