/*
 * Leads from the last recorded step to the result screen. Result stores the swords' health and
 * reports the grade to the server; the confirmation arrives in Pingji, which shows the stamp and,
 * a frame later, builds the result screen out of sight. After the stamp comes a newly found sword,
 * if the drops hold one, and then the fade to the result. The stamp and the result screen may each
 * be prepared early or made on demand, so the code checks for them before making them.
 */
#include <algorithm>

#include "ui/battle/BattleUIManager.h"
#include "ui/battle/fight/BattleCard.h"
#include "ui/battle/fight/BattleManager.h"
#include "ui/battle/fight/FighttingPingJi.h"
#include "ui/battle/fight/FighttingResult.h"
#include "ui/entry/main/GetNewCard.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr double StampSeconds = 1.5;

}  // namespace

std::string BattleManager::LevelName() const {
    return fmt::format("{}.{}.{}", run.map, run.part, run.level);
}

void BattleManager::Result(BATTLE_RANK rank) {
    ClearRoles();
    for (size_t position = 0; position < swords.size(); ++position) {
        Health& health = swords[position].health;
        // A sword with 30 left that takes 50 stands at -20; it is stored as 0, and AddSword reads
        // that value for the next fight.
        health.now = std::max(health.now, 0);
        Preferences::SetInt(PrefKeys::CardHp[position], health.now);
    }
    Preferences::SetInt(PrefKeys::DuiZhangHp, swords.front().health.now);
    Preferences::SetString(PrefKeys::DuiZhangCodeName, swords.front().codeName);
    (IsWin(rank) ? Analytics::CompleteLevel : Analytics::FailLevel)(LevelName());
    Game::Server().BattleFight(run.node, rank);
}

void BattleManager::PrepareStamp() {
    const auto rank = Record.Outcome();
    // Each blow of the last attack calls this, so a splash brings several calls, and those after
    // the first find the stamp made.
    if (!rank || preparedStamp) {
        return;
    }
    preparedStamp = PrefabResource::LoadHidden("Grade", object->Parent())->At<FighttingPingJi>(".");
    preparedStamp->PrefetchResult(*rank);
}

void BattleManager::Pingji(BATTLE_RANK rank, const RewardList& dropItem) {
    for (const auto* side : {&swords, &enemies}) {
        for (const Fighter& fighter : *side) {
            // Blows that were skipped changed the health but not the bars, so every card catches
            // up here.
            fighter.card->FinallyResult(fighter.health);
        }
    }
    TiaoGuoButton->SetActive(false);
    BattleUIManager::Current()->PlayMusic({});

    _battleRank = rank;
    // A fight skipped before its last blow has no stamp prepared, so it is loaded now.
    const Ref<FighttingPingJi> stamp =
        preparedStamp ? preparedStamp : PrefabResource::Load<FighttingPingJi>("Grade", object->Parent());
    stamp->SetActive(true);
    stamp->ResultPingJi(rank);
    GradePanel = stamp->object;
    // The drops are captured by copy, because the lambda runs long after this call has returned.
    After(StampSeconds, [this, dropItem] { ShowResultPanel(dropItem); });
    Analytics::SetPlayerLevel(Game::Player()->Level);
    Start(PrepareResultSoon());
}

Sequence BattleManager::PrepareResultSoon() {
    // The records of the fight arrive right after its grade.
    co_await NextFrame();
    PrepareResult();
}

void BattleManager::PrepareResult() {
    // Called a frame after the grade and again before the fade; whichever comes first does the
    // work.
    if (preparedResult) {
        return;
    }
    std::vector<FighttingResult::Fought> fought;
    fought.reserve(swords.size());
    for (const Fighter& sword : swords) {
        // `record` is from before the fight, so this is the experience the sword came in with.
        fought.push_back({Experience::Of(*sword.record), sword.health.max});
    }
    preparedResult = PrefabResource::LoadHidden("Result", object->Parent())->At<FighttingResult>(".");
    preparedResult->Result(_battleRank, fought, playerBefore);
    preparedResult->PrefetchArt();
}

void BattleManager::ShowResultPanel(const RewardList& dropItem) {
    GradePanel->SetActive(false);
    // A drop is a sword if its id has a card config; the first such drop gets the reveal, and
    // without one the result follows directly.
    const auto sword =
        std::ranges::find_if(dropItem, [](const auto& drop) { return Game::Content().GetCardConfig(drop.first); });
    if (sword == dropItem.end()) {
        FadeToResult();
        return;
    }
    const CARD_CONFIG& captain = Game::Content().RequireCardConfig(swords.front().record->ItemId);
    BattleUIManager::Current()->ShowFound(captain, GameText::FoundNewCard,
                                          WhileAlive([this, swordId = sword->first] { Reveal(swordId); }));
}

void BattleManager::Reveal(uint32_t swordId) {
    GetNewCardView = PrefabResource::Load<GetNewCard>("GetNewCardPanle", object->Parent());
    GetNewCardView->Show(swordId, WhileAlive([this] { OnClickDialog(); }), false);
}

void BattleManager::OnClickDialog() {
    GetNewCardView->Close(false);
    FadeToResult();
}

void BattleManager::FadeToResult() {
    // Makes sure that the screen exists before the fade's callback uses it.
    PrepareResult();
    BattleUIManager::Current()->imageFadeMask->Fade(WhileAlive([this] {
        // Above whatever was opened while it waited.
        preparedResult->object->BringToFront();
        preparedResult->SetActive(true);
        BattleUIManager::Current()->ResumeSceneMusic();
        SetActive(false);
    }));
}
