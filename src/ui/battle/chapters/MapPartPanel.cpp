/*
 * Shows one chapter with its levels, the possible drops of the chosen level and the team pages,
 * and starts the fight. `ShowMapLevelInfo` reads the chapter from the preferences and must run
 * first, since the node lookups rest on it. Choosing a level stores its number, which the level
 * cap and the start of the fight use later. The fight button checks the team and then hands level
 * and team to the battle scene through the preferences.
 */
#include "ui/battle/chapters/MapPartPanel.h"

#include "rules/records/ItemIds.h"
#include "ui/battle/chapters/MapSelectManager.h"
#include "ui/battle/map/NodeKind.h"
#include "ui/entry/LoadPanel.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/TeamPages.h"

TEMPLATE_BEHAVIOUR(MapPartPanel, ZarnBehaviour, MapSelectPanel, teams, LevelButtonImage, _scrollRect, _awardObj,
                   MapLevelClick, FightButtonClick, BackButtonClick);

namespace {

constexpr uint16_t LevelCount = BATTLE_FIELD_DATA::LevelCount;
constexpr size_t LeastAwardCells = 5;

/// What the level's resource nodes may give, each item once.
std::vector<uint32_t> PossibleDrops(const std::vector<const MAP_NODE_CONFIG*>& nodes) {
    std::vector<uint32_t> itemIds;
    const auto add = [&](uint32_t itemId) {
        // Items keep the order in which they are first met, and zero stands for no item.
        if (itemId != 0 && std::ranges::count(itemIds, itemId) == 0) {
            itemIds.push_back(itemId);
        }
    };
    for (const MAP_NODE_CONFIG* node : nodes) {
        if (KindOf(*node) != NodeKind::Resource) {
            continue;
        }
        for (const uint32_t group : {node->DropTable1, node->DropTable2}) {
            for (const DROPTABLE_ITEM_CONFIG* row : Game::Content().GetDropTableItemConfig(group)) {
                add(row->ItemId);
            }
        }
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            // A resource that the node does not give is passed as zero, which `add` ignores.
            add(node->DropRes[kind] != 0 ? ItemIds::Resources[kind] : 0);
        }
    }
    return itemIds;
}

}  // namespace

const std::vector<const MAP_NODE_CONFIG*>& MapPartPanel::Nodes(uint16_t level) const {
    return Game::Content().GetMapNodeConfig(_mapIndex, _mapPartIndex, level);
}

Ref<Object> MapPartPanel::LevelRow(uint16_t level) const {
    // Rows are named from zero, so level 1 is "MapLevel0".
    return At(fmt::format("MapLevel{}", level - 1));
}

// `MapLevelID` is the last open level: with 2, levels 1 and 2 can be clicked and the later ones
// show a lock.
void MapPartPanel::ShowMapLevelInfo(uint16_t MapLevelID) {
    _mapIndex = static_cast<uint16_t>(Preferences::GetInt(PrefKeys::MapIndex));
    _mapPartIndex = static_cast<uint16_t>(Preferences::GetInt(PrefKeys::MapPartIndex));
    // The chapter's texts are read from the first node of its last level; `at` throws if that
    // level has no nodes.
    const MAP_NODE_CONFIG& chapter = *Nodes(LevelCount).at(0);
    At<Image>("Backdrop")->sprite = Sprite::Load(fmt::format("Backdrop/walk{}", _mapIndex));
    SetText("AgeText", chapter.MapAgeName);
    SetText("TitleText", chapter.MapPartName);
    SetText("IntroduceText", chapter.MapPartDes);
    for (uint16_t level = 1; level <= LevelCount; ++level) {
        FillLevel(level, level <= MapLevelID);
    }

    const BATTLE_DATA& progress = Require(Game::Data().battleData());
    const bool isNewest = _mapIndex >= progress.Max_MapId && _mapPartIndex >= progress.Max_MapPartIndex;
    // The newest chapter opens at the furthest level reached, an earlier one at level 1. This has
    // to follow the `FillLevel` loop, because `MapLevelClick` picks each button's look from the
    // `interactable` flag set there.
    MapLevelClick(isNewest ? progress.Max_MapLevelIndex : 1);
    teams->Fill();
    if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin)) {
        TeachLevels();
    }
}

void MapPartPanel::FillLevel(uint16_t level, bool isOpen) {
    const Ref<Object> row = LevelRow(level);
    row->At<Button>("MapLevelButton")->interactable = isOpen;
    row->At("MapLevelButton/Lock")->SetActive(!isOpen);
    row->At<Text>("MapLevelButton/MapLevelText")->text = Nodes(level).at(0)->MapLevelName;
    row->At<Text>("JinDu/JinDuText")->text =
        fmt::format("<color=#FFFF00>{}</color>/{}", Game::Data().GetLevelNodeCount(_mapIndex, _mapPartIndex, level),
                    Nodes(level).size());
}

void MapPartPanel::MapLevelClick(uint16_t mapLevelIndex) {
    MapLevelIndex = mapLevelIndex;
    for (uint16_t level = 1; level <= LevelCount; ++level) {
        const Ref<Button> button = LevelRow(level)->At<Button>("MapLevelButton");
        const Look unselected = button->interactable ? Selectable : Locked;
        // The chosen level gets the selected look whether or not its button is open.
        button->sprite = LevelButtonImage[level == MapLevelIndex ? Selected : unselected];
    }
    SetText("AwardsXianZhi/XianZhiText",
            GameText::Format(GameText::Level, Nodes(MapLevelIndex).at(0)->MapNodeMaxLevel));
    ShowAwardsInfo(PossibleDrops(Nodes(MapLevelIndex)));
}

