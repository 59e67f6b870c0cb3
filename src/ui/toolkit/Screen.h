#pragma once

// What every screen's source file needs; its header needs only ZarnBehaviour.h. See docs/screens.md.
#include "framework/core/Error.h"
#include "ui/toolkit/Formats.h"
#include "ui/toolkit/Game.h"
#include "ui/toolkit/GameText.h"
#include "ui/toolkit/NewbieGuide.h"
#include "ui/toolkit/PrefKeys.h"
#include "ui/toolkit/PrefabResource.h"
#include "ui/toolkit/SelfPlayerPrefs.h"
#include "ui/toolkit/Sound.h"
#include "ui/toolkit/Spriter.h"
#include "ui/toolkit/ZarnBehaviour.h"
