#pragma once

#include "ui/toolkit/EngineNames.h"

/// The colour of an action-point bar that is filled to that share: red when low, then `warning`, then white.
Color StaminaColor(float share, Color warning);
