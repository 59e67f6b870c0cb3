/*
 * Runs the battle scene from its start: it begins the music, connects the network and purchase
 * listeners, then opens either a pending story dialogue or the level map. After that it handles
 * server messages on every frame. Other screens reach it through the current instance to swap
 * panels, show overlays or change the music.
 */
#include "ui/battle/BattleUIManager.h"

#include <algorithm>

#include "ui/battle/LevelRun.h"
#include "ui/battle/map/IlluMemory.h"
#include "ui/battle/map/LevelStartAndBoss.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(BattleUIManager, ZarnBehaviour, BattleAudio, panelContent, interlude, imageFadeMask, panelConfirm,
                   panelFound, illuMemory, LevelStartAndBossObj, NewbieGuidePanelObj, OnClickFoundNext);

namespace {

bool Qualifies(const DIALOGUE_CONFIG& dialogue, const LevelRun& run) {
    using Place = std::vector<uint32_t>;
    // A dialogue is tied to one exact level or, with three zeros, to none. For level 2, 3, 1 both
    // {2, 3, 1} and {0, 0, 0} pass, but {2, 0, 0} does not.
    if (dialogue.MapPoint != Place{run.map, run.part, run.level} && dialogue.MapPoint != Place{0, 0, 0}) {
        return false;
    }
    const auto swords = run.Swords();
    // An empty card list passes, so such a dialogue depends on the place alone.
    return std::ranges::all_of(dialogue.Cards, [&swords](uint32_t itemId) {
        return std::ranges::any_of(swords, [itemId](const auto& sword) { return sword->ItemId == itemId; });
    });
}

/// The first dialogue for this place and team, unless it has been seen or has no lines.
std::optional<uint16_t> PendingDialogue(const LevelRun& run) {
    const std::vector<uint16_t>& seen = Require(Game::Data().dialogueData()).Dialogues;
    for (const auto& [id, dialogue] : Game::Content().GetAllDialogCfg()) {
        // The first match settles the answer: once it has been seen, later dialogues that would
        // also qualify are not tried.
        if (Qualifies(*dialogue, run)) {
            const bool pending = std::ranges::count(seen, id) == 0 && Game::Content().GetDialogueContent(id);
            return pending ? std::optional(id) : std::nullopt;
        }
    }
    return {};
}

}  // namespace

void BattleUIManager::OnCreated() {
    if (currentInstance) {
        throw Zarn::Error("MainScreen already existed");
    }
    currentInstance = this;
    // Kept because `PlayMusic` overwrites the source's clip, and `ResumeSceneMusic` needs the
    // original.
    sceneMusic = BattleAudio->clip;
}

void BattleUIManager::OnFirstFrame() {
    Sound::PlayMusic(BattleAudio);
    Game::Client().NetworkError.AddListener(this, &NetErrorBox::OnNetworkError, true);
    NetErrorBox::ListenForSaveErrors(this);
    Game::Events()._PelvoOnPurchase.AddListener(this, &Analytics::Purchase);

    const LevelRun run = LevelRun::Read();
    interlude->sprite = run.Backdrop();
    if (const std::optional<uint16_t> dialogueId = PendingDialogue(run)) {
        PlayStory(*dialogueId);
    } else {
        // The map points appear only through this callback, so the story branch leaves them as
        // they are.
        imageFadeMask->Fade([this] { At("Content/MapPoints")->SetActive(true); });
    }
}

void BattleUIManager::OnFrame() {
    Game::Connection().ProcessMessage();
    NetErrorBox::TellOfUnsavedPreferences();
}

void BattleUIManager::PlayStory(uint16_t dialogueId) {
    // The content is dereferenced without a test because `PendingDialogue` returns only ids that
    // have content.
    illuMemory->UIUpdate(*Game::Content().GetDialogueContent(dialogueId));
    illuMemory->BattleUIEnd();
    Game::Server().DialogueComplete(dialogueId);
}

void BattleUIManager::SwitchPrefabTo(const std::string& name) {
    panelContent->SetActive(false);
    interlude->SetActive(true);
    CloseScreens();
    Start(PrefabResource::IELoadResource(name, panelContent));
    // The interlude covers the panel while the old screens go and the new one loads; this callback
    // swaps them back.
    imageFadeMask->Fade([this] {
        interlude->SetActive(false);
        panelContent->SetActive(true);
    });
}

void BattleUIManager::CloseScreens() {
    for (int i = 1; i < panelContent->ChildCount(); ++i) {
        panelContent->Child(i)->Destroy();
    }
}

void BattleUIManager::ShowConfirm(const std::string& text, ConfirmAction action) {
    panelConfirm->Show(text, std::move(action));
}

void BattleUIManager::ShowFound(const CARD_CONFIG& cardConfig, const std::string& text, Callback action) {
    actionFound = std::move(action);
    panelFound->At<Text>("Views/Content")->text = text;
    panelFound->At<Text>("Views/NameText")->text = cardConfig.Name;
    Spriter::LoadSwordImage(panelFound->At("Sword"), Pose::Stand, cardConfig.CodeName);
    panelFound->SetActive(true);
}

void BattleUIManager::OnClickFoundNext() {
    panelFound->SetActive(false);
    // The stored action is cleared and the panel hidden before the action runs, so an action may
    // call `ShowFound` again for a further line without having it wiped.
    if (const Callback action = std::exchange(actionFound, {})) {
        action();
    }
}

void BattleUIManager::PlayMusic(const AudioClip& clip) {
    BattleAudio->clip = clip;
    Sound::PlayMusic(BattleAudio);
}
