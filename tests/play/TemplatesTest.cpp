#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "engine/templates/Template.h"
#include "play/PlayTest.h"

using Templates = PlayTest;

TEST_F(Templates, EveryOneLoads) {
    int checked = 0;
    for (const std::string& path : Engine::Assets::List("", ".xml")) {
        // The styles and the art's shared symbols are XML files too.
        if (Engine::Files::ReadFile(*Engine::Assets::Find(path, {".xml"})).find("<Template") != std::string::npos) {
            EXPECT_NO_THROW(Engine::CheckTemplate(path));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
