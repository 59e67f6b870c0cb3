#pragma once

#include "ui/toolkit/GameText.h"
#include "ui/toolkit/ZarnBehaviour.h"

class LeaderPortrait;
class MainPage;

/// The tutorial steps that take place on the main page.
class MainPageTutorial : public ZarnBehaviour {
public:
    /// Takes the first tutorial up at its stage; a stage that has no step here ends it.
    void Resume();
    void GemCombineGuide();
    /// How to heal a wounded leader by stroking (MoDao).
    static void MoDaoGuide();

private:
    friend Engine::TemplateAccess<MainPageTutorial>;

    void MainGuide();
    void MeetSwords();
    void MeetLeader();
    /// The first sortie (ChuZhen).
    void ChuZhenGuide();
    void ForgeGuide();
    /// Left while the first sword was forging: back to the forge to collect it, or, once it is collected, on to the
    /// team.
    void ResumeForging();
    void TeamGuide();
    Ref<Object> TeamButton() const;

    Ref<MainPage> page;
    Ref<LeaderPortrait> leader;
};
