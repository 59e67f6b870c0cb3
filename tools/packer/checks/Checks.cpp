/*
 * Runs the table checks in a fixed order, all of them adding to the same `Findings`.
 */
#include "packer/checks/Checks.h"

namespace Packer {

void CheckTables(const Tables& tables, Findings& findings) {
    for (const auto check : {CheckTuning, CheckItems, CheckForge, CheckLevels, CheckExpeditions, CheckQuests,
                             CheckOffers, CheckTalks, CheckTutorials}) {
        check(tables, findings);
    }
}

}  // namespace Packer
