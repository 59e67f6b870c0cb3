/*
 * Builds the book's two lists, swords and memories, and opens the page or the replay behind a
 * tapped card. Both lists go through CorouSpawn, which tops up the pool of cards and refills it;
 * ShowItem then ties each card to its id. The tutorial has two steps: the first talk is given on
 * entry, the second when the memories tab is opened.
 */
#include "ui/swords/book/IlluMain.h"

#include "ui/battle/map/IlluMemory.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/book/IlluCards.h"
#include "ui/swords/book/IlluInfo.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(IlluMain, Behaviour, illusSwordCardPrefab, storyCardPrefab, swordsScrollRect, storiesScrollRect,
                   illuInfo, illuMemory, tab, swordsTitle, swordCount, swordLimit, showHaveSwords, OnClickTab,
                   ShowSwords);

using SelfPlayerPrefs::IsFirstIllustration;

void IlluMain::OnFirstFrame() {
    ShowSwords();
    ShowMemories();
    if (SelfPlayerPrefs::IsNotBegun(IsFirstIllustration)) {
        Guide()->Talk(this, GameText::IlluTalkerContents1, Side::Left, [] {
            Guide()->End();
            // The step is stored once the talk is over, so a player who leaves in the middle of it
            // hears it again.
            SelfPlayerPrefs::SetString(IsFirstIllustration, SelfPlayerPrefs::SecondStep);
        });
    }
}

void IlluMain::OnClickTab() {
    const bool swords = tab[static_cast<int>(ShowType::sword)]->IsOn();
    swordsScrollRect->SetActive(swords);
    swordsTitle->SetActive(swords);
    storiesScrollRect->SetActive(!swords);
    // OnClickTab may run again during the second talk, which must not be started twice.
    if (!swords && SelfPlayerPrefs::IsAtSecondStep(IsFirstIllustration) && !Guide()->IsTalking()) {
        Guide()->TalkThenFinish(GameText::IlluTalkerContents2, Side::Left, IsFirstIllustration);
    }
}

void IlluMain::ShowSwords() {
    std::vector<uint32_t> swordList;
    int all = 0;
    int obtained = 0;
    for (const auto& sword : Game::Content().GetByType<CARD_CONFIG>()) {
        // Both counts cover every sword whatever the toggle says. With 12 of 40 obtained the
        // labels read 12 and 40, while the list holds 12 or 40 cards.
        const bool has = HasObtained(sword->ItemId);
        ++all;
        obtained += has ? 1 : 0;
        if (has || showHaveSwords->IsOn()) {
            swordList.push_back(sword->ItemId);
        }
    }
    swordCount->text = std::to_string(obtained);
    swordLimit->text = std::to_string(all);
    CorouSpawn(illusSwordCardPrefab, swordList, ShowType::sword);
}

void IlluMain::ShowMemories() {
    std::vector<uint32_t> dialogList;
    for (const auto& [dialogueId, header] : Game::Content().GetAllDialogCfg()) {
        dialogList.push_back(dialogueId);
    }
    CorouSpawn(storyCardPrefab, dialogList, ShowType::memory);
}

void IlluMain::CorouSpawn(const Prefab& entry, const std::vector<uint32_t>& ids, ShowType type) {
    const Ref<ScrollView> list = type == ShowType::sword ? swordsScrollRect : storiesScrollRect;
    list->SetHorizontalPosition(0);
    while (list->content->ChildCount() < std::ssize(ids)) {
        Instantiate(entry.path, list->content);
    }
    // Goes over all cards, not just the ids: after 40 swords, a list of 12 refills the first 12
    // cards and hides the other 28.
    for (int position = 0; position < list->content->ChildCount(); ++position) {
        const Ref<IlluCard> card = list->content->Child(position)->Get<IlluCard>();
        card->SetActive(position < std::ssize(ids));
        if (position < std::ssize(ids)) {
            ShowItem(*card, ids[position], type);
        }
    }
}

void IlluMain::ShowItem(IlluCard& card, uint32_t id, ShowType type) {
    card.object->name = std::to_string(id);
    card.UIUpdate(id,
                  [this, id, type] { type == ShowType::sword ? OpenSword(id) : Replay(static_cast<uint16_t>(id)); });
}

void IlluMain::OpenSword(uint32_t itemId) {
    MainUI()->SwitchPanelTo(object, illuInfo->object);
    illuInfo->UIUpdate(Game::Data().GetIlluCardData(itemId), Game::Content().RequireCardConfig(itemId));
}

void IlluMain::Replay(uint16_t dialogueId) {
    // A memory without content has nothing to replay, and the tap is ignored.
    if (const auto* lines = Game::Content().GetDialogueContent(dialogueId)) {
        illuMemory->UIStart();
        illuMemory->UIUpdate(*lines);
        illuMemory->UIEnd();
    }
}
