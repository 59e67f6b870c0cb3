/*
 * Checks the battle rules by turning the callbacks of a fight into one line of text. Swords go
 * into a fresh battle, which reports attacks, damages and a grade to the chronicle, so the text
 * shows both what happened and in which order. Random draws are held at one half to fix targets
 * and critical hits. The recorder tests put a recorder in front of the same chronicle and replay a
 * battle step by step.
 */
#include <fmt/core.h>

#include "rules/RulesTest.h"
#include "rules/battle/BattleCallbackRecorder.h"
#include "rules/battle/BattleWarp.h"

namespace {

using Battle::Sword;
using Battle::SwordAttributes;

/// Writes a battle down: "0>5" attacks, "5-70" loses life, "!" marks a critical hit, "=2" is the grade.
struct Chronicle : Battle::IBattleCallback {
    void Attack(int from, int to) override { Note(fmt::format("{}>{} ", from, to)); }
    void Damage(int who, int amount, bool critical) override {
        Note(fmt::format("{}-{}{} ", who, amount, critical ? "!" : ""));
    }
    void Result(BATTLE_RANK rank) override { Note(fmt::format("={}", static_cast<int>(rank))); }
    void Note(const std::string& words) {
        text += words;
        afterEach();
    }

    std::string text;
    std::function<void()> afterEach = [] {};
};

class BattleTest : public RulesTest {
protected:
    BattleTest() { FixDraws(0.5); }

    static Sword Ours(int index, SwordAttributes attributes, int level = 1) { return {index, level, true, attributes}; }
    static Sword Theirs(int index, SwordAttributes attributes, int level = 1) {
        return {index, level, false, attributes};
    }
    static std::string Fight(const std::vector<Sword>& swords) {
        Battle::Battle battle;
        for (const Sword& sword : swords) {
            battle.AddSword(sword);
        }
        Chronicle chronicle;
        battle.Fight(chronicle);
        return chronicle.text;
    }
};

// Nobody has any attack, so both swords live through two rounds. The sword added second opens both
// fights: a lead of 10 in prior outweighs two levels, a lead of 7 does not.
TEST_F(BattleTest, SwordsActTwiceInOrderOfSpeedAndLevel) {
    EXPECT_EQ(Fight({Theirs(5, {.life = 100, .prior = 10}, 12), Ours(0, {.life = 100, .prior = 20}, 10)}),
              "0>5 5-0 5>0 0-0 0>5 5-0 5>0 0-0 =5");
    EXPECT_EQ(Fight({Ours(0, {.life = 100, .prior = 17}, 10), Theirs(5, {.life = 100, .prior = 10}, 12)}),
              "5>0 0-0 0>5 5-0 5>0 0-0 0>5 5-0 =5");
}

TEST_F(BattleTest, TheDeadDoNotActAndAWipedOutSideEndsTheBattle) {
    EXPECT_EQ(Fight({Ours(0, {.life = 9, .prior = 1, .attack = 50}), Theirs(5, {.life = 50, .attack = 999})}),
              "0>5 5-50 =0");
}

TEST_F(BattleTest, ABlowIsScaledByCriticalHitDefenceAndTheLevelGap) {
    // With the draw at one half, a crit of 50 is critical and 49 is not. Boost is a percentage:
    // 100 * 150% = 150, of which 30 defence lets 70% through, 105. A higher level strengthens the
    // defence itself: 30 blocks 47 at two levels up, while 0 still blocks nothing at 899.
    const struct {
        int crit, defense, defenderLevel;
        const char* blow;
    } cases[] = {{0, 30, 1, "5-70 "}, {49, 0, 1, "5-100 "}, {50, 0, 1, "5-150! "}, {100, 30, 1, "5-105! "},
                 {0, 100, 1, "5-0 "}, {0, 30, 3, "5-53 "},  {0, 90, 2, "5-0 "},    {0, 0, 900, "5-100 "}};
    for (const auto& [crit, defense, defenderLevel, blow] : cases) {
        const std::string text = Fight({Ours(0, {.life = 1, .prior = 9999, .attack = 100, .crit = crit, .boost = 150}),
                                        Theirs(5, {.life = 1000, .defense = defense}, defenderLevel)});
        EXPECT_TRUE(text.starts_with(std::string("0>5 ") + blow)) << text;
    }
}

TEST_F(BattleTest, SplashHitsAsManyLivingNeighboursAsItsRange) {
    // Returns the text up to the first enemy attack. The draw picks sword 7 as the target; a
    // neighbour takes 40% of 100, and 6 halves its 40 to 20 by defence. In the last case 8 starts
    // dead, so an unlimited range finds three neighbours.
    const auto firstAttack = [](int range, int rate, int lifeOfEight) {
        const std::string text =
            Fight({Ours(0, {.life = 1, .prior = 1, .attack = 100, .msrange = range, .msrate = rate}),
                   Theirs(5, {.life = 999}), Theirs(6, {.life = 999, .defense = 50}), Theirs(7, {.life = 999}),
                   Theirs(8, {.life = lifeOfEight}), Theirs(9, {.life = 999})});
        return text.substr(0, text.find("5>0"));
    };
    EXPECT_EQ(firstAttack(0, 40, 999), "0>7 7-100 ");
    EXPECT_EQ(firstAttack(1, 40, 999), "0>7 7-100 6-20 ");
    EXPECT_EQ(firstAttack(2, 40, 999), "0>7 7-100 9-40 6-20 ");
    EXPECT_EQ(firstAttack(INT32_MAX, 40, 0), "0>7 7-100 9-40 5-40 6-20 ");
}

TEST_F(BattleTest, TheGradeFollowsTheLeadInLifeLeft) {
    // Our sword stays unhurt and strikes twice, so the lead is twice the attack out of 1000: 99
    // gives 19.8% and grade 4, 101 gives 20.2% and grade 3. The steps lie at 20, 40, 60 and 80%,
    // and 400 shows that exactly 80% earns the best grade.
    const std::pair<int, char> gradeOfAttack[] = {{0, '5'},   {1, '4'},   {99, '4'},  {101, '3'}, {199, '3'},
                                                  {201, '2'}, {301, '1'}, {399, '1'}, {400, '0'}};
    for (const auto& [attack, grade] : gradeOfAttack) {
        EXPECT_EQ(Fight({Ours(0, {.life = 1, .attack = attack}), Theirs(5, {.life = 1000})}).back(), grade) << attack;
    }
    EXPECT_EQ(Fight({Theirs(5, {.life = 10})}), "=5");
    EXPECT_EQ(Fight({}), "=5");
}

TEST_F(BattleTest, StartingLifeComesFromLevelGemsWoundsAndTheSign) {
    CARD_DATA card(Iron, 0);
    card.Level = 11;
    card.Plugins[0] = {2002, {.HP = 50}};
    card.Plugins[1] = {0, {.HP = 999}};
    // A left of -1 means unhurt, and more than the full 659 is cut down to it. The bonus is added
    // after that, and the sum stays at 1 or more for a living sword; one with 0 left stays dead
    // despite its bonus, as the warp below shows. The gem without an item id adds nothing.
    const auto life = [&](int bonus, int left) {
        return Battle::BattleWarp().AddFriendly(0, card, {.HP = bonus}, left);
    };
    EXPECT_EQ(life(0, -1), 609 + 50);
    EXPECT_EQ(life(0, 9999), 609 + 50);
    EXPECT_EQ(life(30, 100), 130);
    EXPECT_EQ(life(-500, 100), 1);

    Battle::BattleWarp warp;
    EXPECT_EQ(warp.AddFriendly(0, card, {.HP = 30}, 0), 0);
    EXPECT_EQ(warp.AddEnemy(5, 2, {.HP = 100}), 101);  // 1.02 as a float is just below 1.02.
    Chronicle chronicle;
    warp.Fight(chronicle);
    EXPECT_EQ(chronicle.text, "=5");
}

class RecorderTest : public testing::Test {
protected:
    RecorderTest() {
        recorder.Attack(0, 5);
        recorder.Damage(5, 9, true);
        recorder.Damage(6, 3, true);
        recorder.Attack(5, 0);
        recorder.Damage(0, 1, false);
        recorder.Result(BATTLE_RANK::RANK_A);
    }

