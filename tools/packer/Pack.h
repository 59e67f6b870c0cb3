#pragma once

#include <filesystem>
#include <string>

#include "packer/checks/AssetChecks.h"

namespace Packer {

struct Sources {
    std::filesystem::path tables;   ///< The folder of JSON tables.
    std::filesystem::path layouts;  ///< The description of the level layouts.
    AssetFolders assets;            ///< With none, no asset is looked for.
    bool checkTemplates = false;
};

/// Loads and checks the tables. Answers the bytes of the content file, or nothing once there are findings.
std::string Pack(const Sources& sources, Findings& findings);

}  // namespace Packer
