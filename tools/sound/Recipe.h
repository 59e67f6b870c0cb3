#pragma once

#include <pugixml.hpp>

#include "sound/Orchestra.h"

namespace Sound {

/// Mixes the layers of a `<clip>` (see docs/sound.md) in mono. Where a `<sword>` is given, layers of notes that name no
/// instrument are played by it and may quote its phrase.
Wave MixLayers(pugi::xml_node clip, pugi::xml_node sword, Orchestra& orchestra);

}  // namespace Sound
