#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ConfirmBox.h"

class CardFace;

/// One position of a team: its sword with level and action points (Execu), or the empty place.
class TeamSlot : public ZarnBehaviour {
public:
    /// Null for an empty position. The controls of a team that is away do not work.
    void UIUpdate(const std::shared_ptr<CARD_DATA>& card, bool isAway);
    /// Greets a sword that has just been put here.
    void Welcome();

    /// Empty for an empty position.
    Guid CardUuid;
    Ref<Button> DetailBtn;

private:
    friend Engine::TemplateAccess<TeamSlot>;

    void ShowEmpty();
    void OnExecuUpdate();
    void OnFillUpExecu();

    Ref<Object> EmptyPic;
    Ref<CardFace> SwordPic;
    Ref<Button> ClickArea;
    Ref<Button> AddBtn;
    Ref<Text> CardLevel;
    Ref<Text> Execu;
    Ref<Slider> ExpSlider;
    Ref<Slider> ExecuSlider;
    Ref<Particles> welcomeEffect;
    Ref<Particles> refillEffect;
    /// The question about refilling this sword's action points, once asked.
    QuestionTicket refillQuestion = NoQuestion;
};
