/*
 * Runs the team panel: tabs choose or buy a team, and slots lead to the sword picker or to the
 * details. OnAvatarDataUpdated is the shared redraw, called for new player data, a changed tab or
 * an unlocked team, and it draws whatever CurrentTeamIndex names. A change of member goes from
 * ChangeMember through the picker to SetTeamMember, which has TeamChange plan it and sends the
 * resulting teams to the server. The tutorials hook into the same steps.
 */
#include "ui/swords/team/TeamView.h"

#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/team/CardView.h"
#include "ui/swords/team/TeamChange.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/TeamPages.h"

TEMPLATE_BEHAVIOUR(TeamView, ZarnBehaviour, IsExpediting, cardView, tab, teamSlots, ChangeTeam, ChangeMember,
                   ShowSwordInfo);

namespace {

/// The entries of `GameText::OpenTeam`.
enum OpenTeamText { OpensAtLevel, OpenSecondFirst, AskPrice, OpenThirdFirst };

constexpr int SecondTeam = 1;
/// The two empty positions that the first tutorial fills, in its order.
constexpr int FirstTutorialPosition = 2;
constexpr int SecondTutorialPosition = 1;

}  // namespace

void TeamView::OnFirstFrame() {
    Game::OnUpdate<AVATAR_DATA>(this, &TeamView::OnAvatarDataUpdated);
    Game::Events()._UnlockTeamResult.AddListener(this, &TeamView::OnUnlockTeamResult);
    // The slots must be drawn before the tutorials begin: BeginGemTutorial reads which objects are
    // active.
    OnAvatarDataUpdated();
    BeginTeamTutorial();
    BeginGemTutorial();
}

void TeamView::ChangeTeam(bool isOn) {
    // One switch is reported by the tab going off as well as by the one going on; only the latter
    // counts.
    if (!isOn) {
        return;
    }
    const auto team =
        static_cast<int>(std::ranges::find_if(tab, [](const auto& each) { return each->IsOn(); }) - tab.begin());
    // Compares an index with a count: with two teams open, tabs 0 and 1 show a team and tab 2
    // leads to an offer. CurrentTeamIndex changes only for an open team, so a redraw puts the
    // former tab back on.
    if (team >= Game::Data().GetMaxTeam()) {
        OfferTeam(team);
        return;
    }
    CurrentTeamIndex = static_cast<uint16_t>(team);
    OnAvatarDataUpdated();
    Get<Animator>()->Play("Deal");
}

void TeamView::OfferTeam(int team) {
    if (Game::Player()->Level < LiveDataCommon::SecondTeamLevel) {
        MainUI()->ShowConfirm(GameText::OpenTeam[team == SecondTeam ? OpensAtLevel : OpenSecondFirst]);
        OnAvatarDataUpdated();
        return;
    }
    // Teams open in order. With one open, tab 1 is on sale, while tab 2 exceeds the count and
    // needs tab 1 first.
    if (team > Game::Data().GetMaxTeam()) {
        MainUI()->ShowConfirm(GameText::OpenTeam[OpenThirdFirst]);
        return;
    }

    // Prices count teams from one, tabs from zero.
    const uint32_t price = Prices::Team(team + 1);
    const std::string question = PriceText(GameText::OpenTeam[AskPrice], price);
    if (Game::Player()->Money < price) {
        MainUI()->AskToPay(question, price, {});
        return;
    }
    MainUI()->ShowConfirm(question, WhileAlive([this](bool confirmed) {
                              if (!confirmed) {
                                  // Declined, so the mark goes back to the tab of the team still
                                  // shown.
                                  OnAvatarDataUpdated();
                                  return;
                              }
                              Game::Server().UnlockTeam();
                              MainUI()->BeginWaitSendMessage();
                          }));
}

void TeamView::OnUnlockTeamResult(int teamCount) {
    // The newly opened team is the last one, so a count of 3 selects index 2.
    CurrentTeamIndex = static_cast<uint16_t>(teamCount - 1);
    OnAvatarDataUpdated();
    Sound::PlayEffect("Music/YinXiao/unlock");
    Get<Animator>()->Play("Deal");
}

void TeamView::OnAvatarDataUpdated() {
    for (size_t team = 0; team < tab.size(); ++team) {
        // Without Notify::No, setting the tabs here would call ChangeTeam, which calls this method
        // again.
        tab[team]->SetOn(team == CurrentTeamIndex, Notify::No);
        tab[team]->At("Lock")->SetActive(static_cast<int>(team) >= Game::Data().GetMaxTeam());
    }
    const bool isAway = TeamPages::IsAway(CurrentTeamIndex);
    IsExpediting->SetActive(isAway);

    const std::vector<Guid>& members = Game::Data().GetTeam(CurrentTeamIndex);
    for (size_t position = 0; position < teamSlots.size(); ++position) {
        // `at` throws if the team's record has fewer entries than there are slots.
        teamSlots[position]->UIUpdate(Game::Data().GetCardData(members.at(position)), isAway);
    }
}

