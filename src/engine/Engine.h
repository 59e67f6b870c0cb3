#pragma once

// The whole engine, for a screen's source file.
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/services/Assets.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/templates/Registry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
