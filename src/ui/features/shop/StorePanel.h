#pragma once

#include <map>

#include "rules/records/FeatureConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// One offer of the store.
class GoodsItem : public ZarnBehaviour {
public:
    void UIUpdate(const STORE_CONFIG& storeCfg, Callback onClickFun);
    /// The price is red while the player cannot afford it.
    void PriceShow();

private:
    friend Engine::TemplateAccess<GoodsItem>;

    /// "Buy".
    void Mai();

    Ref<Text> Des;
    Ref<Text> Price;
    Ref<Image> ItemImage;
    Callback OnClickFun;
    STORE_CONFIG StoreCfg;
};

/// The payment dialog's page of goods that are bought with 符.
class StorePanel : public ZarnBehaviour {
public:
    void UIUpdate(bool show);
    void OnClose();

private:
    friend Engine::TemplateAccess<StorePanel>;

    void OnFirstFrame() override;
    void ShowPrices();
    static void OnShopping(uint16_t index, const std::string& goodsId, uint32_t price, uint32_t amount);

    Ref<ScrollView> ScrollRect;
    Ref<::GoodsItem> GoodsItem;
    std::map<uint16_t, Ref<::GoodsItem>> GoodsItems;
};