void TeamView::ChangeMember(int position) {
    using SwordSorter::WT;
    GuideThroughPicker(position);

    const auto slot = static_cast<size_t>(position);
    // Swords in a team on an expedition are left out of the picker. The present member is
    // preselected below, so confirming with nothing selected means taking it out.
    PickRequest request{
        .Filters = SwordSorter::GetItemValues(std::not_fn(IsAway), {WT::index, WT::level, WT::star, WT::team}),
        .Action = WhileAlive([this, slot] { SetTeamMember(slot); }),
    };
    if (const Guid member = teamSlots.at(slot)->CardUuid; !member.IsEmpty()) {
        request.selGuids = {member};
    }
    ItemView::GetItemView()->Show(ItemView::ShowType::Sword, std::move(request));
}

void TeamView::SetTeamMember(size_t position) {
    const std::vector<Guid>& chosen = ItemView::selectedGuids;
    const std::shared_ptr<CARD_DATA> sword = chosen.empty() ? nullptr : Game::Data().GetCardData(chosen.front());
    // Chosen but no longer found is not the same as none chosen: passing null on to Plan would
    // empty the position.
    if (!chosen.empty() && !sword) {
        return;
    }
    const TeamChange change = TeamChange::Plan(CurrentTeamIndex, position, sword.get());
    if (change.refusal) {
        MainUI()->ShowConfirm(change.refusal);
        return;
    }
    // Compares with the slot before any message goes out, so that choosing the same sword again
    // brings no greeting.
    if (sword && sword->Uuid != teamSlots[position]->CardUuid) {
        teamSlots[position]->Welcome();
    }
    // A trade between two teams sends two messages, and each is paired with its own wait.
    for (const TeamChange::Team& team : change.teams) {
        Game::Server().TeamBuild(team.index, team.members);
        MainUI()->BeginWaitSendMessage();
    }
}

void TeamView::ShowSwordInfo(int position) {
    MainUI()->SwitchPanelTo(object, cardView->object);
    cardView->Show(teamSlots.at(static_cast<size_t>(position))->CardUuid);
}

void TeamView::BeginTeamTutorial() {
    if (!GuideStates::IsAt(GuideStates::Team)) {
        return;
    }
    Guide()->Talk(this, GameText::TeamTalkerContents2, Side::Left, [this] {
        Guide()->Talk(this, GameText::TeamTalkerContents3, Side::Left, [this] {
            Guide()->TalkThenPoint(GameText::TeamTalkerContents4, Side::Left, teamSlots[FirstTutorialPosition]->object);
        });
        Guide()->ShowObj(tab.front()->object, false);
    });
}

void TeamView::GuideThroughPicker(int position) {
    const bool isFirst = position == FirstTutorialPosition;
    if (!SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin) ||
        (!isFirst && position != SecondTutorialPosition)) {
        return;
    }
    // The rows are read inside the callback, because ChangeMember opens the picker only after this
    // method has returned.
    Guide()->Talk(this, GameText::TeamTalkerContents5, Side::Left, [isFirst] {
        const Ref<ItemView> picker = ItemView::GetItemView();
        const Ref<Object> row = picker->ShownRow(isFirst ? 1 : 2);
        // The first step needs a sword in row 1, and without one the tutorial ends. The second
        // wants row 2 and falls back on the OK button.
        if (isFirst && !row) {
            Guide()->End();
            GuideStates::Finish();
            return;
        }
        Guide()->ShowObj(row ? row : picker->okbtn, true);
        GuideStates::Set(isFirst ? GuideStates::Team1 : GuideStates::Team2);
    });
}

void TeamView::BeginGemTutorial() {
    if (!SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstGem)) {
        return;
    }
    const Ref<Object> details = teamSlots.front()->DetailBtn->object;
    // An empty first position has its details button switched off, and a team that is away has it
    // disabled. Either way there is nothing to press, so the tutorial is marked as done.
    if (IsExpediting->ActiveSelf() || !details->ActiveSelf()) {
        SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::Done);
        Guide()->HideBackground();
        return;
    }
    Guide()->TalkThenPoint(GameText::GemCombineTalkerContents7, Side::Left, details);
}
