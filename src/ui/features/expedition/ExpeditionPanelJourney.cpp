/*
 * Follows a team from the moment the record lists the expedition until its rewards are shown.
 * `UpdateExpeditionData` reacts to the record, and while the stage is `Running` each fixed step
 * works out time, progress and flag afresh from `journey`. Arrival by the clock or by a paid quick
 * march ends in `ReportArrival`; equal start and end times in the record then lead to
 * `ShowArrival`.
 */
#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/features/expedition/ExpeditionPanel.h"
#include "ui/features/expedition/ExpeditionRoute.h"
#include "ui/features/expedition/ExpeditionTutorial.h"
#include "ui/toolkit/GetAwardsPanel.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/TeamPages.h"

namespace {

constexpr uint64_t Percent = 100;
constexpr float MarchLegsPerSecond = 4;

/// `later - earlier`, but never less than 0.
uint64_t SecondsBetween(uint64_t earlier, uint64_t later) {
    return later > earlier ? later - earlier : 0;
}

Sprite CaptainHead(uint16_t team) {
    const auto swords = Game::Data().GetTeamCards(team);
    return swords.empty() ? Sprite()
                          : Spriter::GetSprite(Game::Content().RequireCardConfig(swords[0]->ItemId).CodeName);
}

}  // namespace

void ExpeditionPanel::UpdateExpeditionData() {
    if (stage == Stage::Closed) {
        return;
    }
    teams->ShowAwayMarks();
    const std::vector<EXPEDITION_DATA_ITEM>& items = Require(Game::Data().expeditionData()).Items;
    const auto item = std::ranges::find(items, ExpeditionConfig.ExpedID, &EXPEDITION_DATA_ITEM::ExpedID);
    if (item != items.end()) {
        // The place of an entry in the record is the number of its team.
        FollowTeam(static_cast<uint16_t>(item - items.begin()), *item);
    } else if (stage == Stage::Running || stage == Stage::Reported) {
        // Recalled. A collected expedition stays as it is, behind its rewards.
        WithdrawQuestion();
        ShowIdle();
    }
}

void ExpeditionPanel::FollowTeam(uint16_t team, const EXPEDITION_DATA_ITEM& item) {
    TeamIndex = team;
    journey = item;
    teams->HoldOn(team);
    // Happens on opening the panel or after a departure: the flag is put where the team already
    // is, and boxes behind it show as open without a sound.
    if (stage == Stage::Idle) {
        route->ShowFlag(CaptainHead(team));
        route->PutFlagAt(TravelledPosition());
    }
    // A quick march under way must end by itself, and an arrival is already shown; `journey` has
    // been refreshed either way.
    if (stage == Stage::Marching || stage == Stage::Arrived) {
        return;
    }
    if (item.StartTime == item.EndTime) {
        ShowArrival();
    } else {
        EnterStage(Stage::Running);
        tutorial->OnSetOut();
    }
}

void ExpeditionPanel::ShowArrival() {
    WithdrawQuestion();
    EnterStage(Stage::Arrived);
    route->PutFlagAt(journey.WhichPoint);
    ShowProgress(0, journey.WhichPoint, route->Legs());
    tutorial->OnArrival();
}

void ExpeditionPanel::OnFixedStep() {
    // `Reported` stops this, so one arrival isn't sent again at every step.
    if (stage == Stage::Running) {
        UpdateTime();
    }
}

uint64_t ExpeditionPanel::ElapsedSeconds() const {
    // Held between the two times: with start 100 and end 160, time 90 gives 0, 130 gives 30 and
    // 500 gives 60.
    return SecondsBetween(journey.StartTime, std::min(Game::Now(), journey.EndTime));
}

float ExpeditionPanel::TravelledPosition() const {
    // Whole seconds per leg: 100 seconds over 3 legs give 33, so 50 seconds are about 1.5 legs. At
    // least 1, or a duration shorter than the number of legs would lead to a division by 0.
    const uint32_t legSeconds = std::max(ExpeditionConfig.ExpedTime / route->Legs(), 1U);
    return std::min<float>(static_cast<float>(ElapsedSeconds()) / static_cast<float>(legSeconds), journey.WhichPoint);
}

void ExpeditionPanel::UpdateTime() {
    const uint64_t secondsLeft = SecondsBetween(std::max(Game::Now(), journey.StartTime), journey.EndTime);
    ShowProgress(secondsLeft, ElapsedSeconds(), ExpeditionConfig.ExpedTime);
    route->MoveFlagTo(TravelledPosition());
    // Since a leg's seconds are rounded down, the flag can arrive a little before the time is up.
    if (secondsLeft == 0 || route->FlagPosition() >= journey.WhichPoint) {
        ReportArrival(0);
    }
}

