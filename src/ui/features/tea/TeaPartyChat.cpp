/*
 * Runs a tea party as a chain of callbacks. UIUpdate fades into Open, which seats the talkers, and
 * BeginTalk, which hands a random talk to the dialog; the dialog's finish fades into Close and
 * then Report. Position 0 of talkers is the host, an order on which the dialog lines, names and
 * lighting all rely. The scene picked in Open is used until Close, which clears it.
 */
#include "ui/features/tea/TeaPartyChat.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/features/tea/SeceneSel.h"
#include "ui/features/tea/TeaPartyChatScene.h"
#include "ui/features/tea/TeaPartyMain.h"
#include "ui/swords/team/SwordSel.h"
#include "ui/toolkit/Dialog.h"
#include "ui/toolkit/FadeMask.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TeaPartyChat, Behaviour, nameText, teaPartyMain, fadeMask, dialog, swordSel, seceneSel);

namespace {

constexpr size_t TalkerCount = 5;
constexpr size_t Host = 0;
constexpr int FirstCompanion = 10001;
constexpr int LastCompanion = 10034;

Random& Chance() {
    return Random::Stream("tea party");
}

}  // namespace

void TeaPartyChat::UIUpdate(const CARD_DATA& cardData, const CARD_CONFIG& cardConfig) {
    nameText->text = cardConfig.Name;
    dialog->Reset();
    // The callbacks can run after this call has returned, so they hold copies of the ids and not
    // the caller's records.
    fadeMask->Fade([this, hostId = cardData.ItemId] { Open(hostId); }, [this] { BeginTalk(); });
    dialog->OnFinishFun = [this, host = cardData.Uuid] {
        fadeMask->Fade([this] { Close(); }, [this, host] { Report(host); });
    };
}

void TeaPartyChat::Open(uint32_t hostId) {
    teaPartyChatScene = seceneSel->ChatScene();
    SetOthers(hostId);
    swordSel->SetEnableClick(false);
    teaPartyMain->SetActive(false);
    SetActive(true);
    dialog->PutNameOnLeft(false);
    MainUI()->ShowTopBar(false, false);
    Sound::PlayEffect("Music/YinXiao/tea_pour");
}

void TeaPartyChat::SetOthers(uint32_t followerID) {
    talkers = {&Game::Content().RequireCardConfig(followerID)};
    while (talkers.size() < TalkerCount) {
        // The range leaves out its upper bound, hence the + 1. Any of the 34 ids may be drawn, so
        // each needs a card config.
        const auto id = static_cast<uint32_t>(Chance().Range(FirstCompanion, LastCompanion + 1));
        const CARD_CONFIG* companion = &Game::Content().RequireCardConfig(id);
        // Configs are compared by address. The host or a companion already seated is rejected and
        // another drawn; 34 ids for four places leave enough for the loop to end.
        if (std::ranges::count(talkers, companion) == 0) {
            talkers.push_back(companion);
        }
    }
    teaPartyChatScene->UIUpdate(talkers);
}

void TeaPartyChat::BeginTalk() {
    const std::vector<uint16_t>& groups = Game::Content().GetChatTeaDialogList();
    // With no talk to hold, the party finishes at once, so it still closes and is reported.
    if (groups.empty()) {
        dialog->OnFinishFun();
        return;
    }
    const uint16_t group = groups[static_cast<size_t>(Chance().Range(0, static_cast<int>(groups.size())))];
    const auto& lines = *Game::Content().GetChatTeaDialog(group);

    Pages contents;
    dialog->Names.clear();
    for (const CHATTEA_DIALOG_CONFIG* line : lines) {
        contents.push_back(line->Content);
        // One name per page, in step with the contents. Personal is a position in talkers, and
        // at() throws for one beyond the five.
        dialog->Names.push_back(talkers.at(line->Personal)->Name);
    }
    // The callback keeps its own copy of the list and finds the speaker by the page that the
    // dialog has reached.
    dialog->OnNextFun = [this, lines] {
        LightSpeaker(lines.at(static_cast<size_t>(dialog->ContentsIndex()))->Personal);
    };
    dialog->SetContents(std::move(contents));
}

void TeaPartyChat::LightSpeaker(size_t talker) {
    // The host's portrait belongs to swordSel and the companions' to the scene, so both are told.
    // Talker 2 lights the second companion and greys the host; talker 0 greys every companion.
    teaPartyChatScene->LightSpeaker(talker);
    swordSel->SetSwordClr(talker == Host ? Colors::White : Colors::Grey);
    dialog->PutNameOnLeft(talker != Host);
}

void TeaPartyChat::Close() {
    teaPartyMain->Show();
    if (SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstTeaParty)) {
        FinishTutorial();
    }
    swordSel->SetEnableClick(true);
    MainUI()->ShowTopBar(true, true);
    SetActive(false);
    // The portraits go first, or they could still count as in use when unused assets are released.
    teaPartyChatScene->OnClear();
    Assets::ReleaseUnused();
}

void TeaPartyChat::FinishTutorial() {
    const Ref<Animator> intimacy = teaPartyMain->At<Animator>("Intimacy");
    intimacy->Play("Raise");
    // Done is stored only once the guide's words are over, so a talk cut short leaves the tutorial
    // at its step.
    Guide()->Talk(this, GameText::TeaPartyTalkerContents8, Side::Left, [intimacy] {
        intimacy->Play("Lower");
        Guide()->End();
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstTeaParty, SelfPlayerPrefs::Done);
    });
    Guide()->ShowObj(intimacy->object, false);
}

void TeaPartyChat::Report(Guid host) {
    teaPartyMain->DisplayUpgradeParticle();
    Game::Server().TakeTeaParty(host);
    MainUI()->BeginWaitSendMessage();
}
