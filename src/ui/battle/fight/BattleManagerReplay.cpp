/*
 * Plays the recorded battle back on a set of timers. Opening ends with `Record.Play`, after which
 * each Attack starts two strands: BeginStrike runs the stage up to the blade, and BattleNextFight
 * sends the cards back and asks for the next step. Damage starts a Blow that waits the same
 * `PlayTeXiaoTime` as the blade, so the two land together. The strands share `FromIndex`,
 * `ToIndex`, `withSkill` and the two wait times, which hold for one attack and are overwritten by
 * the next. Once the player skips, steps change the health without any show.
 */
#include <algorithm>

#include "engine/drawing/Canvas.h"
#include "ui/battle/fight/BattleCard.h"
#include "ui/battle/fight/BattleManager.h"
#include "ui/battle/fight/Effects.h"
#include "ui/battle/fight/PlayDaShaYi.h"
#include "ui/battle/fight/StageSide.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/SmallEffects.h"

namespace {

// The opening, in seconds.
constexpr double SpeakerMove = 0.5;
constexpr double Banner = 2;
constexpr double RowsEnter = 0.8;

// An attack. The stage's animations reach their target after `WindUp`; a cut-in holds them on the way.
constexpr double WindUp = 1.3;
constexpr double BeforeCutIn = 0.5;
constexpr double CutInLength = 3.3;
constexpr double AfterCutIn = 1;
constexpr double RedFlash = 0.1;
constexpr double BeforeMoment = 1;
constexpr double WoundedMoment = 1.2;
constexpr double LeavingMoment = 1;

// The rest after an attack, by what it had to show.
constexpr double PlainRest = 1;
// Outlasts the wounded moment by half a second: 1 + 1.2 = 2.2 seconds.
constexpr double WoundedRest = 2.7;
// Outlasts the leaving moment by half a second as well: 1 + 1 = 2 seconds.
constexpr double LeavingRest = 2.5;
// A cut-in puts the blows off by 3.3 + 1 = 4.3 seconds, which this longer rest has to cover.
constexpr double CutInRest = 5.5;

/// A skill is shown when a draw from 0 to 99 is at most this.
constexpr int CutInDraw = 50;
constexpr Color LeavingTint{88 / 255.f, 88 / 255.f, 88 / 255.f, 1};

}  // namespace

Sequence BattleManager::Opening() {
    PrefetchParts();
    _duiZhangAudio->SetInteger("Play", 1);
    co_await Seconds(SpeakerMove);
    const Ref<AudioSource> voice = _duiZhangAudio->Get<AudioSource>();
    Sound::PlayVoice(voice, FighterAt(randomNum).codeName, "fight");
    co_await Seconds(voice->clip.Length());
    _duiZhangAudio->SetInteger("Play", 2);
    co_await Seconds(SpeakerMove);

    StartFightObj->Play("StartFight");
    co_await Seconds(Banner);
    _StartFightPingDao->Play();
    Sound::PlayEffect(BattleStartAudio);
    ShowRows();
    PrefetchNextAttack();
    // The tags of who strikes whom come with the first attack.
    Engine::Canvas::Prefetch(*At("Versus"));
    co_await Seconds(RowsEnter);

    Analytics::BeginLevel(LevelName());
    Game::Server().BeginBattle(run.map, run.part, run.level, run.team);
    // Last, because the first Attack can come at once and needs the rows in place.
    Record.Play();
}

void BattleManager::ShowRows() {
    const std::string key = BATTLE_DATA::NodeKey(run.map, run.part, run.level, run.node);
    // Skipping is offered if the player's battle results already hold this node.
    TiaoGuoButton->SetActive(std::ranges::count(Require(Game::Data().battleData()).Battle_Result, key) > 0);
    FriendlyObj->SetActive(true);
    EnemyObj->SetActive(true);
}

void BattleManager::Attack(int from, int to) {
    if (_isTiaoGuo) {
        return;
    }
    FromIndex = from;
    ToIndex = to;
    // The cards of the attack before this one still carry their roles.
    ClearRoles();
    FighterAt(from).card->ShowRole(BattleCard::Role::Attacker);
    FighterAt(to).card->ShowRole(BattleCard::Role::Target);
    TakeStage(from);
    TakeStage(to);
    // Everyone attacks once a round.
    SetText("Versus/Tags/Round/Text", fmt::format("第 {} 回合", ++FighterAt(from).attacks));
    // Sets the wait times that BattleNextFight and the blows of this attack go by, so it has to
    // come first.
    BeginStrike();
    Start(BattleNextFight(from, to));
    PrefetchNextAttack();
}

