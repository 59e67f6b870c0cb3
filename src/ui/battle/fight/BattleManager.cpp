/*
 * Sets up the fight and decides it before anything is shown. OnCreated reads the run, builds the
 * swords and enemies while entering each in the warp under the same position, and lets the warp
 * fight the whole battle into `Record`. OnFirstFrame then starts the opening, which leads to the
 * playback of that recording. From here on, `Fighter::health` starts at its value before the fight
 * and follows the blows as they are replayed.
 */
#include "ui/battle/fight/BattleManager.h"

#include <algorithm>

#include "engine/drawing/Canvas.h"
#include "rules/battle/BattleWarp.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/fight/BattleCard.h"
#include "ui/battle/fight/PlayDaShaYi.h"
#include "ui/battle/fight/StageSide.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/SmallEffects.h"

TEMPLATE_BEHAVIOUR(BattleManager, ZarnBehaviour, AttackAudioClip, fightMusic, bossMusic, QianJinNum, MoveTime,
                   FanjiWaitTime, CardTuiChuObj, CardZhongShangObj, ChuPaiObj, FriendlyChuPai, EnumiesChuPai,
                   EnemyShaYiTeXiao, DaShaYiObject, StartFightObj, BattleStartAudio, _StartFightPingDao, FriendlyObj,
                   EnemyObj, _duiZhangAudio, TiaoGuoButton, shake, TiaoGuoZhanDou, PlayParticle);

namespace {

bool IsStoryBoss(const std::string& codeName) {
    constexpr std::array<std::string_view, 5> Bosses = {"20026", "20027", "20028", "20029", "20030"};
    return std::ranges::find(Bosses, codeName) != Bosses.end();
}

}  // namespace

BattleManager::Fighter& BattleManager::FighterAt(int position) {
    // Positions run on across both sides: 2 is the third sword, and 7 is 7 % 5 = 2, the third
    // enemy. A place that nobody fills makes `at` throw.
    return (IsSword(position) ? swords : enemies).at(static_cast<size_t>(position % SideSize));
}

StageSide& BattleManager::SideOf(int position) const {
    return IsSword(position) ? *FriendlyChuPai : *EnumiesChuPai;
}

void BattleManager::OnCreated() {
    run = LevelRun::Read();
    // Needed before the swords are added, because AddSword passes the sign's bonus to the warp.
    Div_Config = BattleUIManager::Current()->DivinationConfig;
    ShowScenery();

    Battle::BattleWarp warp;
    for (const auto& record : run.Swords()) {
        AddSword(warp, record);
    }
    for (const EnemySlot slot : run.Node().Enemies()) {
        // An id of 0 is an empty slot. The enemies close up over it: with the middle one of three
        // slots empty, the other two take positions 5 and 6.
        if (slot.id != 0) {
            AddEnemy(warp, slot);
        }
    }
    // Everyone must have been added by now. The warp ends with this method, and the replay needs
    // just `Record` and the fighters.
    warp.Fight(Record);

    randomNum = Random::Stream("fight.speaker").Range(0, static_cast<int>(swords.size()));
    const Fighter& speaker = FighterAt(randomNum);
    Spriter::LoadSwordImage(_duiZhangAudio->At("Sword"), Pose::Fight, speaker.codeName);
    _duiZhangAudio->At<Text>("Scroll/Name")->text = speaker.name;
    // The screen is still black: the speaker who comes in first is painted before the fade uncovers the fight.
    Engine::Canvas::Prefetch(*_duiZhangAudio->object);
}

void BattleManager::ShowScenery() {
    const MAP_NODE_CONFIG& node = run.Node();
    At<Image>("Backdrop")->sprite = run.Backdrop();
    // Weather is optional: an age without such a child simply shows none.
    if (const Ref<Object> weather = Find(fmt::format("Weather/Age{}", run.map))) {
        weather->SetActive(true);
    }
    SetText("Title/Text", node.MapLevelName);
    At("Sign")->SetActive(Div_Config != nullptr);
    if (Div_Config) {
        SetText("Sign/Text", Div_Config->SignName);
        At("Sign/Unlucky")->SetActive(Div_Config->DivinationRank == DIVINATION_RANK::DQ);
    }
    BattleUIManager::Current()->PlayMusic(node.IsFinish ? bossMusic : fightMusic);
}

