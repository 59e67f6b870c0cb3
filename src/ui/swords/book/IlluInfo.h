#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class AttributeTable;
struct CARD_CONFIG;
struct ILLUCARD_DATA;
class Stars;
class SwordSel;

/// One sword's page of the illustrated book.
class IlluInfo : public Behaviour {
public:
    /// `illuCardData` may be null.
    void UIUpdate(std::shared_ptr<ILLUCARD_DATA> illuCardData, const CARD_CONFIG& cardCfg);

private:
    friend Engine::TemplateAccess<IlluInfo>;

    void OnCreated() override;
    void OnVoice();
    /// Moves the panels and the top bar out of the way of the full view, or back.
    void FollowFullView();
    void BringPanelsHome(float seconds);

    /// The panels ("tables") of the attributes and of the description, and their places in the page.
    Ref<Object> PropTabel;
    Ref<Object> ContentTabel;
    Vec2 prevPropPos;
    Vec2 prevContentPos;

    Ref<::Stars> Stars;
    Ref<Text> SwordName;
    Ref<Text> Presentation;
    Ref<AttributeTable> attributes;
    Ref<SwordSel> swordSel;
    const CARD_CONFIG* _cardCfg = nullptr;
};