void BattleManager::PrefetchParts() {
    for (const Ref<Object>& part : {StartFightObj->object, FriendlyObj, EnemyObj, CardTuiChuObj, CardZhongShangObj}) {
        Engine::Canvas::Prefetch(*part);
    }
}

void BattleManager::PrefetchNextAttack() {
    const auto next = Record.NextAttack();
    // Nothing follows the last attack, so there is nothing to make ready.
    if (!next) {
        return;
    }
    const auto [from, to] = *next;
    for (const int position : {from, to}) {
        const Fighter& fighter = FighterAt(position);
        // Enemies have no wounded bust; the empty reference in its place is passed over below.
        for (const Ref<Object>& part : {fighter.bust, IsSword(position) ? fighter.woundedBust : Ref<Object>()}) {
            if (part) {
                Engine::Canvas::Prefetch(*part);
            }
        }
    }
    if (const Ref<Object>& light = FighterAt(from).daoGuang) {
        Engine::Canvas::Prefetch(*light);
    } else {
        // Which shared light falls is not drawn until SwingBlade, so all of them are made ready.
        for (const Ref<Object>& shared : EnemyShaYiTeXiao) {
            Engine::Canvas::Prefetch(*shared);
        }
    }
    // A blow may splash the target's neighbours.
    for (const Fighter& fighter : IsSword(to) ? swords : enemies) {
        Engine::Canvas::Prefetch(*fighter.card->object);
        fighter.card->PrefetchBlows();
    }
    SideOf(to).PrefetchImpacts();
}

void BattleManager::ClearRoles() {
    for (const auto* side : {&swords, &enemies}) {
        for (const Fighter& fighter : *side) {
            fighter.card->ShowRole(BattleCard::Role::Waiting);
        }
    }
}

void BattleManager::TakeStage(int position) {
    const Fighter& fighter = FighterAt(position);
    // The rows step towards each other: swords along +x, enemies along -x.
    fighter.card->ChuLieAnimation(IsSword(position) ? QianJinNum : -QianJinNum, MoveTime);
    SideOf(position).Show(IsSword(position) && fighter.health.IsLow() ? fighter.woundedBust : fighter.bust,
                          fighter.name);
}

Sequence BattleManager::BattleNextFight(int from, int to) {
    co_await Seconds(FanjiWaitTime);
    FighterAt(from).card->ReturnStartPosition(MoveTime);
    FighterAt(to).card->ReturnStartPosition(MoveTime);
    // Read only now, when the cards turn back, so that an Aftermath which has run by then can
    // still lengthen the rest.
    co_await Seconds(BaiTuiWaitTime);
    Record.Next();
}

void BattleManager::BeginStrike() {
    SideOf(ToIndex).object->SetSiblingIndex(0);
    ChuPaiObj->Play(IsSword(FromIndex) ? "Friendly_Fight" : "Enumies_Fight");
    // The order matters: an enemy has no `record`, so the side is checked first. Draws 0 to 50
    // pass, which is 51 in 100, and a sword whose effect has no cut-in still fights plainly.
    withSkill = IsSword(FromIndex) && Random::Stream("fight.skill").Range(0, 100) <= CutInDraw &&
                PlayDaShaYi::HasCutIn(FighterAt(FromIndex).record->EffectId);
    // The blade falls after 1.3 seconds, or after 1.3 + 3.3 + 1 = 5.6 with a cut-in.
    PlayTeXiaoTime = withSkill ? WindUp + CutInLength + AfterCutIn : WindUp;
    BaiTuiWaitTime = withSkill ? CutInRest : PlainRest;
    if (withSkill) {
        Start(CutIn());
    }
    After(PlayTeXiaoTime, [this] { SwingBlade(); });
}

Sequence BattleManager::CutIn() {
    co_await Seconds(BeforeCutIn);
    // The stage stands still from 0.5 to 4.8 seconds. It has then played 0.5 of its 1.3 seconds,
    // and the other 0.8 bring it to the blow at 5.6, just as the blade falls.
    ChuPaiObj->speed = 0;
    DaShaYiObject->AnimationZhunBei(*FighterAt(FromIndex).record);
    co_await Seconds(CutInLength);
    DaShaYiObject->EndPlayAnimation();
    co_await Seconds(AfterCutIn);
    // Without this the stage would stay frozen for the attacks that follow.
    ChuPaiObj->speed = 1;
}

