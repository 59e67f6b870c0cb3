#pragma once

#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/Dialog.h"
#include "ui/toolkit/FadeMask.h"

/// Plays one story dialogue between two swords: on entering a level, and again from the illustrated book. The caller
/// follows `UIUpdate` with the ending of its own use.
class IlluMemory : public Behaviour {
public:
    using Lines = std::vector<const DIALOGUE_ITEM_CONFIG*>;

    /// For the book, before `UIUpdate`: puts the book and the top bar away.
    void UIStart();
    /// Fades the viewer in. Lines that are null are left out.
    void UIUpdate(Lines dialogItemCfgs);
    /// After the last line, fades back to the book.
    void UIEnd();
    /// After the last line, shows the level map.
    void BattleUIEnd();

private:
    friend Engine::TemplateAccess<IlluMemory>;

    void ShowLine(const DIALOGUE_ITEM_CONFIG& line);
    void ShowBook(bool shown);

    /// The battle scene's root, or the book's screen: only one of the two is set.
    Ref<Object> _canvasPanel;
    Ref<Object> illuMain;
    Ref<FadeMask> fadeMask;
    Ref<Dialog> dialog;
    /// The holders of the left and the right sword.
    Ref<Object> swordImage;
    Ref<Object> swordImage2;
    Ref<AudioSource> PlayerAudioSource;
};
