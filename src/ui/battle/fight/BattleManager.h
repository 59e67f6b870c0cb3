#pragma once

#include <array>

#include "rules/battle/BattleCallbackRecorder.h"
#include "ui/battle/LevelRun.h"
#include "ui/battle/fight/Experience.h"
#include "ui/battle/fight/Health.h"
#include "ui/toolkit/ZarnBehaviour.h"

namespace Battle {
class BattleWarp;
}
class BattleCard;
class FighttingPingJi;
class FighttingResult;
class GetNewCard;
class PlayDaShaYi;
class StageSide;
class Tessk_shake;

/// The fight at a story node: the template "Battle". The battle is decided and recorded when the screen is created;
/// it is then played back, reported to the server, graded, and handed over to the result screen.
class BattleManager : public ZarnBehaviour, public Battle::IBattleCallback {
public:
    // The recording's steps. Positions 0 to 4 are the player's swords, and 5 to 9 the enemies.
    void Attack(int from, int to) override;
    void Damage(int who, int amount, bool critical) override;
    void Result(BATTLE_RANK rank) override;

private:
    friend Engine::TemplateAccess<BattleManager>;

    static constexpr int SideSize = 5;

    /// A sword or an enemy, with all that the replay needs of it.
    struct Fighter {
        std::string name;
        std::string codeName;
        Health health;
        Ref<BattleCard> card;
        Ref<Object> bust;
        /// Its blade light; an ordinary enemy has none of its own.
        Ref<Object> daoGuang;
        /// Of an ordinary hit that it deals.
        AudioClip attackSound;
        int attacks = 0;

        // A sword's alone.
        /// From before the fight.
        std::shared_ptr<const CARD_DATA> record;
        Ref<Object> woundedBust;
        /// Its badly wounded (ZhongShang) moment is still to come.
        bool isFirstZhongShang = false;
    };

    static bool IsSword(int position) { return position < SideSize; }
    Fighter& FighterAt(int position);
    StageSide& SideOf(int position) const;

    // BattleManager.cpp: the set-up.
    void OnCreated() override;
    void OnFirstFrame() override;
    void ShowScenery();
    void AddSword(Battle::BattleWarp& warp, std::shared_ptr<const CARD_DATA> record);
    void AddEnemy(Battle::BattleWarp& warp, EnemySlot slot);
    AudioClip LoadAttackAudio(const std::string& codeName) const;

    // BattleManagerReplay.cpp.
    Sequence Opening();
    void ShowRows();
    void TakeStage(int position);
    /// Has the art of the banner, the rows and the overlays made ready during the opening.
    void PrefetchParts();
    /// Has the art of the next attack made ready while this one is shown: the portraits, the blade light, and the
    /// numbers, bars and impacts of the blow, so that none of it holds up the frame that first shows it.
    void PrefetchNextAttack();
    Sequence BattleNextFight(int from, int to);
    void BeginStrike();
    Sequence CutIn();
    void SwingBlade();
    Sequence Blow(int who, int amount, bool critical);
    Sequence Aftermath(int who);
    Sequence Moment(Ref<Object> overlay, Ref<Object> holder, int who, Color tint, double seconds);
    void ClearRoles();
    /// Skips (TiaoGuo) the rest of the fight.
    void TiaoGuoZhanDou();
    void PlayParticle(Ref<Particles> particles) { particles->Play(); }

    // BattleManagerEnding.cpp.
    /// Makes the grade's stamp, hidden, once the last blow has landed, and has its art painted.
    void PrepareStamp();
    /// The server has confirmed the grade (PingJi).
    void Pingji(BATTLE_RANK rank, const RewardList& dropItem);
    /// Makes the result screen, hidden, while the grade is shown, and has its art painted.
    Sequence PrepareResultSoon();
    void PrepareResult();
    void ShowResultPanel(const RewardList& dropItem);
    void Reveal(uint32_t swordId);
    void OnClickDialog();
    void FadeToResult();
    std::string LevelName() const;

    /// An ordinary hit, then a critical one.
    std::array<AudioClip, 2> AttackAudioClip;
    AudioClip fightMusic;
    AudioClip bossMusic;
    /// How far a card steps forward (QianJin), and how long that takes.
    float QianJinNum = 0;
    float MoveTime = 0;
    /// From the start of an attack to the return of its cards.
    float FanjiWaitTime = 0;
    /// The overlays of a sword that leaves the fight (TuiChu), and of one that is badly wounded.
    Ref<Object> CardTuiChuObj;
    Ref<Object> CardZhongShangObj;
    /// The stage (ChuPai) and its halves.
    Ref<Animator> ChuPaiObj;
    Ref<StageSide> FriendlyChuPai;
    Ref<StageSide> EnumiesChuPai;
    /// The blade lights that ordinary enemies share.
    std::vector<Ref<Object>> EnemyShaYiTeXiao;
    Ref<PlayDaShaYi> DaShaYiObject;
    /// The opening banner, its sound, and the clash of its blades (PinDao).
    Ref<Animator> StartFightObj;
    Ref<AudioSource> BattleStartAudio;
    Ref<Particles> _StartFightPingDao;
    /// The two rows of cards.
    Ref<Object> FriendlyObj;
    Ref<Object> EnemyObj;
    /// The bust that speaks the opening line.
    Ref<Animator> _duiZhangAudio;
    Ref<Button> TiaoGuoButton;
    Ref<Tessk_shake> shake;

    LevelRun run;
    const DIVINATION_CONFIG* Div_Config = nullptr;
    Battle::BattleCallbackRecorder Record{*this};
    std::vector<Fighter> swords;
    std::vector<Fighter> enemies;
    /// The position of the sword that speaks the opening line.
    int randomNum = 0;
    Experience playerBefore;

    /// The attack on show.
    int FromIndex = 0;
    int ToIndex = 0;
    bool withSkill = false;
    /// From its start to its blows, and from the return of its cards to the next step.
    double PlayTeXiaoTime = 0;
    double BaiTuiWaitTime = 0;
    bool _isTiaoGuo = false;

    BATTLE_RANK _battleRank = BATTLE_RANK::RANK_FAIL;
    Ref<Object> GradePanel;
    Ref<FighttingPingJi> preparedStamp;
    Ref<FighttingResult> preparedResult;
    Ref<GetNewCard> GetNewCardView;
};
