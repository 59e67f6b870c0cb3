/*
 * Fills the cards of the illustrated book, which IlluMain reuses for other ids, so each update
 * must set both the locked and the unlocked look. The base card keeps the click callback, and the
 * derived cards add their pictures and locks.
 */
#include "ui/swords/book/IlluCards.h"

#include "ui/toolkit/AsyncLoaderManager.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(IlluCard, Behaviour, OnClick);
TEMPLATE_BEHAVIOUR(IlluSwordCard, IlluCard, swordImage, stars, nameText, BlackSword);
TEMPLATE_BEHAVIOUR(StoryCard, IlluCard, maskImage, storyImage, nameText);

namespace {

constexpr auto illusPath = "Illustration/";

}  // namespace

bool HasObtained(uint32_t itemId) {
    const auto entry = Game::Data().GetIlluCardData(itemId);
    // A sword now owned counts even if its book entry is missing or not marked.
    return (entry && entry->IsGot) || Game::Data().GetCardData(itemId);
}

void IlluCard::UIUpdate(uint32_t /*itemId*/, Callback clickFun) {
    OnClickFun = std::move(clickFun);
}

void IlluCard::OnClick() const {
    if (enableClick && OnClickFun) {
        OnClickFun();
    }
}

void IlluSwordCard::UIUpdate(uint32_t itemId, Callback clickFun) {
    IlluCard::UIUpdate(itemId, std::move(clickFun));
    const CARD_CONFIG& sword = Game::Content().RequireCardConfig(itemId);
    nameText->text = sword.Name;
    // The picture is left to the loader's queue, and WhileAlive drops the work if the card is gone
    // by then.
    AsyncLoaderManager::defaultInstance()->Add({}, WhileAlive([this, &sword] { ShowPicture(sword); }));
}

void IlluSwordCard::ShowPicture(const CARD_CONFIG& CardCfg) {
    enableClick = HasObtained(CardCfg.ItemId);
    Get<Button>()->feedback = enableClick;
    // The sprite is cleared for a locked sword, or a reused card would keep the previous one's
    // picture behind the silhouette.
    swordImage->sprite = enableClick ? Sprite::Find(illusPath + std::to_string(CardCfg.ItemId)) : Sprite();
    stars->Show(CardCfg.ItemRarity);
    At<Image>("Frame")->sprite = Sprite::Load(fmt::format("Kit/card_frame_{}", StarsOf(CardCfg.ItemRarity)));
    BlackSword->SetActive(!enableClick);
    if (!enableClick) {
        Spriter::LoadSwordImage(BlackSword->At("Holder"), Pose::Stand, CardCfg.CodeName, Colors::Black);
    }
}

void StoryCard::UIUpdate(uint32_t dialogueId, Callback clickFun) {
    IlluCard::UIUpdate(dialogueId, std::move(clickFun));
    nameText->text = Game::Content().GetDialogueConfig(static_cast<uint16_t>(dialogueId))->DialogueName;
    Spriter::LoadStoryImage(std::to_string(dialogueId), {storyImage});
    const bool seen = std::ranges::count(Require(Game::Data().dialogueData()).Dialogues, dialogueId) > 0;
    // Memories are locked through the button itself, so enableClick keeps its default of true
    // here.
    Get<Button>()->interactable = seen;
    maskImage->SetActive(!seen);
}
