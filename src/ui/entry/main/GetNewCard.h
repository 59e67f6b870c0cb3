#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/Dialog.h"

class Stars;

/// The full-screen reveal of a sword that the player has just obtained: the template "GetNewCardPanle".
class GetNewCard : public ZarnBehaviour, public ClickHandler {
public:
    /// Once the reveal has played, a tap runs `clickFun`, which should call `Close`. With `isHaveTopBar`, the main
    /// screen's top bar is hidden meanwhile.
    void Show(uint32_t itemId, Callback clickFun, bool isHaveTopBar);
    /// In the first tutorial, this also runs the forge's last step.
    void Close(bool isHaveTopBar);

    void OnPointerClick(const PointerEvent&) override;

private:
    friend Engine::TemplateAccess<GetNewCard>;

    void Prepare(const CARD_CONFIG& sword);
    void ShowSword(bool shown);
    Sequence Reveal(const CARD_CONFIG* sword);
    void ScalePortrait(float scale, float seconds);

    Ref<Particles> newSwordParticle;
    Ref<Object> _cardNamePanel;
    /// Covers the portrait's place during the burst.
    Ref<Object> _mask;
    Ref<Stars> stars;
    /// Has one child for each of the three grades of rarity.
    Ref<Object> bg;
    Ref<Dialog> dialog;
    Ref<Object> cardImage;
    Ref<Text> nameText;
    Ref<AudioSource> NewSwordAudio;
    Ref<AudioSource> GetSwordAudio;

    bool enableClickFun = false;
    Callback clickFunction;
};