void BattleManager::SwingBlade() {
    Ref<Object> light = FighterAt(FromIndex).daoGuang;
    if (!light) {
        const int drawn = Random::Stream("fight.light").Range(0, static_cast<int>(EnemyShaYiTeXiao.size()));
        light = EnemyShaYiTeXiao.at(static_cast<size_t>(drawn));
    }
    Replay(light);
    Sound::PlayEffect("Music/YinXiao/slash");
    if (withSkill) {
        DaShaYiObject->Strike();
        shake->IsStart = true;
    }
}

void BattleManager::Damage(int who, int amount, bool critical) {
    // Every hit costs at least 1, skipped or shown.
    amount = std::max(amount, 1);
    if (_isTiaoGuo) {
        // While skipping, the health is kept right for Result to store; the bars follow in Pingji.
        FighterAt(who).health.now -= amount;
        Record.Next();
        return;
    }
    Start(Blow(who, amount, critical));
}

Sequence BattleManager::Blow(int who, int amount, bool critical) {
    co_await Seconds(PlayTeXiaoTime);
    SideOf(who).Tint(Colors::Red);
    co_await Seconds(RedFlash);
    SideOf(who).Tint(Colors::White);
    SideOf(who).ShowImpact(critical, critical ? AttackAudioClip[1] : FighterAt(FromIndex).attackSound);

    Fighter& target = FighterAt(who);
    target.health.now -= amount;
    // Anyone hit other than the target of the attack has been splashed.
    target.card->BeiDaAnimation(target.health, amount, critical, who != ToIndex);
    if (!Record.NextAttack()) {
        // The last blow has landed, with all of its art: the stamp is what comes next.
        PrepareStamp();
    }
    // The stage shows the attack's target, so a neighbour felled by a splash must not make that
    // bust fall.
    if (who == ToIndex && target.health.IsGone()) {
        SideOf(who).Fall();
    }
    if (IsSword(who)) {
        Sequence aftermath = Aftermath(who);
        co_await aftermath;
    }
    if (critical) {
        shake->IsStart = true;
    }
}

Sequence BattleManager::Aftermath(int who) {
    Fighter& sword = FighterAt(who);
    if (who == ToIndex && sword.health.IsLow()) {
        FriendlyChuPai->ChangePose(sword.woundedBust);
    }
    // Asked before the low case, so a sword felled in one blow gets the leaving moment and not the
    // wounded one.
    if (sword.health.IsGone()) {
        // Written before the first wait, since BattleNextFight reads it when it sends the cards
        // back.
        BaiTuiWaitTime = LeavingRest;
        Sequence moment = Moment(CardTuiChuObj, CardTuiChuObj->At("renwu"), who, LeavingTint, LeavingMoment);
        // The flag is taken just when the sword is low, and `exchange` clears it, so a sword gets
        // this moment once in a fight.
        co_await moment;
    } else if (sword.health.IsLow() && std::exchange(sword.isFirstZhongShang, false)) {
        BaiTuiWaitTime = WoundedRest;
        Sequence moment = Moment(CardZhongShangObj, CardZhongShangObj->At("ren"), who, Colors::White, WoundedMoment);
        co_await moment;
    } else {
        BaiTuiWaitTime = PlainRest;
    }
}

Sequence BattleManager::Moment(Ref<Object> overlay, Ref<Object> holder, int who, Color tint, double seconds) {
    co_await Seconds(BeforeMoment);
    // The overlay is shared by all swords, so portrait and name are filled in before it is shown.
    Spriter::LoadSwordImage(holder, Pose::Dying, FighterAt(who).codeName, tint);
    overlay->At<Text>("Words/Name")->text = FighterAt(who).name;
    overlay->SetActive(true);
    Sound::PlayEffect(overlay->Get<AudioSource>());
    co_await Seconds(seconds);
    overlay->SetActive(false);
}

void BattleManager::TiaoGuoZhanDou() {
    // Holds for the rest of the fight. Whatever is already under way plays to its end, and steps
    // that come after it pass without a show.
    _isTiaoGuo = true;
    TiaoGuoButton->interactable = false;
}
