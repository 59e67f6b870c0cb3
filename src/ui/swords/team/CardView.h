#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class AttributeTable;
class GemItem;
class ShayiItem;
class Stars;

/// The team screen's second panel: one sword in detail, with its gems, its skill (Shayi) and its lock.
class CardView : public ZarnBehaviour {
public:
    void Show(Guid sword);

private:
    friend Engine::TemplateAccess<CardView>;

    const CARD_DATA& cardInfo() const;
    void UIUpdate();
    void ShowIntimacy(const CARD_DATA& card, const CARD_CONFIG& config);
    void Lock();
    void Return();

    /// Opens the picker for a usable slot, and otherwise offers to open the slot.
    void ChangeGem(int slot);
    void PickGem(uint16_t slot);
    void OfferSlot(uint16_t slot);
    /// The gem picker's OK.
    void Confirm(uint16_t slot);
    /// Rolls the gem's bonus again.
    void ResetAttr(int slot);
    void ContinueGemTutorial();

    void ChangeShayi();
    void ConfirmShayi();

    Ref<Object> cardImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Stars> stars;
    Ref<Image> lockedImage;
    Ref<Image> unlockImage;
    Ref<Text> lockText;
    Ref<Slider> Exp;
    Ref<Slider> Intimacy;
    /// The marks of the four stages of intimacy.
    std::vector<Ref<Object>> intimates;
    Ref<AttributeTable> attributes;
    std::vector<Ref<GemItem>> gems;
    Ref<ShayiItem> shayi;
    Ref<Particles> shayiEffect;
    Guid _cardUuid;
    /// The lock that the server was asked for, until the card's update brings it.
    std::optional<bool> lockAsked;
};
