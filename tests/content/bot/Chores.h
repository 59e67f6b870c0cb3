#pragma once

#include "content/bot/Account.h"

/// What a thrifty player does between fights. None of it buys time or action points.
namespace Bot {

void SignIn(Account& account);
/// Takes the quests on offer and claims those that are done.
void TendQuests(Account& account);
/// Collects finished swords and fills the free slots while tickets and resources last.
void TendForge(Account& account);
/// Fields the strongest swords behind the starter, and feeds the spare ones to the rarest.
void TendTeam(Account& account);
/// Combines what can be combined and fills the team's slots.
void TendGems(Account& account);
/// Spends the day's free tea parties on the starter.
void HoldTeaParties(Account& account);
void CollectExpedition(Account& account);
/// Sends the first team on the latest expedition that the expedition screen would allow.
void StartExpedition(Account& account);

}  // namespace Bot
