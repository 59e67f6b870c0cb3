/*
 * Stages a talk of one or two pages over the map between a right-hand and a left-hand speaker.
 * Both public talks store who stands where in members and then go through UIUpdate, which fades in
 * and fills the dialog. ShowSpeakers reads those members later, from the dialog's callback, to
 * light the one who speaks.
 */
#include "ui/battle/map/LevelStartAndBoss.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(LevelStartAndBoss, Behaviour, dialog, fadeMask, Harnek, LeftSwordImage, RightSwordImage);

namespace {

/// Whose lines stand first in `DialogEnemys` and in `DialogTeams`.
constexpr uint32_t FirstStoryBoss = 20026;
constexpr uint32_t FirstSword = 10001;

const std::string* LineOf(const Pages& lines, uint32_t firstId, uint32_t id) {
    // With a first id of 10001, id 10003 gives index 2. The lower bound is tested first, since the
    // unsigned subtraction would wrap for a smaller id.
    return id >= firstId && id - firstId < lines.size() ? &lines[id - firstId] : nullptr;
}

const std::string* BossLine(const MAP_NODE_CONFIG& node) {
    return LineOf(GameText::DialogEnemys, FirstStoryBoss, node.Enemy01_Id);
}

}  // namespace

bool LevelStartAndBoss::HasBossTalk(const MAP_NODE_CONFIG& node) {
    return node.IsFinish && BossLine(node) != nullptr;
}

void LevelStartAndBoss::TalkOfNewAge(const CARD_CONFIG& captain, uint16_t age, Callback then) {
    _isShowHarnek = true;
    RightCodeName = captain.CodeName;
    // Ages count from 1, so age 2 takes the second entry of both lists; `at` throws for an age
    // that has none.
    UIUpdate({captain.Name, GameText::SmithName},
             {GameText::DuiZhangLevelOpen.at(age - 1), GameText::HarnekLevelOpen.at(age - 1)}, std::move(then));
}

void LevelStartAndBoss::TalkWithBoss(const CARD_CONFIG& captain, const MAP_NODE_CONFIG& node, Callback then) {
    const MAP_ENEMY_CONFIG& boss = Game::Content().GetMapEnemyConfig(node.Enemy01_Id);
    _isShowHarnek = false;
    LeftCodeName = captain.CodeName;
    RightCodeName = boss.CodeName;
    // Needs a node for which HasBossTalk is true, as BossLine is null for a boss without a line.
    Pages lines = {*BossLine(node)};
    if (const std::string* answer = LineOf(GameText::DialogTeams, FirstSword, captain.ItemId)) {
        lines.push_back(*answer);
    }
    UIUpdate({boss.Name, captain.Name}, std::move(lines), std::move(then));
}

void LevelStartAndBoss::UIUpdate(Pages names, Pages contents, Callback then) {
    dialog->OnNextFun = [this] { ShowSpeakers(); };
    // The overlay is hidden before `then` runs, so whatever follows starts on a clear map.
    dialog->OnFinishFun = [this, then = std::move(then)] {
        SetActive(false);
        then();
    };
    fadeMask->Fade([this, names = std::move(names), contents = std::move(contents)] {
        SetActive(true);
        Harnek->SetActive(_isShowHarnek);
        LeftSwordImage->SetActive(!_isShowHarnek);
        dialog->Names = names;
        dialog->SetContents(contents);
    });
}

void LevelStartAndBoss::ShowSpeakers() {
    // Pages alternate: index 0 belongs to the right speaker and index 1 to the left, which is why
    // names and contents are passed with the right speaker first.
    const bool leftSpeaks = dialog->ContentsIndex() % 2 == 1;
    const Color leftAlpha = leftSpeaks ? Colors::White : Colors::Grey;
    const Color rightAlpha = leftSpeaks ? Colors::Grey : Colors::White;
    if (_isShowHarnek) {
        Harnek->At<Image>("Image")->color = leftAlpha;
    } else {
        Spriter::LoadSwordImage(LeftSwordImage, Pose::Stand, LeftCodeName, leftAlpha, true);
    }
    Spriter::LoadSwordImage(RightSwordImage, _isShowHarnek ? Pose::Stand : Pose::Fight, RightCodeName, rightAlpha,
                            true);
    dialog->PutNameOnLeft(leftSpeaks);
}