    Chronicle chronicle;
    Battle::BattleCallbackRecorder recorder{chronicle};
};

TEST_F(RecorderTest, AStepIsAnAttackWithItsDamages) {
    EXPECT_EQ(chronicle.text, "");
    recorder.Play();
    EXPECT_EQ(std::exchange(chronicle.text, ""), "0>5 5-9! 6-3! ");
    recorder.Next();
    EXPECT_EQ(std::exchange(chronicle.text, ""), "5>0 0-1 ");
    recorder.Next();
    EXPECT_EQ(chronicle.text, "=2");
    EXPECT_THROW(recorder.Next(), std::out_of_range);
}

TEST_F(RecorderTest, TheNextAttackIsForeseenWithoutBeingReplayed) {
    EXPECT_EQ(recorder.NextAttack(), std::pair(0, 5));
    recorder.Play();
    EXPECT_EQ(recorder.NextAttack(), std::pair(5, 0));
    recorder.Next();
    // The result is still waiting to be played here, but it is not an attack.
    EXPECT_EQ(recorder.NextAttack(), std::nullopt);
    EXPECT_EQ(chronicle.text, "0>5 5-9! 6-3! 5>0 0-1 ");
}

TEST_F(RecorderTest, SkippingFromInsideTheObserverReplaysEachEntryOnce) {
    // Calls Next from within the callback that Next or Play is making. The recorder must therefore
    // have moved past an entry before handing it on, or the nested call would play it again.
    // Finished guards the end, where Next throws.
    chronicle.afterEach = [this] {
        if (!recorder.Finished()) {
            recorder.Next();
        }
    };
    recorder.Play();
    EXPECT_EQ(chronicle.text, "0>5 5-9! 6-3! 5>0 0-1 =2");
}

}  // namespace
