/*
 * Leads the first expedition as a small state machine, driven by calls from outside as the list,
 * the team and the rewards change. The stage is stored in one preference (not begun, second step,
 * done), which most handlers test first, so a tutorial left half-way can be resumed. Two flags in
 * memory cover the gap between the press of departure and the team being out, because the talk and
 * the departure can end in either order. A step that cannot go on ends in Finish, which also lets
 * the list scroll again.
 */
#include "ui/features/expedition/ExpeditionTutorial.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/features/expedition/ExpeditionMapSelect.h"
#include "ui/toolkit/GetAwardsPanel.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/TeamPages.h"

TEMPLATE_BEHAVIOUR(ExpeditionTutorial, Behaviour, list, teams, fightButton, quickFightButton, endExpedButton);

namespace {

constexpr auto Flag = SelfPlayerPrefs::IsFirstExpedition;
constexpr uint16_t FirstExpedition = 1;

}  // namespace

void ExpeditionTutorial::OnListOpened() {
    if (SelfPlayerPrefs::IsNotBegun(Flag)) {
        Guide()->Talk(this, GameText::ExpetionTalkerContents1, Side::Right, [this] { PointAtFirst(); });
    } else if (SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        // Left mid-way: back to the team, or, once it has been collected, on to the end.
        IsFirstOut() ? PointAtFirst() : OnRewardsTaken();
    }
}

void ExpeditionTutorial::PointAtFirst() {
    // Locked before pointing, because PointAt may end the tutorial, and Finish then unlocks the
    // list. In the other order the list would stay locked.
    list->AllowScrolling(false);
    PointAt(list->ButtonOf(FirstExpedition));
}

bool ExpeditionTutorial::IsFirstOut() {
    return std::ranges::any_of(Require(Game::Data().expeditionData()).Items,
                               [](const EXPEDITION_DATA_ITEM& item) { return item.ExpedID == FirstExpedition; });
}

void ExpeditionTutorial::OnPanelOpened(bool teamOut) {
    if (SelfPlayerPrefs::IsNotBegun(Flag)) {
        Guide()->Talk(this, GameText::ExpetionTalkerContents3, Side::Left, [this] { ExplainTeams(); });
    } else if (SelfPlayerPrefs::IsAtSecondStep(Flag) && teamOut) {
        // Left before the team was hurried: the player is reminded how, and led on from there.
        Guide()->Talk(this, {GameText::ExpetionTalkerContents6.back()}, Side::Left, [this] { PointAtQuickMarch(); });
    }
}

void ExpeditionTutorial::ExplainTeams() {
    Guide()->Talk(this, GameText::ExpetionTalkerContents4, Side::Right, [this] {
        Guide()->Talk(this, GameText::ExpetionTalkerContents5, Side::Left, [this] { PointAt(fightButton); });
    });
    Guide()->ShowObj(teams->Page(teams->TeamIndex()), false);
}

void ExpeditionTutorial::OnDeparture() {
    // Later departures, and those made once the second step is stored, set no flag and start no
    // talk.
    if (!SelfPlayerPrefs::IsNotBegun(Flag)) {
        return;
    }
    // Set before the talk, so that PointAtQuickMarch knows it has to wait if the talk ends first.
    teamLeaving = true;
    Guide()->Talk(this, GameText::ExpetionTalkerContents6, Side::Left, [this] { PointAtQuickMarch(); });
}

// Reached when the departure talk ends and, if that was too early, again from TeamHasLeft. If the
// talk ends first, the call only sets pointWhenOut; if the team leaves first, teamLeaving is
// already false and the talk's end points straight away.
void ExpeditionTutorial::PointAtQuickMarch() {
    if (teamLeaving) {
        pointWhenOut = true;
        return;
    }
    // The second step is stored only when the button could be shown. On failure PointAt has
    // already stored Done through Finish, and writing here would bring the tutorial back.
    if (PointAt(quickFightButton)) {
        SelfPlayerPrefs::SetString(Flag, SelfPlayerPrefs::SecondStep);
    }
}

bool ExpeditionTutorial::TeamHasLeft() {
    // The flag is cleared before PointAtQuickMarch is called below; were it still set, that call
    // would only put itself off again.
    if (!std::exchange(teamLeaving, false)) {
        return false;
    }
    if (std::exchange(pointWhenOut, false)) {
        PointAtQuickMarch();
    }
    return true;
}

void ExpeditionTutorial::OnSetOut() {
    TeamHasLeft();
}

void ExpeditionTutorial::OnQuickMarchAsked(bool canPay) {
    if (!SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        return;
    }
    if (!canPay) {
        Finish();
        return;
    }
    Guide()->Talk(this, GameText::ExpetionTalkerContents7, Side::Left, [this] {
        // A team that arrives meanwhile takes the question away; its arrival is explained instead.
        if (const Ref<Button> confirm = MainUI()->panelConfirm->At<Button>("Confirm"); confirm->Shown()) {
            PointAt(confirm);
        }
    });
}

void ExpeditionTutorial::OnQuickMarchDeclined() {
    // Asked again; a team that arrives meanwhile is met as ever.
    if (SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        Guide()->DeleteObj();
        PointAtQuickMarch();
    }
}

// TeamHasLeft must come first in the condition, since it also clears the departure flags. When it
// answers true, PointAtQuickMarch follows now or at the end of the talk, and ends the tutorial if
// the button cannot be pressed.
void ExpeditionTutorial::OnArrival() {
    // Back at once, there is nothing to hurry.
    if (TeamHasLeft() || !SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        return;
    }
    Guide()->Talk(this, GameText::ExpetionTalkerContents8, Side::Left, [this] { PointAt(endExpedButton); });
}

void ExpeditionTutorial::OnRewards(const Ref<GetAwardsPanel>& rewards) {
    if (!SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        return;
    }
    if (!rewards) {
        Finish();
        return;
    }
    Guide()->Talk(this, GameText::ExpetionTalkerContents9, Side::Left, [this, rewards] {
        Guide()->Talk(this, GameText::ExpetionTalkerContents10, Side::Left,
                      [this, rewards] { PointAt(rewards->OKButton); });
    });
    Guide()->ShowObj(rewards->_scrollRect->object, false);
}

void ExpeditionTutorial::OnRewardsTaken() {
    if (!SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        return;
    }
    Guide()->Talk(this, GameText::ExpetionTalkerContents11, Side::Right, [this] {
        Guide()->Talk(this, GameText::ExpetionTalkerContents12, Side::Right, [this] { Finish(); });
        if (const Ref<Button> next = list->ButtonOf(2); next->interactable) {
            Guide()->ShowObj(next->object, false);
        }
    });
}

// A refused departure only clears teamLeaving here; the pending or resumed PointAtQuickMarch then
// decides whether to go on. Any other refusal at the second step ends the tutorial at once.
void ExpeditionTutorial::OnRefused() {
    // Whatever the tutorial waited for will not come.
    if (!TeamHasLeft() && SelfPlayerPrefs::IsAtSecondStep(Flag)) {
        Finish();
    }
}

// A false result means that Finish has run, so a caller must not store progress after it.
bool ExpeditionTutorial::PointAt(const Ref<Button>& button) {
    if (!button->Shown() || !button->interactable) {
        Finish();
        return false;
    }
    Guide()->ShowObj(button->object, true);
    return true;
}

void ExpeditionTutorial::Finish() {
    Guide()->End();
    list->AllowScrolling(true);
    SelfPlayerPrefs::SetString(Flag, SelfPlayerPrefs::Done);
}
