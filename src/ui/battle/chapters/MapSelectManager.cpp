/*
 * Runs the world screen. Texts and click handlers are set once on the first frame, while the
 * passed, newest and locked marks are set again whenever the player's data is updated. A click
 * stores the chapter in the preferences, swaps the world for the chapter panel and passes on the
 * highest level that can be chosen. The tabs, the glide and the start position all work with one
 * scroll position from 0 (first map) to 1 (last map).
 */
#include "ui/battle/chapters/MapSelectManager.h"

#include <compare>

#include "ui/battle/chapters/MapPartPanel.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MapSelectManager, ZarnBehaviour, _views, _mapPartPanel, MapBackButton, GoToMap, MarkMapInView);

namespace {

constexpr uint16_t MapCount = BATTLE_FIELD_DATA::MapCount;
constexpr uint16_t PartCount = BATTLE_FIELD_DATA::PartCount;
constexpr int GlideFrames = 30;

float ScrollPositionOf(uint16_t map) {
    // The cast comes before the division, which would otherwise drop the fraction: with five maps,
    // map 2 gives 1 / 4 = 0.25.
    return static_cast<float>(map - 1) / (MapCount - 1);
}

/// Less for a chapter before the newest one open, greater for one that is still locked.
std::strong_ordering CompareWithNewest(uint16_t map, uint16_t part) {
    const BATTLE_DATA& progress = Require(Game::Data().battleData());
    // Pairs compare the map first, then the part: if the newest is map 2, part 3, then map 1, part
    // 5 is less and map 2, part 4 is greater.
    return std::pair(map, part) <=> std::pair(progress.Max_MapId, progress.Max_MapPartIndex);
}

}  // namespace

void MapSelectManager::OnFirstFrame() {
    for (uint16_t map = 1; map <= MapCount; ++map) {
        FillMap(map);
    }
    ShowMapInfo();
    _views->SetHorizontalPosition(ScrollPositionOf(Require(Game::Data().battleData()).Last_MapId));
    MarkMapInView(_views->NormalizedPosition());
    Game::OnUpdate<AVATAR_DATA>(this, &MapSelectManager::ShowMapInfo);
    if (SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin)) {
        Teach();
    }
}

Ref<Object> MapSelectManager::WorldMap(uint16_t map) const {
    return At(fmt::format("Grid/WorldMap{}", map - 1));
}

Ref<Button> MapSelectManager::PartButton(uint16_t map, uint16_t part) const {
    return WorldMap(map)->At<Button>(fmt::format("MapPart{}", part - 1));
}

void MapSelectManager::FillMap(uint16_t map) {
    for (uint16_t part = 1; part <= PartCount; ++part) {
        const MAP_NODE_CONFIG& node = *Game::Content().GetMapNodeConfig(map, part, BATTLE_FIELD_DATA::LevelCount).at(0);
        const Ref<Button> button = PartButton(map, part);
        button->At<Text>("NameText")->text = node.MapPartName;
        // Added here because this runs once per button; in ShowMapInfo, which runs on each update,
        // handlers would pile up.
        button->onClick.Add(this, [this, map, part] { OpenTeamView(map, part); });
        WorldMap(map)->At<Text>("MapNameImage/MapNameText")->text = node.MapAgeName;
        SetText(fmt::format("Ages/Age{}/Text", map), node.MapAgeName);
    }
}

void MapSelectManager::ShowMapInfo() {
    for (uint16_t map = 1; map <= MapCount; ++map) {
        for (uint16_t part = 1; part <= PartCount; ++part) {
            const std::strong_ordering place = CompareWithNewest(map, part);
            const Ref<Button> button = PartButton(map, part);
            button->interactable = std::is_lteq(place);
            button->At("Passed")->SetActive(std::is_lt(place));
            button->At("Newest")->SetActive(std::is_eq(place));
            button->At("Locked")->SetActive(std::is_gt(place));
        }
    }
}

void MapSelectManager::Teach() {
    _views->SetHorizontalPosition(0);
    Guide()->Talk(this, GameText::FightTalkerContents2, Side::Left, [this] {
        // Scrolling is locked with the first map in view, so the button that the guide points at
        // cannot slide away.
        _views->horizontal = false;
        Guide()->TalkThenPoint(GameText::FightTalkerContents3, Side::Right, PartButton(1, 1)->object);
    });
}

void MapSelectManager::OpenTeamView(uint16_t map, uint16_t part) {
    // Both are stored before ShowMapLevelInfo, which takes the chapter from the preferences and is
    // handed just the level.
    Preferences::SetInt(PrefKeys::MapIndex, map);
    Preferences::SetInt(PrefKeys::MapPartIndex, part);
    ShowWorld(false);
    _mapPartPanel->ShowMapLevelInfo(std::is_lt(CompareWithNewest(map, part))
                                        ? BATTLE_FIELD_DATA::LevelCount
                                        : Require(Game::Data().battleData()).Max_MapLevelIndex);
}

void MapSelectManager::ShowWorld(bool shown) {
    MainUI()->backBtn->SetActive(shown);
    MapBackButton->SetActive(!shown);
    _mapPartPanel->SetActive(!shown);
    SetActive(shown);
}

void MapSelectManager::GoToMap(uint16_t map) {
    // An earlier glide would go on writing its own position each frame and pull against the new
    // one.
    Stop(gliding);
    _views->StopMovement();
    gliding = Start(Glide(ScrollPositionOf(map)));
}

Sequence MapSelectManager::Glide(float position) {
    const float from = _views->NormalizedPosition().x;
    for (int framesLeft = GlideFrames - 1; framesLeft >= 0; --framesLeft) {
        const float left = static_cast<float>(framesLeft) / GlideFrames;
        // The cube makes the glide slow down towards its end: with half the frames left, 0.5³ =
        // 0.125 of the way remains. The last pass has 0 left and lands exactly on the target.
        _views->SetHorizontalPosition(Lerp(position, from, left * left * left));
        co_await NextFrame();
    }
}

void MapSelectManager::MarkMapInView(Vec2 position) {
    // Rounds to the nearest map: with five maps, 0.6 * 4 = 2.4 becomes 2, so map 3 is marked.
    const long inView = 1 + std::lround(position.x * (MapCount - 1));
    for (uint16_t map = 1; map <= MapCount; ++map) {
        At(fmt::format("Ages/Age{}/Selected", map))->SetActive(map == inView);
    }
}
