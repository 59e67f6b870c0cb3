/*
 * Runs the panel up to the departure as a small state machine. `ShowMapLevelInfo` loads one
 * expedition, enters `Idle` and then lets `UpdateExpeditionData` move on to a journey that the
 * record already holds. In `Idle`, `BuNengFight` decides whether the team shown may go; a click on
 * the fight button plays the effects in `Departing`, after which the server is asked. `EnterStage`
 * derives the state of the buttons from the stage, and `Closed` makes the panel ignore updates of
 * the record.
 */
#include "ui/features/expedition/ExpeditionPanel.h"

#include "rules/records/ItemIds.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/features/expedition/ExpeditionMapSelect.h"
#include "ui/features/expedition/ExpeditionRoute.h"
#include "ui/features/expedition/ExpeditionTutorial.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/AwardStrip.h"
#include "ui/toolkit/widgets/TeamPages.h"

TEMPLATE_BEHAVIOUR(ExpeditionPanel, ZarnBehaviour, MapSelectPanel, tutorial, route, teams, landscape, eraLandscapes,
                   _naDuObj, _jinDu, progressBar, _chuZhengTime, _tiShiText, _fightButton, _guiHuanButton,
                   _quickFightButton, _endExpedButton, backButton, awards, ExpeditionStartTeXiao, BoomTeXiao,
                   BuNengFight, FightButtonClick, QuickFightButtonClick, GuiHuanButtonClick, EndExpedButtonClick,
                   ReturnUpPanel);

namespace {

constexpr double DepartureSeconds = 0.3 * AVATAR_DATA::TeamSize;

/// Every item that the nodes after the camp can yield, once each and without a count, in the order in which they come.
RewardList DropRewards(uint16_t expedId) {
    RewardList items;
    // Skips 0, which stands for no item, and anything already listed; the first appearance fixes
    // the place.
    const auto add = [&](uint32_t itemId) {
        if (itemId != 0 && std::ranges::count(items, itemId, &RewardList::value_type::first) == 0) {
            items.emplace_back(itemId, 0);
        }
    };
    const auto& nodes = Game::Content().GetExpeditionNodeConfig(expedId);
    for (size_t index = 1; index < nodes.size(); ++index) {
        const EXPEDITION_NODE_CONFIG& node = *nodes[index];
        for (const uint32_t group : {node.DropTable1, node.DropTable2}) {
            for (const DROPTABLE_ITEM_CONFIG* row : Game::Content().GetDropTableItemConfig(group)) {
                add(row->ItemId);
            }
        }
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            if (node.DropRes[kind] != 0) {
                add(ItemIds::Resources[kind]);
            }
        }
    }
    return items;
}

/// Why the team may not set out; empty if it may.
std::string DepartureRefusal(const EXPEDITION_CONFIG& expedition, uint16_t team) {
    // Teams are counted from 0 in the code and from 1 in the texts.
    const int number = team + 1;
    // The first check that fails gives the reason, so the order decides what the player reads.
    if (TeamPages::IsAway(team)) {
        return GameText::Format(GameText::TeamIsExpedition, number);
    }
    const auto swords = Game::Data().GetTeamCards(team);
    if (swords.empty()) {
        return GameText::Format(GameText::NoHaveTeam, number);
    }
    // Some members are there, but the first place, the captain's, may still be vacant.
    if (!Game::Data().GetCardData(Game::Data().GetTeam(team).front())) {
        return GameText::NoDuiZhang;
    }
    int levels = 0;
    for (const auto& sword : swords) {
        levels += sword->Level;
    }
    if (levels < expedition.TeamLevel) {
        return GameText::Format(GameText::TeamLevelBuZu, number);
    }
    // The whole chapter must be passed, whichever of its levels is named.
    const BATTLE_DATA& story = Require(Game::Data().battleData());
    // Pairs compare by map first, then by part: with the story at map 3, part 2, an expedition
    // tied to 3-2 is refused and one tied to 3-1 is open.
    if (std::tie(expedition.MapIndex, expedition.MapPartIndex) >= std::tie(story.Max_MapId, story.Max_MapPartIndex)) {
        // The level index serves only to name the level in the message.
        const auto& nodes =
            Game::Content().GetMapNodeConfig(expedition.MapIndex, expedition.MapPartIndex, expedition.MapLevelIndex);
        return GameText::Format(GameText::FuBenBuZu, nodes.at(0)->MapLevelName);
    }
    return {};
}

}  // namespace

void ExpeditionPanel::OnCreated() {
    Game::OnUpdate<EXPEDITION_DATA>(this, &ExpeditionPanel::UpdateExpeditionData);
    Game::Events()._ExpeditionResult.AddListener(this, &ExpeditionPanel::ExpeditionEnd);
    Game::Events()._NotifyMessage.AddListener(this, [this](int, const std::string&) { tutorial->OnRefused(); });
}

