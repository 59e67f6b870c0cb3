/*
 * Works out which team line-ups must be sent to put a sword into a position, without sending or
 * changing anything. Plan edits copies of the teams and returns either those or a refusal text, so
 * a caller must look at `refusal` first.
 */
#include "ui/swords/team/TeamChange.h"

#include <algorithm>
#include <set>

#include "ui/toolkit/Game.h"
#include "ui/toolkit/GameText.h"
#include "ui/toolkit/widgets/TeamPages.h"

namespace {

TeamChange::Team CopyOf(uint16_t team) {
    return {team, Game::Data().GetTeam(team)};
}

// Twins are two swords of the same ItemId, even with different Guids. Empty positions are skipped,
// or two of them would count as a pair.
bool HasTwins(const TeamChange::Team& team) {
    std::set<uint32_t> kinds;
    return std::ranges::any_of(team.members, [&kinds](Guid member) {
        return !member.IsEmpty() && !kinds.insert(Require(Game::Data().GetCardData(member)).ItemId).second;
    });
}

TeamChange Checked(std::vector<TeamChange::Team> teams) {
    if (std::ranges::any_of(teams, HasTwins)) {
        return {.refusal = GameText::SameSwords};
    }
    return {.teams = std::move(teams)};
}

}  // namespace

bool IsAway(const CARD_DATA& card) {
    int team = 0;
    int position = 0;
    return Game::Data().GetTeamLocation(card, team, position) && TeamPages::IsAway(static_cast<uint16_t>(team));
}

TeamChange TeamChange::Plan(uint16_t team, size_t position, const CARD_DATA* sword) {
    Team target = CopyOf(team);
    int sourceTeam = 0;
    int sourcePosition = 0;
    // A sword from no team, or none at all, touches the target only; the former member is simply
    // replaced.
    if (!sword || !Game::Data().GetTeamLocation(*sword, sourceTeam, sourcePosition)) {
        target.members.at(position) = sword ? sword->Uuid : Guid();
        return Checked({target});
    }
    // Trading places within a team cannot bring in a twin, so this skips Checked.
    if (sourceTeam == team) {
        std::swap(target.members.at(position), target.members.at(static_cast<size_t>(sourcePosition)));
        return {.teams = {target, target}};
    }
    if (IsAway(*sword)) {
        return {.refusal = GameText::IsExpediting};
    }
    Team source = CopyOf(static_cast<uint16_t>(sourceTeam));
    std::swap(target.members.at(position), source.members.at(static_cast<size_t>(sourcePosition)));
    // Both teams are checked, because the member sent back may meet its twin in the source team.
    return Checked({target, source});
}
