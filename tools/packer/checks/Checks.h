#pragma once

#include <filesystem>

#include "packer/Findings.h"
#include "packer/Tables.h"

/// What the rules and the screens take for granted about the tables. The game itself checks none of it.
namespace Packer {

/// What `LoadFromJson` would pass over or refuse without saying where: a missing table, an unreadable record, a field
/// that the type lacks, an empty or repeated `Uuid`.
void CheckSources(const std::filesystem::path& folder, Findings& findings);

/// All the checks below.
void CheckTables(const Tables& tables, Findings& findings);

void CheckTuning(const Tables& tables, Findings& findings);
/// Swords, enemies, gems, skills, drop groups, signs and the two level tables.
void CheckItems(const Tables& tables, Findings& findings);
void CheckForge(const Tables& tables, Findings& findings);
void CheckLevels(const Tables& tables, Findings& findings);
void CheckExpeditions(const Tables& tables, Findings& findings);
void CheckQuests(const Tables& tables, Findings& findings);
/// Sign-in, the store and the payment products.
void CheckOffers(const Tables& tables, Findings& findings);
/// Story dialogues, tea-party chats and tea-party scenes.
void CheckTalks(const Tables& tables, Findings& findings);
void CheckTutorials(const Tables& tables, Findings& findings);

}  // namespace Packer
