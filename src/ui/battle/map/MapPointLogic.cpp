/*
 * Drives the flag through a level as a loop of timed steps. CalcNextStep picks a successor,
 * MoveFlag walks there, StartFight records the arrival, and KaiShi either asks the server for
 * goods or opens the divination. After goods, GetAwards leads back to WalkOn; after a divination
 * the walk is hidden and has to be resumed through StartMove. The reached node lives in the
 * preferences, and PlaceFlag reads it back before each new step.
 */
#include "ui/battle/map/MapPointLogic.h"

#include "ui/battle/BattleUIManager.h"
#include "ui/battle/map/LevelStartAndBoss.h"
#include "ui/battle/map/MapGround.h"
#include "ui/battle/map/MapMarkers.h"
#include "ui/battle/map/WeightedDraw.h"
#include "ui/entry/LoadPanel.h"
#include "ui/toolkit/GetAwardsPanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MapPointLogic, ZarnBehaviour, ground, markers, Flag, MoveFlagTime, GuaXiangSprites);

namespace {

// In seconds.
constexpr double ResumeDelay = 0.2;
constexpr double ForkTime = 3.5;
constexpr double MoveDelay = 0.5;
constexpr double ArrivalSoundDelay = 0.35;
constexpr double NodeActionDelay = 2;
constexpr float AwardsCloseTime = 0.4f;

bool InFirstTutorial() {
    return SelfPlayerPrefs::IsNotBegun(SelfPlayerPrefs::IsFirstLogin);
}

}  // namespace

void MapPointLogic::OnCreated() {
    // The run comes first because Node reads it. The layout must then be processed before the
    // ground is laid or points are marked, as both count on the collected way points.
    run = LevelRun::Read();
    const Ref<Object> layout = Instantiate("BattleMap/" + Node(1).MapSharp, object);
    layout->SetSiblingIndex(1);
    CurrentWayPointGroup = layout->Get<WayPointGroup>();
    CurrentWayPointGroup->ProcessWayPoints();
    ground->Lay(*CurrentWayPointGroup, run.map);
    QueDingPointState();
    SetText("TitleImage/TitleText", Node(1).MapLevelName);
    SetText("Chapter/Text", Node(1).MapPartName);
}

void MapPointLogic::OnFirstFrame() {
    // Set before StartMove, whose opening talk dereferences it; the first sword of the run is the
    // captain.
    cardConfig = &Game::Content().RequireCardConfig(run.Swords().at(0)->ItemId);
    Game::Events()._BattleGoodsResult.AddListener(this, &MapPointLogic::GetAwards);
    StartMove();
}

const MAP_NODE_CONFIG& MapPointLogic::Node(int point) const {
    // Nodes are numbered from 1 and the list from 0, so point 1 is entry 0. Point 0, the start,
    // has no node, and asking for it throws.
    return *run.Nodes().at(static_cast<size_t>(point - 1));
}

void MapPointLogic::QueDingPointState() {
    const auto cleared = Game::Data().GetLevelNodes(run.map, run.part, run.level);
    markers->MarkStart(CurrentWayPointGroup->Point(0));
    // Begins at 1, since the start has its own marking and no node to look up.
    for (int point = 1; point < CurrentWayPointGroup->Count(); ++point) {
        if (std::ranges::count(cleared, point) > 0) {
            markers->Reveal(CurrentWayPointGroup->Point(point), KindOf(Node(point)));
        } else {
            markers->MarkUnknown(CurrentWayPointGroup->Point(point));
        }
    }
}

