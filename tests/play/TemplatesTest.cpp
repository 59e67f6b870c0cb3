#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "engine/templates/Template.h"
#include "play/PlayTest.h"

using Templates = PlayTest;

TEST_F(Templates, EveryOneLoads) {
    std::vector<std::string> templates;
    std::string allText;
    for (const std::string& path : Engine::Assets::List("", ".xml")) {
        // The styles and the art's shared symbols are XML files too.
        const std::string text = Engine::Files::ReadFile(*Engine::Assets::Find(path, {".xml"}));
        if (text.find("<Template") != std::string::npos) {
            templates.push_back(path);
            allText += text;
        }
    }
    EXPECT_THAT(templates, testing::Contains("Scenes/Main"));
    for (const std::string& path : templates) {
        // A piece may refer to the template that uses it, and is loaded as a part of that.
        if (allText.find("template=\"" + path + "\"") == std::string::npos) {
            EXPECT_NO_THROW(Engine::CheckTemplate(path));
        }
    }
}
