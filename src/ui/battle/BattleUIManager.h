#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/ConfirmBox.h"
#include "ui/toolkit/FadeMask.h"
#include "ui/toolkit/NewbieGuide.h"

class IlluMemory;
class LevelStartAndBoss;

/// The root of the "Battle" scene, in which one story level is walked and fought. It holds the level map, puts the
/// other screens beside it in turn, and owns the overlays that they share.
class BattleUIManager : public ZarnBehaviour {
public:
    /// None while another scene is loaded.
    static Ref<BattleUIManager> Current() { return currentInstance; }

    /// Replaces whatever stands beside the level map by that screen of "Prefab/UI/".
    void SwitchPrefabTo(const std::string& name);
    /// Destroys whatever stands beside the level map.
    void CloseScreens();
    /// Without an action, only OK is offered.
    void ShowConfirm(const std::string& text, ConfirmAction action = {});
    /// The sword says a line; `action` runs when the player goes on.
    void ShowFound(const CARD_CONFIG& cardConfig, const std::string& text, Callback action);
    /// Changes the scene's music; none stops it.
    void PlayMusic(const AudioClip& clip);
    void ResumeSceneMusic() { PlayMusic(sceneMusic); }

    /// The sign picked last, which the next fight adds to every sword; null before the first.
    const DIVINATION_CONFIG* DivinationConfig = nullptr;
    Ref<LevelStartAndBoss> LevelStartAndBossObj;
    Ref<NewbieGuide> NewbieGuidePanelObj;
    Ref<FadeMask> imageFadeMask;

private:
    friend Engine::TemplateAccess<BattleUIManager>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void PlayStory(uint16_t dialogueId);
    void OnClickFoundNext();

    static inline Ref<BattleUIManager> currentInstance;

    Ref<AudioSource> BattleAudio;
    AudioClip sceneMusic;
    /// Its first child is the level map.
    Ref<Object> panelContent;
    /// Stands in for the content during a switch.
    Ref<Image> interlude;
    Ref<ConfirmBox> panelConfirm;
    Ref<Object> panelFound;
    Callback actionFound;
    Ref<IlluMemory> illuMemory;
};
