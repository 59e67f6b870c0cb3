#pragma once

// The rows of the game's tables. Field names are the format of the content file.
#include "rules/records/FeatureConfigs.h"
#include "rules/records/ItemConfigs.h"
#include "rules/records/StoryConfigs.h"