void ExpeditionPanel::OnFirstFrame() {
    tutorial->OnPanelOpened(IsTravelling());
}

void ExpeditionPanel::ShowMapLevelInfo(uint16_t expenID) {
    ExpeditionConfig = Game::Content().GetExpeditionConfig(expenID);
    SetText("TitleText", ExpeditionConfig.ExpedName);
    SetText("AdviseLevel/LevelText", GameText::Format(GameText::Level, ExpeditionConfig.ExpedLevel));
    landscape->sprite = eraLandscapes.at(ExpeditionMapSelect::EraOf(expenID));
    ShowStars();
    awards->Show(DropRewards(expenID));
    teams->Fill();
    // This leaves `Closed` and lays out the route. `UpdateExpeditionData` needs both: it returns
    // at once when closed, and places the flag on this route.
    ShowIdle();
    UpdateExpeditionData();
}

void ExpeditionPanel::ShowStars() {
    // The stars are numbered without gaps from `xingxing0`; the first name not found ends the
    // loop.
    for (int star = 0; Ref<Object> image = _naDuObj->Find(fmt::format("xingxing{}", star)); ++star) {
        image->SetActive(star < ExpeditionConfig.ExpedStars);
    }
}

void ExpeditionPanel::EnterStage(Stage next) {
    stage = next;
    const bool atHome = stage == Stage::Idle || stage == Stage::Departing;
    _fightButton->SetActive(atHome);
    // Off on entering any stage; `BuNengFight` turns it on.
    _fightButton->interactable = false;
    _guiHuanButton->SetActive(!atHome && stage != Stage::Arrived);
    _guiHuanButton->interactable = stage == Stage::Running;
    _quickFightButton->SetActive(!atHome && stage != Stage::Arrived);
    _quickFightButton->interactable = stage == Stage::Running;
    _endExpedButton->SetActive(stage == Stage::Arrived);
    // Both stages have a sequence under way that will set the next stage itself, so the player
    // can't leave in the middle.
    backButton->interactable = stage != Stage::Departing && stage != Stage::Marching;
    ShowHint(stage == Stage::Arrived ? GameText::TeamWanChengExpedition : "");
}

void ExpeditionPanel::ShowIdle() {
    EnterStage(Stage::Idle);
    route->Show(ExpeditionConfig);
    teams->Release();
    _chuZhengTime->text = DurationText(ExpeditionConfig.ExpedTime);
    _jinDu->text = std::string("0");  // Assigning the literal trips a false -Wrestrict in g++ 12.
    progressBar->SetValue(0);
    // Last, because `EnterStage` has just switched the button off and cleared the hint.
    BuNengFight();
}

void ExpeditionPanel::ShowHint(const std::string& hint) {
    _tiShiText->text = hint;
    _tiShiText->object->Parent()->SetActive(!hint.empty());
}

void ExpeditionPanel::BuNengFight() {
    // From `Departing` on, the buttons and the hint belong to the journey.
    if (stage != Stage::Idle) {
        return;
    }
    const std::string refusal = DepartureRefusal(ExpeditionConfig, teams->TeamIndex());
    _fightButton->interactable = refusal.empty();
    ShowHint(refusal);
}

void ExpeditionPanel::FightButtonClick() {
    // Read once and handed on, so the server gets the team that was shown at the click, whatever
    // the pages show later.
    const uint16_t team = teams->TeamIndex();
    EnterStage(Stage::Departing);
    teams->HoldOn(team);

    const std::vector<Guid>& members = Game::Data().GetTeam(team);
    for (size_t slot = 0; slot < members.size(); ++slot) {
        if (!members[slot].IsEmpty()) {
            ExpeditionStartTeXiao.at(slot)->Play();
        }
    }
    for (const Ref<Particles>& burst : BoomTeXiao) {
        burst->Play();
    }
    Sound::PlayEffect("Music/YinXiao/drum");
    Start(StartExpedition(team));
    tutorial->OnDeparture();
}

// Goes back to `Idle` before the request, because `FollowTeam` brings out the flag only from
// `Idle` when the new record arrives.
Sequence ExpeditionPanel::StartExpedition(uint16_t team) {
    co_await Seconds(DepartureSeconds);
    // If the server refuses, the panel stays like this.
    EnterStage(Stage::Idle);
    teams->Release();
    Game::Server().ExpeditionStart(ExpeditionConfig.ExpedID, team);
    MainUI()->BeginWaitSendMessage();
}

void ExpeditionPanel::ReturnUpPanel() {
    // Set directly, as no buttons need drawing; from here updates are ignored until
    // `ShowMapLevelInfo`.
    stage = Stage::Closed;
    MainUI()->ShowTopBar(true, true);
    MapSelectPanel->SetActive(true);
    SetActive(false);
}
