#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class ItemCell;
class ShayiItem;
class Stars;

/// A picker's row for one of the player's records.
class PackageItem : public ZarnBehaviour {
public:
    /// A nested record is one that the sword carries already.
    void UIUpdate(Guid uuid, bool isSelected, bool isNested);

    Guid Uuid;

private:
    friend Engine::TemplateAccess<PackageItem>;

    /// Shows the record of `Uuid`.
    virtual void ShowRecord() {}

    Ref<Object> selected;
    /// Optional.
    Ref<Object> nested;
};

/// A skill (Shayi) in the skill picker.
class ShayiPropItem : public PackageItem {
public:
    void OnClick();

private:
    friend Engine::TemplateAccess<ShayiPropItem>;

    void ShowRecord() override;

    Ref<ShayiItem> skill;
    Ref<Text> Presentation;
    Ref<Text> CountText;
    Ref<Text> priceText;
};

/// A row of an `InfiniteLayoutGroup`.
class InfiniteLayoutItem : public PackageItem {
public:
    /// Has the row filled for the entry at that position of the list.
    virtual void UpdateItem(int pos);
    void OnClick() const;

    Callback clickFun;
};

/// A gem (Linlang) stack in the picker.
class InfiniteGemPropItem : public InfiniteLayoutItem {
public:
    std::shared_ptr<GEM_DATA> GemData;
    const GEM_CONFIG* GemConfig = nullptr;

private:
    friend Engine::TemplateAccess<InfiniteGemPropItem>;

    void ShowRecord() override;

    Ref<ItemCell> linlangImage;
    Ref<Text> nameText;
    Ref<Text> presentationText;
    Ref<Text> GemLevelText;
    Ref<Text> EquipLevelText;
    Ref<Text> countText;
};

/// A sword in the picker. One that is away on an expedition cannot be picked.
class InfiniteSwordPropItem : public InfiniteLayoutItem {
private:
    friend Engine::TemplateAccess<InfiniteSwordPropItem>;

    void ShowRecord() override;
    void ShowTeam(const CARD_DATA& card);
    void ShowAttributes(const CARD_DATA& card);
    void ShowBars(const CARD_DATA& card);

    Ref<ItemCell> portraitImg;
    Ref<Stars> stars;
    Ref<Text> nameLabel;
    Ref<Text> levelLabel;
    /// The team's badge, and the text on it.
    Ref<Object> teamTabel;
    Ref<Text> teamLabel;
    /// Shown and hidden with its parent.
    Ref<Text> StateText;
    Ref<Text> hpLabel;
    Ref<Text> attackLabel;
    Ref<Text> defenceLabel;
    Ref<Text> speedLabel;
    /// The chance and the damage of a critical hit.
    Ref<Text> COCHLabel;
    Ref<Text> CDMLabel;
    /// Action points.
    Ref<Text> ExecuText;
    Ref<Slider> ExecuSlider;
    Ref<Slider> ExpSlider;
    /// The mark of a bought casual outfit.
    Ref<Object> Clothing;
};
