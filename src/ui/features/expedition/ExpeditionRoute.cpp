/*
 * Draws an expedition as a chain of places on a grid and moves the team's flag along it. `Show`
 * comes first: it fills `SelectedPoints` and `CheckPoints`, two lists in step with each other,
 * from which `Legs` and the flag's place are worked out. Positions count legs from the camp, so
 * 1.5 is halfway from node 1 to node 2.
 */
#include "ui/features/expedition/ExpeditionRoute.h"

#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ExpeditionRoute, ZarnBehaviour, PointNodeObj, FlagObj, PointImages, CheckPoint_Huo, CheckPoint_Dao,
                   CheckPoint_Box);

namespace {

constexpr auto BoxParameter = "Play";

bool HasEnemies(const EXPEDITION_NODE_CONFIG& node) {
    return std::ranges::any_of(node.Enemies(), [](const EnemySlot& slot) { return slot.id != 0; });
}

}  // namespace

void ExpeditionRoute::Show(const EXPEDITION_CONFIG& config) {
    Clear();
    const auto& nodes = Game::Content().GetExpeditionNodeConfig(config.ExpedID);
    for (size_t index = 0; index < config.Nodes.size(); ++index) {
        const auto [row, column] = config.Nodes[index];
        const bool isLast = index + 1 == config.Nodes.size();
        // The last place keeps its own row, so it gets no line up or down.
        const int nextRow = isLast ? row : config.Nodes[index + 1].first;

        const Ref<Object> place = PointNodeObj->At(fmt::format("Point{}{}", row, column));
        place->SetActive(true);
        place->At("Lineright")->SetActive(!isLast && nextRow == row);
        place->At("Linedown")->SetActive(nextRow > row);
        place->At("Lineup")->SetActive(nextRow < row);
        SelectedPoints.push_back(place);
        ShowPointImage(place, index, *nodes.at(index));
    }
}

void ExpeditionRoute::Clear() {
    Discard(CheckPoints);
    for (const Ref<Object>& place : std::exchange(SelectedPoints, {})) {
        place->SetActive(false);
    }
    FlagObj->SetActive(false);
}

void ExpeditionRoute::ShowPointImage(const Ref<Object>& place, size_t index, const EXPEDITION_NODE_CONFIG& node) {
    // The camp, a fight, or a node without enemies; the number picks both the ground and the
    // marker.
    const size_t kind = index == 0 ? 0 : HasEnemies(node) ? 1 : 2;
    place->At<Image>("Ground")->sprite = PointImages.at(kind);
    CheckPoints.push_back(std::array{CheckPoint_Huo, CheckPoint_Dao, CheckPoint_Box}[kind]->Copy(place));
}

uint32_t ExpeditionRoute::Legs() const {
    // Five places make 4 legs. Never 0, since callers divide by it, and an empty list must not
    // wrap below zero.
    return static_cast<uint32_t>(std::max<size_t>(SelectedPoints.size(), 2) - 1);
}

void ExpeditionRoute::ShowFlag(Sprite head) {
    FlagObj->At<Image>("HeadImage/Disc/Image")->sprite = std::move(head);
    FlagObj->SetActive(true);
    PutFlagAt(0);
}

void ExpeditionRoute::PutFlagAt(float position) {
    // Boxes already passed appear open, without the coin sound.
    PlaceFlag(position, Box::Open);
}

void ExpeditionRoute::MoveFlagTo(float position) {
    PlaceFlag(position, Box::Opening);
}

void ExpeditionRoute::PlaceFlag(float position, Box passedBoxes) {
    flagPosition = std::min(position, static_cast<float>(Legs()));
    // Position 2.25 lies a quarter of the way from place 2 to place 3. At the end `next` equals
    // `reached`, so nothing beyond the last place is read.
    const auto reached = static_cast<size_t>(flagPosition);
    const size_t next = std::min<size_t>(reached + 1, Legs());
    FlagObj->anchoredPosition =
        Lerp(SelectedPoints.at(reached)->anchoredPosition, SelectedPoints.at(next)->anchoredPosition,
             flagPosition - std::floor(flagPosition));

    // Goes through all the places passed, as one step may skip several. Only a closed box changes,
    // so each sounds at most once.
    for (size_t index = 0; index <= reached; ++index) {
        const Ref<Animator> box = CheckPoints[index]->Get<Animator>();
        if (box && box->GetInteger(BoxParameter) == static_cast<int>(Box::Closed)) {
            box->SetInteger(BoxParameter, static_cast<int>(passedBoxes));
            if (passedBoxes == Box::Opening) {
                Sound::PlayEffect("Music/YinXiao/coin");
            }
        }
    }
}
