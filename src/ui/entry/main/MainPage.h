#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class LeaderPortrait;

/// The main page's controls: the two button groups, their red dots, and the lantern that clears them all away.
class MainPage : public ZarnBehaviour {
public:
    void UpdateAllReminder();
    /// These fold or unfold the group at the left bottom and the one at the right top.
    void ShowLBButton();
    void ShowRTButton();
    void OpenGroups(bool open);
    /// The lantern (DengLong).
    void DengLongClick();

private:
    friend Engine::TemplateAccess<MainPage>;

    void OnCreated() override { OpenControls(true); }
    Sequence HideControls();
    Sequence ShowControls();
    void OpenControls(bool open);
    void EnableButtons(bool enable);

    Ref<Animator> animatorLBButton;
    Ref<Animator> animatorRTButton;
    Ref<Object> topBar;
    Ref<LeaderPortrait> leader;
    /// The buttons outside the two groups that the lantern puts away.
    std::vector<Ref<Button>> looseButtons;
    /// Whether the controls are shown.
    bool _isSwitchMainUI = true;
    SequenceId switching{};
};
