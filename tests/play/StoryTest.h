#pragma once

#include "play/ScreenTest.h"
#include "ui/battle/LevelRun.h"

/// A play test of the story, with the steps from the main page into a level and through it.
class StoryTest : public ScreenTest {
protected:
    void OpenChapter(int map, int part) {
        Enter("Main/FightButton");
        Press(fmt::format("Age{}", map));
        Seconds(0.6);
        Press(fmt::format("WorldMap{}/MapPart{}", map - 1, part - 1));
    }

    /// Agrees to go without rewards, if the team is above the level's cap.
    void SetOut(int map, int part, int level) {
        OpenChapter(map, part);
        Press(fmt::format("MapLevel{}/MapLevelButton", level - 1));
        Press("MapPartPanel/FightButton");
        if (MainUI() && Question() == GameText::NoHaveExp) {
            Confirm();
        }
    }

    /// Taps on through talks, signs, fights and finds until the condition holds.
    void PlayUntil(const std::function<bool()>& done) {
        constexpr int MostFrames = 600 * Time::FramesPerSecond;
        constexpr int FramesPerTap = 20;
        for (int frame = 0; !done(); frame += FramesPerTap) {
            if (frame > MostFrames) {
                throw std::runtime_error(fmt::format("the walk is stuck at node {}", LevelRun::Read().node));
            }
            for (const char* control : {"Talk", "Pai2", "TiaoGuoButton", "NextBtn", "OKButton", "GetNewCardPanle",
                                        "ConfirmBox/Confirm", "GoButton", "ReturnButton"}) {
                if (CanReach(control)) {
                    Tap(control);
                    break;
                }
            }
            Frames(FramesPerTap);
        }
    }

    /// Plays until the main page is back, and answers the nodes that were reached.
    std::vector<int> PlayLevel() {
        RunUntil([] { return !MainUI(); }, "the way into the level");
        std::vector<int> route;
        PlayUntil([&] {
            if (const int node = LevelRun::Read().node; node != 0 && (route.empty() || route.back() != node)) {
                route.push_back(node);
            }
            return static_cast<bool>(MainUI());
        });
        return route;
    }

    /// Every fork is decided by this roll, from 0 up to 1.
    static void LoadTheDice(double roll) {
        Random::Stream("fork").Replace([roll] { return roll; });
    }
};
