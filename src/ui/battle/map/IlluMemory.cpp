/*
 * Plays a stored dialogue with two sword pictures, a backdrop and, where a line has one, a voice.
 * UIUpdate prepares names, texts and a callback that draws the current line, and hands the pages
 * to the dialog once the fade calls back. UIEnd and BattleUIEnd both set the dialog's finish
 * callback, so a caller uses one of them; a later call replaces the earlier.
 */
#include "ui/battle/map/IlluMemory.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(IlluMemory, Behaviour, _canvasPanel, illuMain, fadeMask, dialog, swordImage, swordImage2,
                   PlayerAudioSource);

namespace {

constexpr std::string_view NoVoice = " ";

/// 0 is the full colour; anything else is a brightness in percent.
Color Tint(float alpha) {
    // An alpha of 40 gives 0.4 in each channel, while 0 gives 1; the picture stays opaque either
    // way.
    const float brightness = alpha == 0 ? 1 : alpha / 100;
    return {brightness, brightness, brightness, 1};
}

Side SpeakerOf(const DIALOGUE_ITEM_CONFIG& line) {
    // The speaker is derived from the shading: the left sword speaks when its card has the full
    // colour, alpha 0.
    return line.LeftCardAlpha == 0 ? Side::Left : Side::Right;
}

const CARD_CONFIG& Sword(uint32_t itemId) {
    return Game::Content().RequireCardConfig(itemId);
}

}  // namespace

void IlluMemory::UIStart() {
    ShowBook(false);
}

void IlluMemory::UIUpdate(Lines dialogItemCfgs) {
    // Nulls must go first, because names, contents and the kept lines share one index, the
    // dialog's ContentsIndex.
    std::erase(dialogItemCfgs, nullptr);
    Pages names;
    Pages contents;
    for (const DIALOGUE_ITEM_CONFIG* line : dialogItemCfgs) {
        names.push_back(Sword(SpeakerOf(*line) == Side::Left ? line->LeftCard : line->RightCard).Name);
        contents.push_back(line->MessageText);
    }
    if (!dialogItemCfgs.empty()) {
        // Picture and title come from the first line alone, so the lines are taken to belong to
        // one dialogue. This has to happen before the move below, which empties the vector.
        const uint16_t id = dialogItemCfgs.front()->DialogueId;
        const DIALOGUE_CONFIG* header = Game::Content().GetDialogueConfig(id);
        At<Image>("Picture")->sprite = Sprite::Find(fmt::format("Backdrop/story{}", id));
        At<Text>("Title/Text")->text = header ? header->DialogueName : "";
    }

    dialog->OnNextFun = [this, lines = std::move(dialogItemCfgs)] {
        ShowLine(*lines.at(static_cast<size_t>(dialog->ContentsIndex())));
    };
    fadeMask->Fade(WhileAlive([this, names, contents] {
        SetActive(true);
        dialog->Names = names;
        dialog->SetContents(contents);
    }));
}

void IlluMemory::ShowLine(const DIALOGUE_ITEM_CONFIG& line) {
    Spriter::LoadSwordImage(swordImage, Pose::Stand, Sword(line.LeftCard).CodeName, Tint(line.LeftCardAlpha), true);
    Spriter::LoadSwordImage(swordImage2, Pose::Stand, Sword(line.RightCard).CodeName, Tint(line.RightCardAlpha), true);
    dialog->PutNameOnLeft(SpeakerOf(line) == Side::Left);
    if (line.MessageVoice != NoVoice) {
        PlayerAudioSource->clip = AudioClip::Find("Music/ShengYou/" + line.MessageVoice);
        Sound::PlayVoice(PlayerAudioSource);
    }
}

void IlluMemory::UIEnd() {
    dialog->OnFinishFun = [this] {
        fadeMask->Fade(WhileAlive([this] {
            ShowBook(true);
            SetActive(false);
        }));
    };
}

void IlluMemory::BattleUIEnd() {
    dialog->OnFinishFun = [this] {
        _canvasPanel->At("Content/MapPoints")->SetActive(true);
        SetActive(false);
    };
}

void IlluMemory::ShowBook(bool shown) {
    MainUI()->ShowTopBar(shown, shown);
    illuMain->SetActive(shown);
}
