/*
 * Runs the main page's tutorial as chains of callbacks, where a talk or a fade gets the next step
 * as the function to call when it is done. Resume chooses the entry point from the current stage;
 * the opening chain runs from MainGuide through MeetSwords and MeetLeader to ChuZhenGuide. The
 * later stages are single steps that talk and then point at a button of the page.
 */
#include "ui/entry/main/MainPageTutorial.h"

#include "ui/entry/main/LeaderPortrait.h"
#include "ui/entry/main/MainPage.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MainPageTutorial, ZarnBehaviour, page, leader);

void MainPageTutorial::Resume() {
    if (GuideStates::IsAt(GuideStates::Main)) {
        MainGuide();
    } else if (GuideStates::IsAt(GuideStates::Fight)) {
        ChuZhenGuide();
    } else if (GuideStates::IsAt(GuideStates::Forge)) {
        ForgeGuide();
    } else if (GuideStates::IsAt(GuideStates::Forge1)) {
        ResumeForging();
    } else if (GuideStates::IsAt(GuideStates::Team)) {
        TeamGuide();
    } else {
        GuideStates::Finish();
    }
}

void MainPageTutorial::MainGuide() {
    leader->Hide();
    Guide()->Talk(this, GameText::MainTalkerContents1, Side::Left,
                  [this] { Guide()->fadeMask->Fade([this] { MeetSwords(); }); });
}

void MainPageTutorial::MeetSwords() {
    Guide()->TalkBetweenSwords(this, GameText::MainTalkerCardIds1, GameText::MainTalkerContents2,
                               [this] { Guide()->fadeMask->Fade([this] { MeetLeader(); }); });
}

void MainPageTutorial::MeetLeader() {
    const CARD_CONFIG& sword = leader->Introduce();
    Guide()->Talk(
        this, {sword.Dialogue}, Side::None, [this] { ChuZhenGuide(); }, sword.Name);
    Guide()->HideBackground();
    // The stage moves on here and not in the talk's callback, so from now on Resume enters at
    // ChuZhenGuide and does not repeat the introductions.
    GuideStates::Set(GuideStates::Fight);
}

void MainPageTutorial::ChuZhenGuide() {
    Log::Debug("fight");
    Guide()->TalkThenPoint(GameText::FightTalkerContents1, Side::Left, page->At("FightButton"));
}

void MainPageTutorial::ForgeGuide() {
    Log::Debug("forge");
    Guide()->TalkThenPoint(GameText::ForgeTalkerContents1, Side::Left, page->At("Forge"));
}

void MainPageTutorial::ResumeForging() {
    // An empty first slot (ItemId 0) counts as a collected sword. The stage is set before the team
    // step starts, so the next Resume goes straight to it.
    if (Game::Data().GetForgeSlot(0).ItemId == 0) {
        GuideStates::Set(GuideStates::Team);
        TeamGuide();
    } else {
        // Repeats just the last line of the forge talk as a reminder; back() needs that list to
        // hold at least one line.
        Guide()->TalkThenPoint({GameText::ForgeTalkerContents1.back()}, Side::Left, page->At("Forge"));
    }
}

void MainPageTutorial::TeamGuide() {
    Log::Debug("team");
    Guide()->TalkThenPoint(GameText::TeamTalkerContents1, Side::Left, TeamButton());
}

void MainPageTutorial::GemCombineGuide() {
    Log::Debug("Gem");
    Guide()->TalkThenPoint(GameText::GemCombineTalkerContents6, Side::Right, TeamButton());
}

void MainPageTutorial::MoDaoGuide() {
    Guide()->TalkThenFinish(GameText::MoCardTalkerContents1, Side::Right, SelfPlayerPrefs::IsFirstMoDao);
}

Ref<Object> MainPageTutorial::TeamButton() const {
    page->OpenGroups(true);
    return page->At("LB_Buttons/Team");
}
