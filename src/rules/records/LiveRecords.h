#pragma once

// The player's state. Field names and defaults are the format of the save file and of the record pushes.
// Times are server-time stamps, 0 for never. An array read from a save may be shorter than its default.
#include "rules/records/ItemRecords.h"
#include "rules/records/PlayerRecords.h"
#include "rules/records/ProgressRecords.h"
