/*
 * Seeds the generators before each test, undoes that and any replaced clock afterwards, and
 * supplies the shipped sources and tables.
 */
#include "content/ShippedContent.h"

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/Random.h"
#include "engine/services/WallClock.h"
#include "rules/content/ContentManager.h"

void ShippedContent::SetUp() {
    Engine::Random::SeedAll(1);
}

void ShippedContent::TearDown() {
    Engine::Random::SeedAll(std::nullopt);
    Engine::WallClock::Replace({});
}

Packer::Sources ShippedContent::Sources() {
    return {.tables = Engine::Folders::Data() / "content", .layouts = Engine::Folders::Data() / "level-layouts.md"};
}

const Packer::Tables& ShippedContent::Tables() {
    // Built on the first call and shared by later tests in the process, so a test that alters
    // tables must copy them.
    static const Packer::Tables tables(ContentManager::Instance(),
                                       Packer::ParseLayouts(Engine::Files::ReadFile(Sources().layouts)));
    return tables;
}
