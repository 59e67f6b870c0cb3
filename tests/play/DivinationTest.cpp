/*
 * Checks the weighted drawing of signs, then plays the divination screen that comes before a
 * fight. The draw tests feed scripted or seeded numbers, so the expected results follow from the
 * weights by hand. The screen tests set the player's money to the price or to one below it, which
 * decides between a paid peek and a blind pick, and then follow the chosen sign's name into the
 * battle.
 */
#include "play/StoryTest.h"
#include "rules/livedata/Prices.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/map/PaiInfo.h"
#include "ui/battle/map/WeightedDraw.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Rolls these whole numbers in turn, out of `total`.
Random Rolling(std::vector<int> rolls, int total) {
    Random random(0);
    // The half puts each value in the middle of its slot, away from rounding at the edges: roll 1
    // of 4 gives 0.375. A draw beyond the list makes at() throw.
    random.Replace([rolls, total, next = size_t{0}]() mutable { return (rolls.at(next++) + 0.5) / total; });
    return random;
}

TEST(WeightedDraw, EachIndexTakesExactlyItsWeightOfTheRolls) {
    // The weights add up to 4: rolls 0 and 1 fall on index 1, roll 2 on index 2 and roll 3 on
    // index 4.
    Random random = Rolling({0, 1, 2, 3}, 4);
    for (const size_t expected : {1, 1, 2, 4}) {
        EXPECT_EQ(DrawWeighted({0, 2, 1, 0, 1}, random), expected);
    }
}

TEST(WeightedDraw, ARepeatedSignMovesToTheEnd) {
    // The third roll repeats sign 0, so [0, 1] becomes [1, 0] before 2, 3 and 4 follow.
    Random random = Rolling({0, 1, 0, 2, 3, 4}, 5);
    EXPECT_THAT(DrawDistinct({1, 1, 1, 1, 1}, 5, random), ElementsAre(1, 0, 2, 3, 4));
}

TEST(WeightedDraw, TheDrawEndsWhenTooFewRowsCanBeDrawn) {
    Random random(1);
    EXPECT_THAT(DrawDistinct({3, 0, 1, 0, 0, 1}, 5, random), UnorderedElementsAre(0, 2, 5));
    EXPECT_THAT(DrawDistinct({0, 0}, 5, random), IsEmpty());
    EXPECT_THAT(DrawDistinct({}, 5, random), IsEmpty());
}

class DivinationTest : public StoryTest {
protected:
    void StartWith(uint32_t money) {
        StartAsVeteran({.money = money});
        SetOut(1, 1, 1);
        Wait("KuiShiButton");
        Seconds(1);
    }

    static int FacesShown() {
        return static_cast<int>(std::ranges::count_if(
            At("Signs")->Children(), [](const Ref<Object>& sign) { return sign->At("Slip/Face")->ActiveSelf(); }));
    }

    void ExpectFightWithSign(const std::string& sign) {
        // Read before the run, while the sign is still on the screen.
        const std::string name = TextAt(sign + "/Slip/Face/Name");
        RunUntil([] { return !IsShown("FanPai"); });
        EXPECT_EQ(BattleUIManager::Current()->DivinationConfig->SignName, name);
    }
};

TEST_F(DivinationTest, APeekIsPaidForOnceAndShowsEverySign) {
    // The purse holds one price exactly: a charge on Cancel would leave too little for the Confirm
    // below.
    StartWith(Prices::Divination());
    Tap("KuiShiButton");
    Press("ConfirmBox/Cancel");
    Seconds(1);
    EXPECT_EQ(FacesShown(), 0);

    Tap("KuiShiButton");
    Press("ConfirmBox/Confirm");
    Seconds(1);
    EXPECT_EQ(FacesShown(), 5);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 0);
    EXPECT_THAT(TextAt("KuiShiText"), testing::StartsWith("剩余 符×0 "));
    EXPECT_FALSE(CanReach("KuiShiButton"));
    Tap("Pai4");
    ExpectFightWithSign("Pai4");
}

TEST_F(DivinationTest, WithoutTheMoneyOneSignIsPickedBlind) {
    StartWith(Prices::Divination() - 1);
    Tap("KuiShiButton");
    Expect(GameText::NoMoneyBuNengKuiShi);
    Press("ConfirmBox/Confirm");

    Tap("Pai1");
    Seconds(0.5);
    EXPECT_EQ(FacesShown(), 1);
    EXPECT_FALSE(CanReach("Pai3"));
    EXPECT_FALSE(CanReach("KuiShiButton"));
    Seconds(1.5);
    EXPECT_EQ(FacesShown(), 5);
    ExpectFightWithSign("Pai1");
}

TEST_F(DivinationTest, ASignListsOnlyWhatItChanges) {
    DIVINATION_CONFIG sign;
    sign.Add = {.ATT = 25, .DEF = -5, .SPU_Range = 1};
    sign.DivinationRank = DIVINATION_RANK::ZUQ;
    Show("Prefab/Story/Sign")->Get<PaiInfo>()->ShowPaiInfo(sign);
    EXPECT_EQ(TextAt("Face/Rank"), "中上签");
    EXPECT_EQ(TextAt("Face/Attributes"), "攻击+25\n防御-5");
}

}  // namespace
