#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// The bar over every page of the main scene: the player, the resources, the page's title and the settings button.
class TopBar : public ZarnBehaviour {
public:
    void UpdateTopBar();
    /// The title has two characters. Beside a back button it takes the place of the player's name.
    void UpdateTitleName(const std::string& title, bool isMainPage);
    void EnableSettings(bool enable);
    /// Starts the glow that passes over the settings button every few seconds.
    void PlayDengLongAnimaton();

private:
    friend Engine::TemplateAccess<TopBar>;

    void OnCreated() override;
    void OnShown() override { PlayDengLongAnimaton(); }
    Sequence Glow();

    Ref<Button> SettingButton;
    Ref<Text> leftTitleText;
    Ref<Text> rightTitleText;
    SequenceId glowing{};
};