void MapPointLogic::StartMove() {
    // Also sets CurrentPoint, which the tutorial branch below needs to show the right way point.
    PlaceFlag();
    const BATTLE_DATA& progress = Require(Game::Data().battleData());
    // True only on the newest age while its first opening is still flagged. Age 1 then gets the
    // tutorial talk, and only during the first tutorial; later ages get the captain and the smith.
    const bool opensAge = progress.IsFirstOpenMap && run.map == progress.Max_MapId;
    if (opensAge && run.map > 1) {
        BattleUIManager::Current()->LevelStartAndBossObj->TalkOfNewAge(*cardConfig, run.map,
                                                                       [this] { StartMoveFlag(); });
    } else if (opensAge && InFirstTutorial()) {
        Guide()->Talk(this, GameText::FightTalkerContents8, Side::Left, [this] {
            Guide()->End();
            StartMoveFlag();
        });
        Guide()->ShowObj(CurrentWayPointGroup->Point(CurrentPoint), false);
        Guide()->ShowObj(Flag, false);
    } else {
        StartMoveFlag();
    }
}

void MapPointLogic::StartMoveFlag() {
    After(ResumeDelay, [this] { WalkOn(); });
}

void MapPointLogic::WalkOn() {
    PlaceFlag();
    CalcNextStep();
}

void MapPointLogic::PlaceFlag() {
    // The preference is the authority here, not the member: CurrentPoint is overwritten by
    // whatever StartFight saved last.
    CurrentPoint = Preferences::GetInt(PrefKeys::MapNodeIndex);
    Flag->anchoredPosition = CurrentWayPointGroup->GetWayPoint(CurrentPoint);
    Flag->SetActive(true);
}

void MapPointLogic::CalcNextStep() {
    const std::vector<int> successors = CurrentWayPointGroup->GetNextWayPoints(CurrentPoint);
    // A point without successors is the end of the map, so the level is left for the main scene.
    if (successors.empty()) {
        LoadPanel::LeaveFor("Main");
        return;
    }
    if (successors.size() == 1) {
        Start(MoveFlag(successors.front()));
        return;
    }
    std::vector<uint32_t> weights;
    weights.reserve(successors.size());
    for (const int point : successors) {
        // Weight k belongs to successor k, so the drawn index can be used on successors directly.
        // Node is valid for each of them: the start has no parents and therefore is never a
        // successor.
        weights.push_back(Node(point).Weight);
    }
    // The road is already decided before the disc turns; the animation only delays the move.
    Start(ShowTaiJi(successors[DrawWeighted(weights, Random::Stream("fork"))]));
}

Sequence MapPointLogic::ShowTaiJi(int nextStep) {
    // The trigram is for show and uses a stream of its own, so it takes no number from the fork's
    // stream.
    const int trigram = Random::Stream("trigram").Range(0, static_cast<int>(GuaXiangSprites.size()));
    At<Image>("MapTaiJi/guaxiang")->sprite = GuaXiangSprites[static_cast<size_t>(trigram)];
    At<Particles>("MapTaiJi/TaiJiObj/map_taiji")->Play();
    At<Animator>("MapTaiJi")->Play("taiji");
    Sound::PlayEffect("Music/YinXiao/lot_shake");
    co_await Seconds(ForkTime);
    Start(MoveFlag(nextStep));
}

Sequence MapPointLogic::MoveFlag(int NextPoint) {
    Flag->Get<Animator>()->Play("Lift");
    co_await Seconds(MoveDelay);
    // CurrentPoint stays at the old node during the whole move, because it also names the road for
    // Walk.
    const Vec2 from = CurrentWayPointGroup->GetWayPoint(CurrentPoint);
    const Vec2 to = CurrentWayPointGroup->GetWayPoint(NextPoint);
    Flag->Get<Animator>()->Play("March");
    Sound::PlayEffect("Music/YinXiao/step");
    const int64_t frames = Time::FramesFor(MoveFlagTime);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        // Counting from 1 to `frames` makes the last share exactly 1, so the flag ends on the
        // target and dashes with a passedAt of 1 are marked too. With 4 frames the shares are
        // 0.25, 0.5, 0.75 and 1.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        Flag->anchoredPosition = MapGround::OnRoad(from, to, share);
        ground->Walk(CurrentPoint, NextPoint, share);
    }
    Flag->Get<Animator>()->Play("Plant");
    StartFight(NextPoint);
}