void BattleManager::AddSword(Battle::BattleWarp& warp, std::shared_ptr<const CARD_DATA> record) {
    const int position = static_cast<int>(swords.size());
    const CARD_CONFIG& config = Game::Content().RequireCardConfig(record->ItemId);
    // The health this place had left after the last fight, as Result stored it.
    const int carried = Preferences::GetInt(PrefKeys::CardHp[position]);

    Fighter& sword = swords.emplace_back();
    sword.name = config.Name;
    sword.codeName = config.CodeName;
    sword.health.now = warp.AddFriendly(position, *record, Div_Config ? Div_Config->Add : FIGHT_ATTRIBUTES{}, carried);
    // The computed maximum leaves out the sign's bonus, so the starting health may exceed it: 1100
    // against 1000 makes the maximum 1100 and keeps the bar's share at 1 or less.
    sword.health.max = std::max(LiveDataCommon::CalcCardFightAttributes(*record, true).HP, sword.health.now);
    // A sword that comes in already low has had its wounded moment, so it is not shown again.
    sword.isFirstZhongShang = !sword.health.IsLow();
    sword.card = FriendlyObj->At<BattleCard>(fmt::format("player{}", position));
    sword.card->ShowCardInfo(sword.health, position == 0, sword.codeName, sword.name, record->Level);
    sword.bust = FriendlyChuPai->LoadSwordImage(Pose::Fight, sword.codeName);
    sword.woundedBust = FriendlyChuPai->LoadSwordImage(Pose::Dying, sword.codeName);
    // Loaded on the enemies' half, since the light falls on the side that is struck.
    sword.daoGuang = EnumiesChuPai->LoadDaoGuang(sword.codeName);
    sword.attackSound = LoadAttackAudio(sword.codeName);
    // Moved last, as the lines above still read the record.
    sword.record = std::move(record);
}

void BattleManager::AddEnemy(Battle::BattleWarp& warp, EnemySlot slot) {
    const int place = static_cast<int>(enemies.size());
    const MAP_ENEMY_CONFIG& config = Game::Content().GetMapEnemyConfig(slot.id);

    Fighter& enemy = enemies.emplace_back();
    enemy.name = config.Name;
    enemy.codeName = config.CodeName;
    enemy.health.now = warp.AddEnemy(SideSize + place, slot.level, config.FightAttributes);
    enemy.health.max = LiveDataCommon::CalcFightAttributes(slot.level, config.FightAttributes).HP;
    enemy.card = EnemyObj->At<BattleCard>(fmt::format("enumie{}", place));
    enemy.card->ShowCardInfo(enemy.health, place == 0, enemy.codeName, enemy.name, slot.level);
    enemy.bust = EnumiesChuPai->LoadSwordImage(Pose::Fight, enemy.codeName);
    // Null for ordinary enemies, which tells SwingBlade to draw one of the shared lights.
    enemy.daoGuang = IsStoryBoss(enemy.codeName) ? FriendlyChuPai->LoadDaoGuang(enemy.codeName) : nullptr;
    enemy.attackSound = AttackAudioClip[0];
}

AudioClip BattleManager::LoadAttackAudio(const std::string& codeName) const {
    const AudioClip own = Sound::FindVoice(codeName, "attack");
    return own ? own : AttackAudioClip[0];
}

void BattleManager::OnFirstFrame() {
    // Listens before the opening starts, so the server's grade cannot arrive unheard.
    Game::Events()._BattleFightResult.AddListener(this, &BattleManager::Pingji);
    // Taken before the rewards of this fight, so that the result screen can show what changed.
    playerBefore = Experience::Of(*Game::Player());
    if (!GuideStates::IsAt(GuideStates::Fight)) {
        Start(Opening());
        return;
    }
    // In the guided fight the opening waits for the talk to end; otherwise both would run at once.
    Guide()->TalkBetweenSwords(this, GameText::FightTalkerCardIds3, GameText::FightTalkerContents11, [this] {
        Guide()->End();
        Start(Opening());
    });
}
