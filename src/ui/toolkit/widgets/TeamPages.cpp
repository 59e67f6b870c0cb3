/*
 * Lays the player's teams out as pages on one strip and turns them by moving the strip. Fill
 * writes the pages and rests on the first; after that an arrow or a swipe goes through SlideTo,
 * which animates and tells the listeners, while Fill and HoldOn go through JumpTo, which does
 * neither. SlideTo refuses to move during a slide or a hold. The title and arrows are worked out
 * again from teamIndex, teamCount and held after a change to them.
 */
#include "ui/toolkit/widgets/TeamPages.h"

#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/DragWidgets.h"

TEMPLATE_BEHAVIOUR(TeamPages, ZarnBehaviour, _teamObjList, swipe, _moveTime, onPageChanged, LeftButtonClick,
                   RightButtonClick);

namespace {

/// The numeral of team (DuiWu) 1 to 4.
const char* DuiWuString(size_t number) {
    // Counted from 1. Both 0, which wraps to a huge index, and 5 make `at` throw. The result
    // points to a literal, so it outlives the array.
    return std::array{"一", "二", "三", "四"}.at(number - 1);
}

void ShowSword(const Ref<Object>& card, Guid member) {
    const auto sword = Game::Data().GetCardData(member);
    card->At("PlayerInfo")->SetActive(sword != nullptr);
    card->At("LevelText")->SetActive(sword != nullptr);
    if (!sword) {
        return;
    }
    const CARD_CONFIG& config = Game::Content().RequireCardConfig(sword->ItemId);
    card->At<Image>("PlayerInfo/PlayerImage")->sprite = Spriter::GetSprite(config.CodeName);
    card->At<Image>("PlayerInfo/Frame")->sprite =
        Sprite::Load(fmt::format("Kit/item_frame_{}", StarsOf(config.ItemRarity)));
    card->At<Text>("PlayerInfo/Name")->text = config.Name;
    card->At<Text>("LevelText")->text = LevelText(sword->Level);
}

}  // namespace

void TeamPages::Fill() {
    // The strip may have more or fewer pages than the player has teams; the smaller number counts,
    // and spare pages are hidden.
    teamCount = std::min(Game::Data().GetMaxTeam(), _teamObjList->ChildCount());
    for (int team = 0; team < _teamObjList->ChildCount(); ++team) {
        Page(team)->SetActive(team < teamCount);
    }
    for (int team = 0; team < teamCount; ++team) {
        const std::vector<Guid>& members = Game::Data().GetTeam(team);
        for (size_t slot = 0; slot < AVATAR_DATA::TeamSize; ++slot) {
            // Slots past the end of the member list are written too, so a card left from an
            // earlier fill does not stay.
            ShowSword(Page(team)->At(fmt::format("Team/PlayerCard{}", slot)),
                      slot < members.size() ? members[slot] : Guid());
        }
    }
    ShowAwayMarks();
    held = false;
    JumpTo(0);
}

bool TeamPages::IsAway(uint16_t team) {
    const auto expeditions = Game::Data().expeditionData();
    // With no expedition data, or a list too short for this team, the team counts as at home.
    return expeditions && team < expeditions->Items.size() && expeditions->Items[team].ExpedID != 0;
}

void TeamPages::ShowAwayMarks() {
    for (int team = 0; team < teamCount; ++team) {
        Page(team)->At("Fightting")->SetActive(IsAway(team));
    }
}

void TeamPages::HoldOn(uint16_t team) {
    // Set before the jump, because JumpTo redraws the arrows and they must come out disabled.
    held = true;
    JumpTo(team);
}

void TeamPages::Release() {
    held = false;
    ShowTitleAndArrows();
}

void TeamPages::OnFixedStep() {
    // A swipe that is still reported on later steps turns no further page during the slide, since
    // SlideTo refuses it.
    if (swipe->IsDrop) {
        swipe->IsRightOrLeft ? RightButtonClick() : LeftButtonClick();
    }
}

// `team` is signed so that going back from team 0 asks for -1 and is refused, rather than wrapping
// to a large number.
void TeamPages::SlideTo(int team) {
    if (held || _isStartMove || team < 0 || team >= teamCount) {
        return;
    }
    // RestingPlace reads teamIndex, so it has to change before the slide is begun.
    teamIndex = static_cast<uint16_t>(team);
    _isStartMove = true;
    Tween::MoveAnchoredTo(_teamObjList, RestingPlace(), _moveTime, WhileAlive([this] { _isStartMove = false; }));
    ShowTitleAndArrows();
    onPageChanged();
}

void TeamPages::JumpTo(uint16_t team) {
    teamIndex = team;
    _isStartMove = false;
    // A slide still running would carry the strip away from the place set next.
    Tween::Stop(_teamObjList);
    _teamObjList->anchoredPosition = RestingPlace();
    ShowTitleAndArrows();
}

void TeamPages::ShowTitleAndArrows() {
    SetText("TeamText", GameText::Format(GameText::SelectTeam, DuiWuString(teamIndex + 1U)));
    // The left arrow leads to the next team. With three teams and teamIndex 2, 3 < 3 fails, so
    // left is off and right is on.
    At<Button>("LeftButton")->interactable = !held && teamIndex + 1 < teamCount;
    At<Button>("RightButton")->interactable = !held && teamIndex > 0;
}

Vec2 TeamPages::RestingPlace() const {
    // The strip moves against the page's own offset: a page at x 800 is shown with the strip at
    // -800.
    return -Page(teamIndex)->anchoredPosition;
}
