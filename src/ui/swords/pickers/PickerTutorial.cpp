/*
 * Moves the tutorials along when the player taps a row or presses OK in the picker. The conditions
 * combine saved progress with the presence of the screen or button that the next step points at. A
 * row tap leads the arrow to the OK button; OK leads it on to the control behind the picker, or
 * ends the tutorial.
 */
#include "ui/swords/pickers/PickerTutorial.h"

#include "ui/swords/gems/GemCombineView.h"
#include "ui/swords/team/TeamView.h"
#include "ui/toolkit/Screen.h"

namespace PickerTutorial {
namespace {

using namespace SelfPlayerPrefs;

bool InTeaParty() {
    return IsNotBegun(IsFirstTeaParty) && teaPartyUnlockBtn;
}

bool InRefinery() {
    return IsNotBegun(IsFirstRefinery) && refineryAutoSelBtn;
}

bool InGemCombining() {
    return IsNotBegun(IsFirstGem) && GemCombineView::Instance();
}

bool InGemInlaying() {
    // Uses the same key as InGemCombining, at a later stage of it.
    return IsAtSecondStep(IsFirstGem) && TeamView::Instance();
}

void TeamStepOnOk() {
    // The else branch keeps one press of OK from running both team steps, even if the first one
    // changes the state.
    if (GuideStates::IsAt(GuideStates::Team1) && TeamView::Instance()) {
        Guide()->TalkThenPoint(GameText::TeamTalkerContents7, Side::Left,
                               TeamView::Instance()->teamSlots.at(1)->object);
    } else if (GuideStates::IsAt(GuideStates::Team2)) {
        Guide()->Talk(Guide().Pointer(), GameText::TeamTalkerContents8, Side::Left, [] {
            Guide()->End();
            GuideStates::Finish();
        });
    }
}

void TeaPartyStepOnOk() {
    // The button is looked at when this callback runs, so it has to be tested again although
    // InTeaParty found it earlier.
    Guide()->Talk(Guide().Pointer(), GameText::TeaPartyTalkerContents4, Side::Left, [] {
        // A sword whose outfit is bought already shows no such button.
        if (teaPartyUnlockBtn && teaPartyUnlockBtn->ActiveInScene()) {
            Guide()->ShowObj(teaPartyUnlockBtn, true);
        } else {
            Guide()->End();
        }
        // Saved in both branches, so progress moves on even when there was no button to point at.
        SetString(IsFirstTeaParty, SecondStep);
    });
}

}  // namespace

void OnRowClick(const Ref<Object>& okButton) {
    const auto step = [&](bool isDue, const Pages& pages) {
        if (isDue) {
            Guide()->TalkThenPoint(pages, Side::Left, okButton);
        }
    };
    // The checks do not exclude one another: if two tutorials are due, both calls are made, in
    // this order.
    step(IsNotBegun(IsFirstLogin), GameText::TeamTalkerContents6);
    step(InTeaParty(), GameText::TeaPartyTalkerContents3);
    step(InRefinery(), GameText::RefineryTalkerContents3);
    step(InGemCombining(), GameText::GemCombineTalkerContents3);
    step(InGemInlaying(), GameText::GemCombineTalkerContents10);
}

void OnOk() {
    TeamStepOnOk();
    if (InTeaParty()) {
        TeaPartyStepOnOk();
    }
    if (InRefinery()) {
        Guide()->TalkThenPoint(GameText::RefineryTalkerContents4, Side::Left, refineryAutoSelBtn);
    }
    if (InGemCombining()) {
        Guide()->TalkThenPoint(GameText::GemCombineTalkerContents4, Side::Left,
                               GemCombineView::Instance()->CombineBtn->object);
    }
    if (InGemInlaying()) {
        Guide()->TalkThenFinish(GameText::GemCombineTalkerContents11, Side::Left, IsFirstGem);
    }
}

}  // namespace PickerTutorial
