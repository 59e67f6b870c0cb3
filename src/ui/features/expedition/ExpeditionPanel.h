#pragma once

#include "rules/records/ProgressRecords.h"
#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/ConfirmBox.h"

class AwardStrip;
class ExpeditionRoute;
class ExpeditionTutorial;
class TeamPages;

/// One expedition: the player chooses a team and sends it off, follows it along the route, hurries or recalls it, and
/// collects what it brings back.
class ExpeditionPanel : public ZarnBehaviour {
public:
    void ShowMapLevelInfo(uint16_t expenID);

private:
    friend Engine::TemplateAccess<ExpeditionPanel>;

    enum class Stage {
        Closed,
        /// No team is on the expedition.
        Idle,
        /// The effects play; then the server is asked.
        Departing,
        Running,
        /// The flag hurries to its last node.
        Marching,
        /// The server has been told of the arrival. If it refuses, the next opening tells it again.
        Reported,
        Arrived,
    };

    // ExpeditionPanel.cpp: the description, the controls and the departure.

    void OnCreated() override;
    void OnFirstFrame() override;
    void ShowStars();
    void EnterStage(Stage next);
    void ShowIdle();
    /// An empty hint hides the box.
    void ShowHint(const std::string& hint);
    /// The departure checks ("cannot fight"): says why the team shown may not go, or lets it.
    void BuNengFight();
    void FightButtonClick();
    Sequence StartExpedition(uint16_t team);
    void ReturnUpPanel();

    // ExpeditionPanelJourney.cpp: from the moment that the record shows a team on the expedition.

    void UpdateExpeditionData();
    void FollowTeam(uint16_t team, const EXPEDITION_DATA_ITEM& item);
    void ShowArrival();
    void OnFixedStep() override;
    /// Where the flag should be now, in nodes from the camp.
    float TravelledPosition() const;
    uint64_t ElapsedSeconds() const;
    void UpdateTime();
    void ShowProgress(uint64_t secondsLeft, uint64_t done, uint64_t whole);
    void ReportArrival(uint32_t TimeCost);
    bool IsTravelling() const;
    /// Takes back the question about the journey (hurry it, recall it), which no longer has anything to ask about.
    void WithdrawQuestion();

    void QuickFightButtonClick();
    void QuickFightEvent(bool confirmed, uint32_t TimeCost);
    /// The quick march (XingJun).
    Sequence UpdateXingJun(uint32_t TimeCost);
    /// The recall (GuiHuan).
    void GuiHuanButtonClick();
    void GuiHuanEvent();
    void EndExpedButtonClick();
    void ExpeditionEnd(RewardList rewards);

    Ref<Object> MapSelectPanel;
    Ref<ExpeditionTutorial> tutorial;
    Ref<ExpeditionRoute> route;
    Ref<TeamPages> teams;
    /// The chart's landscape, and the picture for each era.
    Ref<Image> landscape;
    std::vector<Sprite> eraLandscapes;
    /// The row of difficulty (NaDu) stars.
    Ref<Object> _naDuObj;
    /// The progress (JinDu), and the duration or the time left (ChuZhengTime).
    Ref<Text> _jinDu;
    Ref<Slider> progressBar;
    Ref<Text> _chuZhengTime;
    /// The hint (TiShi); its parent is the box.
    Ref<Text> _tiShiText;
    Ref<Button> _fightButton;
    Ref<Button> _guiHuanButton;
    Ref<Button> _quickFightButton;
    Ref<Button> _endExpedButton;
    Ref<Button> backButton;
    Ref<AwardStrip> awards;
    /// The departure's effects (TeXiao): one over each place of the team, and the bursts.
    std::vector<Ref<Particles>> ExpeditionStartTeXiao;
    std::vector<Ref<Particles>> BoomTeXiao;

    Stage stage = Stage::Closed;
    EXPEDITION_CONFIG ExpeditionConfig;
    /// The team on this expedition and its entry in the record; they hold from `Running` on.
    uint16_t TeamIndex = 0;
    EXPEDITION_DATA_ITEM journey;
    /// The last question about the journey.
    QuestionTicket journeyQuestion = NoQuestion;
};
