#pragma once

#include <array>

#include "rules/records/Values.h"
#include "ui/battle/LevelRun.h"
#include "ui/battle/fight/Experience.h"
#include "ui/toolkit/ZarnBehaviour.h"

class CardsData;
class MapPointLogic;

/// The screen after a story fight: the grade, and what the player and each sword gained and lost. It leads on to the
/// next node, or home. The template "Result".
class FighttingResult : public ZarnBehaviour {
public:
    /// What the fight knows of the sword at one position.
    struct Fought {
        Experience before;
        int maxHealth = 0;
    };

    /// The records must be those after the fight: the experience shown is their distance from what is given here.
    /// The screen may still be hidden: the player's count starts once it is shown.
    void Result(BATTLE_RANK rank, const std::vector<Fought>& swords, Experience playerBefore);
    /// Has the art of the screen as `Result` set it painted, at the sizes its entrance shows, and kept until it is
    /// shown.
    void PrefetchArt();

private:
    friend Engine::TemplateAccess<FighttingResult>;

    void OnFirstFrame() override;
    void ShowGrade(BATTLE_RANK rank);
    void ShowPlayer(Experience before);
    Sequence CountPlayerExp(Experience shown, uint32_t gain);
    void ShowSwords(const std::vector<Fought>& swords);
    void OfferOnlyReturn();
    Ref<MapPointLogic> Walk() const;
    void OnClickGo();
    void Continue();
    void OnClickReturn();

    Ref<Slider> _playerExpSlider;
    Ref<Text> _playerExpText;
    Ref<Particles> _playerExpTeXiao;
    Ref<Image> _pingJiBg;
    Ref<Image> _pingJiImage;
    /// The pictures of the grades (PingJi) SS to C, then the background of a defeat.
    std::array<Sprite, 6> PingJi;
    /// By team slot.
    std::array<Ref<CardsData>, 5> PlayerCards;
    Ref<Object> ReturnButton;
    Ref<Object> GoButton;

    LevelRun run;
    /// The player's experience before the fight, and what it gained, counted once the screen is shown.
    Experience playerShown;
    uint32_t playerGain = 0;
    /// The sum of the swords' levels after any rise (ShengJiHou).
    int ShengJiHouLevel = 0;
};
