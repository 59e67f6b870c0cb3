#pragma once

#include "engine/services/Folders.h"
#include "play/ScreenTest.h"

/// Tests the main screen's services with a feature screen that does nothing by itself.
class SampleScreenTest : public ScreenTest {
protected:
    SampleScreenTest() { Assets::SetOverlay(Engine::Folders::Data() / "fixtures" / "screens"); }
    ~SampleScreenTest() override { Assets::SetOverlay({}); }

    void OpenSample(const std::string& url = "Sample:样例") {
        MainUI()->SwitchPrefabTo(url);
        WaitForSwitch();
    }
    void SlideToSecond() { MainUI()->SwitchPanelTo(At("Sample/First"), At("Sample/Second")); }
};