void MapPartPanel::ShowAwardsInfo(const std::vector<uint32_t>& itemIds) {
    // The exchange empties `RewardsList` first, so the loop below fills it with new cells only.
    for (const Ref<Object>& cell : std::exchange(RewardsList, {})) {
        cell->SetActive(false);
        cell->Destroy();
    }
    At("Awards/Nothing")->SetActive(itemIds.empty());
    // Empty cells stand for drops still to come only where some are to come: else the row says that there are none.
    const size_t cellCount = itemIds.empty() ? 0 : std::max(itemIds.size(), LeastAwardCells);
    for (size_t i = 0; i < cellCount; ++i) {
        const bool isFilled = i < itemIds.size();
        const Ref<Object> cell = RewardsList.emplace_back(_awardObj->Copy(_scrollRect->content));
        cell->name = fmt::format("Award{}", i);
        cell->At("Kong")->SetActive(!isFilled);
        cell->At<Image>("AwardImage")->sprite = isFilled ? Spriter::GetSprite(itemIds[i]) : Sprite();
        cell->SetActive(true);
    }
    const Ref<GridLayout> grid = _scrollRect->content->Get<GridLayout>();
    // As many columns as cells keeps the awards in a single row, which scrolls sideways.
    grid->columns = static_cast<int>(cellCount);
    grid->Arrange();
    _scrollRect->SetHorizontalPosition(0);
}

void MapPartPanel::TeachLevels() {
    // The lesson is a chain in which each talk starts from the end of the one before: first the
    // level rows, then the level cap, then the team panel, and last a pointer to the fight button.
    Guide()->Talk(this, GameText::FightTalkerContents4, Side::Left, [this] {
        Guide()->Talk(this, GameText::FightTalkerContents5, Side::Left, [this] { TeachTeam(); });
        Guide()->ShowObj(At("AwardsXianZhi"), false);
    });
    for (uint16_t level = 1; level <= LevelCount; ++level) {
        Guide()->ShowObj(LevelRow(level), false);
    }
}

void MapPartPanel::TeachTeam() {
    Guide()->Talk(this, GameText::FightTalkerContents6, Side::Right,
                  [this] { Guide()->TalkThenPoint(GameText::FightTalkerContents7, Side::Left, At("FightButton")); });
    Guide()->ShowObj(At("TeamPanel"), false);
}

void MapPartPanel::FightButtonClick() {
    // Set anew on every click and turned to "isFalse" only when the team is over the level cap.
    // That happens before the player answers the question, so declining leaves it at "isFalse"
    // until the next click.
    Preferences::SetString(PrefKeys::IsFirstUpMaxLevel, "isTrue");
    if (const std::string refusal = TeamRefusal(); !refusal.empty()) {
        MainUI()->ShowConfirm(refusal);
    } else if (TeamIsOverLevelCap()) {
        Preferences::SetString(PrefKeys::IsFirstUpMaxLevel, "isFalse");
        MainUI()->Ask(GameText::NoHaveExp, WhileAlive([this] { StartFightting(); }));
    } else if (Game::Data().OutOfSwordCardAmount()) {
        MainUI()->ShowConfirm(GameText::OutOfCardAmount);
    } else {
        StartFightting();
    }
}

// An empty text means that the team may go. Only the first reason found is given, and the team
// number counts from zero, hence the one added for display.
std::string MapPartPanel::TeamRefusal() const {
    const uint16_t team = teams->TeamIndex();
    const auto swords = Game::Data().GetTeamCards(team);
    // The count is taken from what `UpdateSwordExe` returns, not from the stored record directly.
    const auto isSpent = [](const auto& sword) { return LiveDataCommon::UpdateSwordExe(sword)->CurExecu == 0; };
    if (TeamPages::IsAway(team)) {
        return GameText::Format(GameText::TeamIsExpedition, team + 1);
    }
    if (swords.empty()) {
        return GameText::Format(GameText::NoHaveTeam, team + 1);
    }
    // A team with swords can still lack its first one, as `GetTeamCards` leaves out empty slots.
    // `GetTeam` keeps them, so entry 0 is really the first position.
    if (!Game::Data().GetCardData(Game::Data().GetTeam(team).at(0))) {
        return GameText::NoDuiZhang;
    }
    if (std::ranges::any_of(swords, isSpent)) {
        return GameText::Format(GameText::TeamNoXingDongLi, team + 1);
    }
    return {};
}

bool MapPartPanel::TeamIsOverLevelCap() const {
    int levels = 0;
    for (const auto& sword : Game::Data().GetTeamCards(teams->TeamIndex())) {
        levels += sword->Level;
    }
    // The cap applies to the sum of levels and may be met exactly: at a cap of 120, four swords of
    // level 30 pass, and one level more is over.
    return levels > Nodes(MapLevelIndex).at(0)->MapNodeMaxLevel;
}

void MapPartPanel::StartFightting() {
    // Wounds from an earlier run would otherwise carry into this one.
    for (const char* health : PrefKeys::CardHp) {
        Preferences::SetInt(health, PrefKeys::NoWound);
    }
    Preferences::SetInt(PrefKeys::MapLevelIndex, MapLevelIndex);
    Preferences::SetInt(PrefKeys::MapTeamIndex, teams->TeamIndex());
    // Zero is the start point before the first node. These values must be written before
    // `LeaveFor`, because the battle scene reads them through `LevelRun::Read`.
    Preferences::SetInt(PrefKeys::MapNodeIndex, 0);
    LoadPanel::LeaveFor("Battle");
}

void MapPartPanel::BackButtonClick() {
    MapSelectPanel->ShowWorld(true);
}
