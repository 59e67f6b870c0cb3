/*
 * Paints the result of a fight in one pass and leaves the moving parts for later. Result reads the
 * run first, then fills in grade, player and swords; the player's gain is stored until
 * OnFirstFrame starts its count. OnFirstFrame also settles which buttons remain, and these lead
 * either back to the map walk or to the main screen.
 */
#include "ui/battle/fight/FighttingResult.h"

#include "engine/drawing/Canvas.h"

#include "ui/battle/BattleUIManager.h"
#include "ui/battle/fight/CardsData.h"
#include "ui/battle/map/MapPointLogic.h"
#include "ui/battle/map/WayPointGroup.h"
#include "ui/entry/LoadPanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(FighttingResult, ZarnBehaviour, _playerExpSlider, _playerExpText, _playerExpTeXiao, _pingJiBg,
                   _pingJiImage, PingJi, PlayerCards, ReturnButton, GoButton, OnClickGo, OnClickReturn);

namespace {

constexpr Vec2 DefeatSize{268, 200};

uint32_t PlayerUpExp(uint16_t level) {
    return Game::Content().GetAvatarLevelConfig(level).UpExp;
}

}  // namespace

void FighttingResult::Result(BATTLE_RANK rank, const std::vector<Fought>& swords, Experience playerBefore) {
    // This comes first because the backdrop, the team in ShowSwords and the node in OnFirstFrame
    // and OnClickGo are all taken from it.
    run = LevelRun::Read();
    At<Image>("Backdrop")->sprite = run.Backdrop();
    SetText("Views/Place", run.Node().MapLevelName);
    ShowGrade(rank);
    ShowPlayer(playerBefore);
    ShowSwords(swords);
}

void FighttingResult::ShowGrade(BATTLE_RANK rank) {
    At("Victory")->SetActive(IsWin(rank));
    At("Defeat")->SetActive(!IsWin(rank));
    if (IsWin(rank)) {
        _pingJiImage->sprite = PingJi.at(static_cast<size_t>(rank));
        return;
    }
    // A defeat has no grade picture: the last sprite of PingJi replaces the background, and the
    // way onward is closed.
    _pingJiImage->SetActive(false);
    _pingJiBg->sprite = PingJi.back();
    _pingJiBg->object->SetSize(DefeatSize);
    OfferOnlyReturn();
}

void FighttingResult::ShowPlayer(Experience before) {
    const auto player = Game::Player();
    SetText("Views/PlayerNameText", player->Name.value_or(""));
    SetText("Views/PlayerLevel", LevelText(player->Level));

    const uint32_t upExp = PlayerUpExp(player->Level);
    // A level that needs 0 points has nothing to count towards. Without this check CountPlayerExp
    // would find its threshold met on every frame there and keep raising the level.
    const uint32_t gain = upExp == 0 ? 0 : before.GainUpTo(Experience::Of(*player), PlayerUpExp);
    _playerExpSlider->SetValue(ExpShare(player->CurExp, upExp));
    _playerExpText->SetActive(gain > 0);
    playerShown = before;
    playerGain = gain;
}

Sequence FighttingResult::CountPlayerExp(Experience shown, uint32_t gain) {
    _playerExpTeXiao->Play();
    Sound::PlayEffect(_playerExpSlider->Get<AudioSource>());
    // Counts one point per frame, so a gain of 10 takes 11 frames, the first showing +0. Starting
    // from 95 of 100 points at level 3, the bar reaches 99 at +4, turns to level 4 with 0 points
    // at +5, and ends at 5 points with +10.
    for (uint32_t counted = 0; counted <= gain; ++counted, ++shown.exp) {
        if (shown.exp >= PlayerUpExp(shown.level)) {
            shown = {static_cast<uint16_t>(shown.level + 1), 0};
            At("Views/LevelUp")->SetActive(true);
        }
        _playerExpSlider->SetValue(ExpShare(shown.exp, PlayerUpExp(shown.level)));
        _playerExpText->text = fmt::format("EXP+{}", counted);
        co_await NextFrame();
    }
    _playerExpTeXiao->StopEmitting();
}

