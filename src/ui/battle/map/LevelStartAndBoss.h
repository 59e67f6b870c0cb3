#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/Dialog.h"
#include "ui/toolkit/FadeMask.h"

/// The talks over a level's map. The first speaker stands on the right; `then` runs when the overlay has gone again.
class LevelStartAndBoss : public Behaviour {
public:
    /// Whether the node is held by one of the five bosses that have something to say.
    static bool HasBossTalk(const MAP_NODE_CONFIG& node);

    /// The captain and the smith, on first entering an age.
    void TalkOfNewAge(const CARD_CONFIG& captain, uint16_t age, Callback then);
    /// The boss, and then the captain, if that sword has an answer.
    void TalkWithBoss(const CARD_CONFIG& captain, const MAP_NODE_CONFIG& node, Callback then);

private:
    friend Engine::TemplateAccess<LevelStartAndBoss>;

    void UIUpdate(Pages names, Pages contents, Callback then);
    void ShowSpeakers();

    Ref<Dialog> dialog;
    Ref<FadeMask> fadeMask;
    /// The smith, who takes the place of the left sword.
    Ref<Object> Harnek;
    Ref<Object> LeftSwordImage;
    Ref<Object> RightSwordImage;

    bool _isShowHarnek = false;
    std::string LeftCodeName;
    std::string RightCodeName;
};
