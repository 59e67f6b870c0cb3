#pragma once

#include <filesystem>
#include <vector>

#include "packer/Findings.h"
#include "packer/Tables.h"

/// The assets that the screens load by names taken from the tables.
namespace Packer {

/// Searched in order, as the game searches the written and the baked assets.
using AssetFolders = std::vector<std::filesystem::path>;

/// Portraits, icons, story pictures and tea-party previews.
void CheckPictures(const Tables& tables, const AssetFolders& folders, Findings& findings);
/// The tea-party scenes, and the level maps, whose way points must match their layouts.
void CheckTemplates(const Tables& tables, const AssetFolders& folders, Findings& findings);

}  // namespace Packer
