/*
 * Leads the player from naming an avatar to picking one of a few randomly offered swords. Arrows
 * and swipes both end in Turn, which starts SwitchCard to animate the name and then fill in the
 * details. Requests go to the server, whose answers come back as events that hide the name panel
 * or report a refusal. Once a sword is sent, OnFrame waits for the connection's queue to empty
 * before entering the game.
 */
#include "ui/entry/login/CreatPlayerPanel.h"

#include "ui/entry/login/LoginManager.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/DragWidgets.h"

TEMPLATE_BEHAVIOUR(CreatPlayerPanel, ZarnBehaviour, InputPlayerNamePanel, InputPlayerName, CardName1Text, CardName2Text,
                   CardNameCopyText, CardIntroduceText, ShengYouText, SwordImage, SwordFightImage, QueDingButtonClick,
                   RandomButtonClick, LeftButtonClick, RightButtonClick, PlayCardAudio, OkButtonClick);

namespace {

/// The starting swords, each with the instrument that stands for its voice.
const std::map<uint16_t, std::string> ShengYouString{
    {10013, "阮 · 沉稳如山"},   {10016, "碰铃 · 清脆如月"}, {10034, "排箫 · 轻快如风"}, {10035, "琵琶 · 激越如潮"},
    {10037, "竹笛 · 清正如松"}, {10038, "箜篌 · 幽远如夜"}, {10039, "陶埙 · 灵动如燕"},
};

constexpr size_t SwordsOffered = 5;
constexpr int FramesBetweenSwipes = 20;
constexpr float SwitchSeconds = 0.25f;
constexpr Color FightPoseTint{1, 1, 1, 175 / 255.f};

}  // namespace

void CreatPlayerPanel::OnCreated() {
    Game::Events()._NotifyMessage.AddListener(this, &CreatPlayerPanel::NotifyMessage);
    Game::Events()._CreatAvatarCompleted.AddListener(this, &CreatPlayerPanel::CreatAvatarCompleted);
}

void CreatPlayerPanel::OnFirstFrame() {
    Preferences::SetString(PrefKeys::GuideStates, "isMain");
    for (const auto& [cardId, credit] : ShengYouString) {
        CardIds.push_back(cardId);
    }
    // Seven swords are listed, so two random ones are dropped. The rest keep the map's ascending
    // order of ids.
    while (CardIds.size() > SwordsOffered) {
        CardIds.erase(CardIds.begin() + Random::Stream("starters").Range(0, static_cast<int>(CardIds.size())));
    }
    // Must come before ShowCardInfo, which keeps the voice silent while the name panel is open.
    // CreatAvatarCompleted then plays it.
    InputPlayerNamePanel->SetActive(LoginManager::Current()->_isShowInputPlayerName);
    ShowCardInfo(_selectCardId = CardIds.front());
}

void CreatPlayerPanel::OnFrame() {
    FollowSwipe();
    if (_isEnterGame && Game::Connection().GetQueueSize() == 0) {
        LoginManager::LoginGame();
    }
}

void CreatPlayerPanel::QueDingButtonClick() {
    const std::string name = InputPlayerName->Value();
    if (const char* objection = names.Objection(name)) {
        LoginManager::Current()->ShowConfirm(objection);
    } else if (Game::Connection().GetQueueSize() == 0) {
        Game::Server().CreateAvatar(name);
    }
}

void CreatPlayerPanel::RandomButtonClick() {
    InputPlayerName->SetValue(names.Random());
}

void CreatPlayerPanel::CreatAvatarCompleted() {
    InputPlayerNamePanel->SetActive(false);
    PlayCardAudio();
}

void CreatPlayerPanel::NotifyMessage(int, const std::string&) {
    // A refusal ends the wait in OnFrame, so the player stays here and can choose again.
    _isEnterGame = false;
    LoginManager::Current()->ShowConfirm(GameText::CreatErrorMsg);
}

void CreatPlayerPanel::Turn(int step) {
    if (_isEnterGame || Get<Animator>()->CurrentState() == "CreatPlater") {
        return;
    }
    const int count = static_cast<int>(CardIds.size());
    // Adding count keeps the remainder from going negative: with five swords, a step of -1 from 0
    // gives 4.
    _selectCardIndice = (_selectCardIndice + step + count) % count;
    // A switch still waiting would otherwise fill in the details of the sword just left.
    StopAllSequences();
    Start(SwitchCard(CardIds[_selectCardIndice]));
}

void CreatPlayerPanel::FollowSwipe() {
    // The counter starts at its type's maximum, so the first swipe counts at once. It stops rising
    // at the limit and cannot overflow. After a swipe, 20 frames pass before the next is looked
    // at.
    if (_waitTime < FramesBetweenSwipes) {
        ++_waitTime;
    } else if (const Ref<TeamDrop> swipe = SwordImage->Get<TeamDrop>(); swipe->IsDrop) {
        swipe->IsRightOrLeft ? RightButtonClick() : LeftButtonClick();
        _waitTime = 0;
    }
}

Sequence CreatPlayerPanel::SwitchCard(uint16_t cardId) {
    // The choice changes before the wait, so OkButtonClick sends the new sword even while the old
    // details are still visible.
    _selectCardId = cardId;
    CardName2Text->text = CardNameCopyText->text = Game::Content().RequireCardConfig(cardId).Name;
    Get<Animator>()->Play("CreatPlayer");
    co_await Seconds(SwitchSeconds);
    ShowCardInfo(cardId);
}

void CreatPlayerPanel::ShowCardInfo(uint16_t cardId) {
    const CARD_CONFIG& sword = Game::Content().RequireCardConfig(cardId);
    CardName1Text->text = sword.Name;
    CardIntroduceText->text = sword.Descript;
    ShengYouText->text = ShengYouString.at(cardId);
    Spriter::LoadSwordImage(SwordImage, "smallbust_stand", sword.CodeName);
    Spriter::LoadSwordImage(SwordFightImage, Pose::Fight, sword.CodeName, FightPoseTint);
    SwordImage->Get<AudioSource>()->clip = Sound::FindVoice(sword.CodeName, "get");
    if (!InputPlayerNamePanel->ActiveSelf()) {
        PlayCardAudio();
    }
}

void CreatPlayerPanel::PlayCardAudio() {
    Sound::PlayVoice(SwordImage->Get<AudioSource>());
}

void CreatPlayerPanel::OkButtonClick() {
    // Set first: offline, a refusal arrives inside the send and takes it back.
    if (!std::exchange(_isEnterGame, true)) {
        Game::Server().SelectSword(_selectCardId);
    }
}