void MapPointLogic::StartFight(int reachedPoint) {
    CurrentPoint = reachedPoint;
    // Saved before any talk or fight begins, so that the next PlaceFlag finds this node rather
    // than the one before.
    Preferences::SetInt(PrefKeys::MapNodeIndex, CurrentPoint);
    const MAP_NODE_CONFIG& node = Node(CurrentPoint);
    markers->Arrive(CurrentWayPointGroup->Point(CurrentPoint), KindOf(node));
    After(ArrivalSoundDelay, [this] { PlayYinXiao(); });

    // Wrapped in a callback so that the delay before KaiShi starts after the boss talk, if there
    // is one, and otherwise at once.
    const Callback begin = [this] { After(NodeActionDelay, [this] { KaiShi(); }); };
    if (LevelStartAndBoss::HasBossTalk(node)) {
        BattleUIManager::Current()->LevelStartAndBossObj->TalkWithBoss(*cardConfig, node, begin);
    } else {
        begin();
    }
}

void MapPointLogic::PlayYinXiao() {
    const Ref<AudioSource> source = Flag->Get<AudioSource>();
    source->clip = AudioClip::Load(Node(CurrentPoint).IsFinish ? "Music/YinXiao/mapboss" : "Music/YinXiao/mappoint");
    Sound::PlayEffect(source);
}

void MapPointLogic::KaiShi() {
    if (KindOf(Node(CurrentPoint)) == NodeKind::Resource) {
        // Nothing continues the walk from here; that is left to GetAwards, the listener added in
        // OnFirstFrame.
        Game::Server().BattleGoods(run.map, run.part, run.level, static_cast<uint16_t>(CurrentPoint));
    } else if (!InFirstTutorial() || !TalkBeforeFight()) {
        // Reached for a fight outside the first tutorial, or inside it when no talk is running.
        // Otherwise the talk's own callback opens the divination, so it is not opened twice.
        OpenDivination();
    }
}

bool MapPointLogic::TalkBeforeFight() {
    const Callback then = [this] {
        Guide()->End();
        OpenDivination();
    };
    // Only the first two nodes have a tutorial talk; for others this function starts none.
    if (CurrentPoint == 1) {
        Guide()->TalkBetweenSwords(this, GameText::FightTalkerCardIds1, GameText::FightTalkerContents9, then);
    } else if (CurrentPoint == 2) {
        Guide()->TalkBetweenSwords(this, GameText::FightTalkerCardIds4, GameText::FightTalkerContents12, then);
        GuideStates::Set(GuideStates::Forge);
    }
    return Guide()->IsTalking();
}

void MapPointLogic::OpenDivination() {
    BattleUIManager::Current()->SwitchPrefabTo("FanPai");
    SetActive(false);
}

void MapPointLogic::GetAwards(const RewardList& rewards) {
    if (rewards.empty()) {
        // An empty result shows no panel, but the flag still has to move on.
        WalkOn();
        return;
    }
    // The rewards are copied into the callback, which may run after the reference has ended.
    BattleUIManager::Current()->ShowFound(*cardConfig, GameText::FoundGem, [this, rewards] { ShowAwards(rewards); });
}

void MapPointLogic::ShowAwards(RewardList rewards) {
    const Ref<GetAwardsPanel> panel = GetAwardsPanel::Open(object->Parent());
    panel->ShowInfo(rewards);
    panel->OKButton->onClick.Add(this, [this, panel] {
        // A second click while the panel fades would send the flag on twice.
        panel->OKButton->interactable = false;
        Tween::FadeTo(panel->object, 0, AwardsCloseTime);
        // Destruction waits as long as the fade lasts, while the walk goes on at once behind the
        // closing panel.
        panel->object->Destroy(AwardsCloseTime);
        WalkOn();
    });
}