void FighttingResult::ShowSwords(const std::vector<Fought>& swords) {
    const std::vector<Guid> slots = Game::Data().GetTeam(run.team);
    // Counts only the slots that hold a sword, while `slot` counts all of them. The fight's
    // figures and the stored health go by position, the cards by slot. With swords in slots 0 and
    // 2, the second one reads swords[1] and CardHp[1] but is shown on PlayerCards[2].
    size_t position = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const auto sword = LiveDataCommon::UpdateSwordExe(Game::Data().GetCardData(slots[slot]));
        if (!sword) {
            continue;
        }
        // `swords` needs an entry for each sword found in the team, or at() throws.
        const Fought& fought = swords.at(position);
        const Health health{Preferences::GetInt(PrefKeys::CardHp[position]), fought.maxHealth};
        PlayerCards.at(slot)->Show(*sword, fought.before, health, position == 0);
        // The sum starts at 0 only in a new object, so Result is meant to be called once per
        // screen.
        ShengJiHouLevel += sword->Level;
        ++position;
    }
}

void FighttingResult::OfferOnlyReturn() {
    ReturnButton->anchoredPosition.x = 0;
    GoButton->SetActive(false);
}

Ref<MapPointLogic> FighttingResult::Walk() const {
    return At<MapPointLogic>("../MapPoints");
}

void FighttingResult::PrefetchArt() {
    // Hidden children are passed over, so Result must already have chosen between Victory and
    // Defeat.
    for (const Ref<Object>& part : object->Children()) {
        if (part->ActiveSelf()) {
            Engine::Canvas::Hold(*part);
        }
    }
    // The grade comes in larger than it rests.
    const Ref<Object> grade = _pingJiBg->object;
    Get<Animator>()->Rehearse("Enter", [&] { Engine::Canvas::Hold(*grade); });
}

void FighttingResult::OnFirstFrame() {
    if (playerGain > 0) {
        Start(CountPlayerExp(playerShown, playerGain));
    }
    // The last node of a path has nowhere to go on to. This has to be settled before the guide
    // below picks its button, or it could point at a GoButton that is about to vanish.
    if (Walk()->CurrentWayPointGroup->GetNextWayPoints(run.node).empty()) {
        OfferOnlyReturn();
    }
    if (GuideStates::IsAt(GuideStates::Fight)) {
        Guide()->ShowObj(GoButton->ActiveSelf() ? GoButton : ReturnButton, true);
    }
}

void FighttingResult::OnClickGo() {
    if (GuideStates::IsAt(GuideStates::Fight)) {
        Guide()->HideBackground();
    }
    // The question comes only when the swords' levels add up to more than the first node's limit
    // and the preference is "isTrue". With a limit of 50, a sum of 50 goes straight on and 51
    // asks. Agreeing stores "isFalse", which skips the question from then on while that value
    // stands; declining leaves the screen as it is.
    if (run.Nodes().front()->MapNodeMaxLevel >= ShengJiHouLevel ||
        Preferences::GetString(PrefKeys::IsFirstUpMaxLevel) != "isTrue") {
        Continue();
        return;
    }
    BattleUIManager::Current()->ShowConfirm(GameText::NoHaveExp, WhileAlive([this](bool confirmed) {
                                                if (confirmed) {
                                                    Preferences::SetString(PrefKeys::IsFirstUpMaxLevel, "isFalse");
                                                    Continue();
                                                }
                                            }));
}

void FighttingResult::Continue() {
    Walk()->SetActive(true);
    Walk()->StartMove();
    BattleUIManager::Current()->CloseScreens();
}

void FighttingResult::OnClickReturn() {
    LoadPanel::LeaveFor("Main");
}