void ExpeditionPanel::ShowProgress(uint64_t secondsLeft, uint64_t done, uint64_t whole) {
    // Rounds down, so 2 of 3 is 66%. A `whole` of 0 gives 100% without a division.
    const uint64_t percent = done < whole ? done * Percent / whole : Percent;
    _chuZhengTime->text = DurationText(secondsLeft);
    _jinDu->text = fmt::format("{}%", percent);
    progressBar->SetValue(static_cast<float>(percent) / Percent);
}

void ExpeditionPanel::ReportArrival(uint32_t TimeCost) {
    WithdrawQuestion();
    EnterStage(Stage::Reported);
    Game::Server().ExpeditionCompleted(ExpeditionConfig.ExpedID, TeamIndex, TimeCost);
    MainUI()->BeginWaitSendMessage();
}

bool ExpeditionPanel::IsTravelling() const {
    return stage == Stage::Running && Game::Now() < journey.EndTime;
}

void ExpeditionPanel::WithdrawQuestion() {
    MainUI()->panelConfirm->Withdraw(std::exchange(journeyQuestion, NoQuestion));
}

void ExpeditionPanel::QuickFightButtonClick() {
    // Widened to 64 bits so that the product can't overflow 32. With 3600 seconds, 4 legs and an
    // end at node 3 the team needs 2700; after 600 of them, 2100 are left to pay for.
    const uint64_t whichPointTime = uint64_t{ExpeditionConfig.ExpedTime} * journey.WhichPoint / route->Legs();
    const auto TimeCost = static_cast<uint32_t>(SecondsBetween(ElapsedSeconds(), whichPointTime));
    const uint32_t price = Prices::SkipTime(TimeCost);
    const bool canPay = Game::Player()->Money >= price;
    if (canPay) {
        // The cost is fixed at the question, so the seconds reported match the price shown,
        // however long the answer takes.
        journeyQuestion = MainUI()->ShowConfirm(
            GameText::Format(GameText::HuaMoneyQuickExped, price),
            WhileAlive([this, TimeCost](bool confirmed) { QuickFightEvent(confirmed, TimeCost); }));
    } else {
        journeyQuestion = MainUI()->Ask(GameText::Format(GameText::NoMoneyBuNengQuickExped, price),
                                        [] { MainUI()->DelayPaymentView(); });
    }
    tutorial->OnQuickMarchAsked(canPay);
}

void ExpeditionPanel::QuickFightEvent(bool confirmed, uint32_t TimeCost) {
    if (!confirmed) {
        tutorial->OnQuickMarchDeclined();
        return;
    }
    // The team may have arrived while the question was open.
    if (!IsTravelling()) {
        return;
    }
    // Leaving `Running` keeps the fixed step from moving the flag or reporting in the middle of
    // the march.
    EnterStage(Stage::Marching);
    ShowProgress(0, journey.WhichPoint, route->Legs());
    Sound::PlayEffect(_quickFightButton->Get<AudioSource>());
    Start(UpdateXingJun(TimeCost));
}

Sequence ExpeditionPanel::UpdateXingJun(uint32_t TimeCost) {
    // The route holds the flag at its last node, so a goal beyond that would never be reached and
    // the loop would not end.
    const float goal = std::min<float>(journey.WhichPoint, static_cast<float>(route->Legs()));
    while (route->FlagPosition() < goal) {
        route->MoveFlagTo(std::min(route->FlagPosition() + MarchLegsPerSecond * Time::Delta, goal));
        co_await NextFrame();
    }
    ReportArrival(TimeCost);
}

void ExpeditionPanel::GuiHuanButtonClick() {
    journeyQuestion = MainUI()->Ask(GameText::ExpedQingZhiGuiHuan, WhileAlive([this] { GuiHuanEvent(); }));
}

void ExpeditionPanel::GuiHuanEvent() {
    if (!IsTravelling()) {
        return;
    }
    // The panel returns to `Idle` when the record no longer lists the expedition.
    Game::Server().ExpeditionReturn(ExpeditionConfig.ExpedID, TeamIndex);
    MainUI()->BeginWaitSendMessage();
}

void ExpeditionPanel::EndExpedButtonClick() {
    Game::Server().ExpeditionRewards(ExpeditionConfig.ExpedID, TeamIndex);
    MainUI()->BeginWaitSendMessage();
}

void ExpeditionPanel::ExpeditionEnd(RewardList rewards) {
    // With nothing to show, the panel closes at once; otherwise it stays until the player presses
    // OK.
    if (rewards.empty()) {
        ReturnUpPanel();
        tutorial->OnRewards({});
        return;
    }
    const Ref<GetAwardsPanel> window = GetAwardsPanel::Open(object->Parent());
    window->ShowInfo(rewards, false);
    window->OKButton->onClick.Add(this, [this, window] {
        ReturnUpPanel();
        tutorial->OnRewardsTaken();
        window->object->Destroy();
    });
    tutorial->OnRewards(window);
}
