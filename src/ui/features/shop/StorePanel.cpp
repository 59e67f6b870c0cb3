/*
 * Lists goods priced in 符 and sends a purchase once the player has agreed to it. Each row keeps a
 * copy of its offer, so an avatar update can recolour the prices against the new purse without
 * rebuilding the rows. A click passes through the row's callback to OnShopping, which checks the
 * purse, asks, and only then calls the server.
 */
#include "ui/features/shop/StorePanel.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Rows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(GoodsItem, ZarnBehaviour, Des, Price, ItemImage, Mai);
TEMPLATE_BEHAVIOUR(StorePanel, ZarnBehaviour, ScrollRect, GoodsItem);

namespace {

/// A red that is light enough to read on lacquer.
constexpr Color TooDear{1, 0.33f, 0.28f, 1};

}  // namespace

void GoodsItem::UIUpdate(const STORE_CONFIG& storeCfg, Callback onClickFun) {
    StoreCfg = storeCfg;
    Des->text = storeCfg.Des;
    Price->text = fmt::format("{0}符", storeCfg.Price);
    // Reads StoreCfg, so the copy above must come first.
    PriceShow();
    ItemImage->sprite = Spriter::GetSprite(storeCfg.Icon);
    OnClickFun = std::move(onClickFun);
}

void GoodsItem::PriceShow() {
    // Having exactly the price is enough: with 60 in the purse, a price of 60 stays white.
    Price->color = Game::Player()->Money < StoreCfg.Price ? TooDear : Colors::White;
}

void GoodsItem::Mai() {
    if (OnClickFun) {
        OnClickFun();
    }
}

void StorePanel::OnFirstFrame() {
    Game::OnUpdate<AVATAR_DATA>(this, &StorePanel::ShowPrices);
}

void StorePanel::UIUpdate(bool show) {
    SetActive(show);
    for (const auto& [index, goods] : Game::Content().GetAllGoods()) {
        auto& row = GoodsItems[index];
        if (!row) {
            row = AddRow(GoodsItem, ScrollRect, index);
        }
        row->UIUpdate(*goods, [offer = *goods] { OnShopping(offer.Index, offer.GoodsId, offer.Price, offer.Amount); });
    }
}

void StorePanel::ShowPrices() {
    for (const auto& [index, row] : GoodsItems) {
        row->PriceShow();
    }
}

void StorePanel::OnShopping(uint16_t index, const std::string& goodsId, uint32_t price, uint32_t amount) {
    if (!MainUI()) {
        return;
    }
    if (Game::Player()->Money < price) {
        MainUI()->ShowConfirm(fmt::format("购买该商品需花费{0}符,您的符不足。", price));
        return;
    }
    // The answer may come after this method has returned, so the lambda copies its values, the
    // string behind goodsId included.
    MainUI()->Ask(fmt::format("是否花费{0}符购买该商品？", price), [=] {
        Game::Server().StoreShopping(index, goodsId, price, amount);
        MainUI()->BeginWaitSendMessage();
    });
}

void StorePanel::OnClose() {
    SetActive(false);
    DestroyRows(GoodsItems, ScrollRect);
}
