/*
 * Lets the player pick one of five drawn signs and carries its row into the fight. The signs are
 * drawn when the screen is created, so peeking or picking only reveals what is already settled.
 * Paying for the peek sets _isKuiShi, which shortens the turning in PaiFan; a pick locks all the
 * buttons and ends in the switch to the battle.
 */
#include "ui/battle/map/FanPaiManager.h"

#include "rules/livedata/Prices.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/LevelRun.h"
#include "ui/battle/map/WeightedDraw.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(FanPaiManager, ZarnBehaviour, _paiButton, _kuiShiButton, _kuiShiText, FanPaiTime, KuiShi,
                   ClickPaiButton);

namespace {

constexpr double ReadingSeconds = 1.5;

}  // namespace

void FanPaiManager::OnCreated() {
    At<Image>("Backdrop")->sprite = LevelRun::Read().Backdrop();
    UpdateMoney();
    ShowSignInfo();
}

void FanPaiManager::OnFirstFrame() {
    // OnCreated has already painted the amount once; from here on it follows changes to the
    // player's record.
    Game::OnUpdate<AVATAR_DATA>(this, &FanPaiManager::UpdateMoney);
    Sound::PlayEffect("Music/YinXiao/lot_shake");
    if (GuideStates::IsAt(GuideStates::Fight)) {
        Teach();
    }
}

void FanPaiManager::ShowSignInfo() {
    const auto& rows = Game::Content().GetDivinationsConfig();
    std::vector<uint32_t> weights;
    for (const DIVINATION_CONFIG* row : rows) {
        // One weight per row in the same order, so that a drawn index is also an index into
        // `rows`.
        weights.push_back(row->Weight);
    }
    const std::vector<size_t> drawn = DrawDistinct(weights, SignCount, Random::Stream("divination"));
    // With nothing drawn the remainder below would divide by zero. The entries of _paiConfig then
    // stay null.
    if (drawn.empty()) {
        return;
    }
    // Three drawn rows fill the five signs as 0, 1, 2, 0, 1.
    for (size_t i = 0; i < SignCount; ++i) {
        // A table too short for five different signs repeats them.
        _paiConfig[i] = rows[drawn[i % drawn.size()]];
        _paiButton[i]->ShowPaiInfo(*_paiConfig[i]);
    }
}

void FanPaiManager::UpdateMoney() {
    _kuiShiText->text = GameText::Format(GameText::HuaMoneyFanPai, Game::Player()->Money, Prices::Divination());
}

void FanPaiManager::Teach() {
    Guide()->TalkBetweenSwords(this, GameText::FightTalkerCardIds2, GameText::FightTalkerContents10,
                               [] { Guide()->End(); });
    // Index 5 / 2 = 2 is the middle sign.
    Guide()->ShowObj(_paiButton[SignCount / 2]->object, false);
    Guide()->ShowObj(_kuiShiButton->object, false);
}

void FanPaiManager::KuiShi() {
    const uint32_t price = Prices::Divination();
    // Having exactly the price is enough.
    if (price > Game::Player()->Money) {
        BattleUIManager::Current()->ShowConfirm(GameText::NoMoneyBuNengKuiShi);
        return;
    }
    BattleUIManager::Current()->ShowConfirm(GameText::Format(GameText::IsHuaMoneyFanPai, price),
                                            WhileAlive([this](bool confirmed) { KuiShiEvent(confirmed); }));
}

void FanPaiManager::KuiShiEvent(bool confirmed) {
    if (!confirmed) {
        return;
    }
    Game::Server().BattleSee(LevelRun::Read().node);
    _isKuiShi = true;
    _kuiShiButton->interactable = false;
    for (const Ref<PaiInfo>& sign : _paiButton) {
        sign->IsFanPai();
    }
}

void FanPaiManager::ClickPaiButton(size_t painum) {
    // The exchange answers the old value and clears it, so only the first click gets through and
    // PaiFan starts once.
    if (!std::exchange(_isOnceClick, false)) {
        return;
    }
    _kuiShiButton->interactable = false;
    for (const Ref<PaiInfo>& sign : _paiButton) {
        sign->Get<Button>()->interactable = false;
    }
    Start(PaiFan(painum));
}

Sequence FanPaiManager::PaiFan(size_t painum) {
    const Ref<PaiInfo> picked = _paiButton.at(painum);
    // Without a peek and with FanPaiTime at 1, the picked sign turns, glows after 1 second, the
    // others turn after another, and 1.5 seconds remain for reading: 3.5 in all. After a peek
    // every sign is already turned, so only the glow and the 1.5 seconds are left.
    if (!_isKuiShi) {
        picked->IsFanPai();
        co_await Seconds(FanPaiTime);
    }
    picked->Glow();
    if (!_isKuiShi) {
        co_await Seconds(FanPaiTime);
        for (const Ref<PaiInfo>& sign : _paiButton) {
            if (sign != picked) {
                sign->IsFanPai();
            }
        }
    }
    co_await Seconds(ReadingSeconds);
    // The row is handed over before the switch, so that it is in place when the battle screen is
    // asked for.
    BattleUIManager::Current()->DivinationConfig = _paiConfig[painum];
    BattleUIManager::Current()->SwitchPrefabTo("Battle");
}
