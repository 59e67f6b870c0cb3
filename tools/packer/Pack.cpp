#include "packer/Pack.h"

#include "engine/services/Files.h"
#include "framework/core/Error.h"
#include "packer/checks/Checks.h"
#include "rules/content/ContentManager.h"

namespace Packer {

std::string Pack(const Sources& sources, Findings& findings) {
    CheckSources(sources.tables, findings);
    if (!findings.empty()) {
        return {};
    }
    ContentManager content;
    if (!content.LoadFromJson(sources.tables)) {
        throw Zarn::Error("cannot load the tables in {}", sources.tables.string());
    }
    const Tables tables(content, ParseLayouts(Engine::Files::ReadFile(sources.layouts)));
    CheckTables(tables, findings);
    if (!sources.assets.empty()) {
        CheckPictures(tables, sources.assets, findings);
    }
    if (sources.checkTemplates) {
        CheckTemplates(tables, sources.assets, findings);
    }
    if (!findings.empty()) {
        return {};
    }
    // The game answers a file that it cannot index with silence, so any such fault must surface here.
    content.BuildIndex();
    return content.Save();
}

}  // namespace Packer
