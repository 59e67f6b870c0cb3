/*
 * Rolls a row of items through a view as an endless ring. Dragging moves the items at once through
 * Move, which carries those that pass one end over to the other. Clicks, the wheel and the end of
 * a drag only set a target or a speed, and OnLateStep then does the moving frame by frame. Two
 * flags steer it: needToInertialMov lets the row run on after a flick, and needToShowSelectedIndex
 * glides showingTrans to its resting place. The order of rollerItems is the order on screen and
 * changes with each wrap.
 */
#include "ui/toolkit/widgets/RollerRect.h"

#include "engine/services/Log.h"
#include "engine/templates/Registry.h"

#include "ui/toolkit/Sound.h"

using namespace Engine;

namespace {

// In units per second; at this speed or below, a run ends.
constexpr float SlowestRun = 35;
/// A pointer that has rested this many seconds before its release does not flick.
constexpr double LongestFlickPause = 0.08;
constexpr float SmallestGlideStep = 0.0001f;

}  // namespace

void RollerRect::SetMovementType(MovementDirect axis) {
    _movementType = axis;
    Reposition();
}

void RollerRect::SetShowType(ShowType mode) {
    _showType = mode;
    ApplyShowType();
}

void RollerRect::SetItems(std::vector<Ref<Object>> items) {
    if (Shown()) {
        Log::Error("RollerRect can't be assigned rectTrans when running");
        return;
    }
    // The old items are destroyed, so the new list must not contain any of them. Reposition then
    // puts the new ones under viewRect, where OnShown collects them again.
    for (const Ref<Object>& item : std::exchange(rollerItems, std::move(items))) {
        item->SetActive(false);
        item->Destroy();
    }
    Reposition();
}

// The index in the present order of the ring, so the same item gets another number after a wrap.
// Items are matched by name, the first one winning; 0 also stands for no match.
int RollerRect::number() const {
    const auto shown = std::ranges::find_if(
        rollerItems, [this](const Ref<Object>& item) { return showingTrans && item->name == showingTrans->name; });
    return shown == rollerItems.end() ? 0 : static_cast<int>(shown - rollerItems.begin());
}

void RollerRect::SetNumber(int value) {
    if (value < 0 || value >= std::ssize(rollerItems)) {
        Log::Error("~~ the number is out of range!");
        return;
    }
    // Starts no glide by itself, but a glide already under way now heads for this item.
    showingTrans = rollerItems[value];
}

void RollerRect::GlideTo(Ref<Object> item) {
    showingTrans = std::move(item);
    // A run must end here, because RunOn chooses the shown item anew on each step and would
    // replace the target.
    needToInertialMov = false;
    needToShowSelectedIndex = true;
}

void RollerRect::OnShown() {
    needToInertialMov = needToShowSelectedIndex = false;
    rollerItems = viewRect ? viewRect->Children() : std::vector<Ref<Object>>();
    std::erase_if(rollerItems, [](const Ref<Object>& item) { return !item->ActiveSelf(); });
    Reposition();
    // Chosen by position, so it has to follow Reposition.
    ChooseShownItem();
}

Vec2 RollerRect::Restricted(Vec2 vector) const {
    return {_movementType == MovementDirect::Vecrtical ? 0 : vector.x,
            _movementType == MovementDirect::Horizontal ? 0 : vector.y};
}

// The direction in which the list's order runs. A vertical item at y = -200 thus lies at 200 along
// it, which lets the code below treat both axes alike.
Vec2 RollerRect::Forward() const {
    return _movementType == MovementDirect::Horizontal ? Vec2{1, 0} : Vec2{0, -1};
}

float RollerRect::Along(Vec2 position) const {
    return position.x * Forward().x + position.y * Forward().y;
}

float RollerRect::Extent(const Object& item) const {
    return std::abs(Along(item.Size()));
}

// A neighbour at 100 with extent 80 and an item with extent 40 give 100 + 60 = 160 on side 1, or
// 40 on side -1. Only the place along the axis changes.
void RollerRect::PlaceBeside(Object& item, const Object& neighbour, float side) const {
    const float place = Along(neighbour.anchoredPosition) + side * (Extent(neighbour) + Extent(item)) / 2;
    item.anchoredPosition += Forward() * (place - Along(item.anchoredPosition));
}

void RollerRect::Reposition() {
    if (!viewRect || rollerItems.empty()) {
        Log::Error("~~~RollerRect.Reposition()   ~~~  invalid member parameters!!!");
        return;
    }
    const bool free = _movementType == MovementDirect::Unrestricted;
    for (const Ref<Object>& item : rollerItems) {
        item->SetParent(viewRect);
        item->scale = {1, 1};
        item->anchoredPosition = free ? item->anchoredPosition : shownInViewRect_Pos;
    }
    // Five items give anchor 3 and four give 2; the second term keeps a single item at index 0.
    // The others are lined up outwards from the anchor, each beside one already placed.
    const size_t anchor = std::min((rollerItems.size() + 1) / 2, rollerItems.size() - 1);
    rollerItems[anchor]->anchoredPosition = {};
    for (size_t i = anchor; !free && i > 0; --i) {
        PlaceBeside(*rollerItems[i - 1], *rollerItems[i], -1);
    }
    for (size_t i = anchor + 1; !free && i < rollerItems.size(); ++i) {
        PlaceBeside(*rollerItems[i], *rollerItems[i - 1], 1);
    }
    // Each limit lies one full extent beyond the end item. Five items of 100 rest at -300 to 100,
    // which gives limits of -400 and 200.
    frontLimit = Along(rollerItems.front()->anchoredPosition) - Extent(*rollerItems.front());
    backLimit = Along(rollerItems.back()->anchoredPosition) + Extent(*rollerItems.back());
    ApplyShowType();
}

// ShowAll only turns clipping off and leaves the view's size as it was; Custom leaves both alone.
void RollerRect::ApplyShowType() {
    if (!viewRect || rollerItems.empty() || _showType == ShowType::Custom) {
        return;
    }
    viewRect->clip = _showType != ShowType::ShowAll;
    if (_showType == ShowType::ShowSingle) {
        viewRect->SetSize(rollerItems.front()->Size());
    } else if (_showType == ShowType::ShowInBound) {
        Rect bounds;
        for (const Ref<Object>& item : rollerItems) {
            const Rect rect = Transform::Of(item->anchoredPosition).Bounds(item->LocalRect());
            bounds = bounds.Union(rect);
        }
        viewRect->SetSize(bounds.Size());
    }
}

void RollerRect::ChooseShownItem() {
    if (rollerItems.empty()) {
        return;
    }
    const ptrdiff_t count = std::ssize(rollerItems);
    // Looks at no more than four items around the middle of the list, indices 1 to 4 of seven.
    // This range includes the anchor of Reposition, and wrapping keeps the items in view near the
    // middle.
    const ptrdiff_t midIndex = count / 2;
    showingTrans = *std::ranges::min_element(
        rollerItems.begin() + std::max<ptrdiff_t>(0, midIndex - 2), rollerItems.begin() + std::min(count, midIndex + 2),
        {},
        [this](const Ref<Object>& item) { return Restricted(item->anchoredPosition - shownInViewRect_Pos).Length(); });
}

void RollerRect::Move(Vec2 step) {
    for (const Ref<Object>& item : rollerItems) {
        item->anchoredPosition += step;
    }
    if (_movementType == MovementDirect::Unrestricted || rollerItems.size() < 2) {
        return;
    }
    // Half a unit keeps rounding from wrapping an item that rests exactly on a limit.
    const auto passes = [this](const Object& item, float side, float limit) {
        // With the front limit at -400 and an extent of 100, the front item wraps once it is below
        // -300.5. Items without extent are left out, since a row of them would stay past the limit
        // and never end the loop.
        return Extent(item) > 0 && side * (Along(item.anchoredPosition) - limit) + Extent(item) > 0.5f;
    };
    // A loop, as one long step can carry several items past the end. The sign of the step picks
    // the end, so an item just moved to the back is not returned by the second loop.
    while (Along(step) < 0 && passes(*rollerItems.front(), -1, frontLimit)) {
        PlaceBeside(*rollerItems.front(), *rollerItems.back(), 1);
        std::ranges::rotate(rollerItems, rollerItems.begin() + 1);
    }
    while (Along(step) > 0 && passes(*rollerItems.back(), 1, backLimit)) {
        PlaceBeside(*rollerItems.back(), *rollerItems.front(), -1);
        std::ranges::rotate(rollerItems, rollerItems.end() - 1);
    }
}

void RollerRect::SoundTurnFrom(const Ref<Object>& item) const {
    // Works either way round: OnDrag passes the old item after the choice, while clicks and the
    // wheel pass the new one before GlideTo. Called after GlideTo, it would find both equal and
    // stay silent.
    if (item != showingTrans && !turnSound.empty()) {
        Sound::PlayEffect(turnSound);
    }
}

void RollerRect::OnPointerClick(const PointerEvent& event) {
    const auto tapped = std::ranges::find_if(
        rollerItems, [&](const Ref<Object>& item) { return item->WorldRect().Contains(event.position); });
    if (enableRoller && tapped != rollerItems.end()) {
        SoundTurnFrom(*tapped);
        GlideTo(*tapped);
    }
}

void RollerRect::OnDrag(const PointerEvent& event) {
    lastDragTime = Time::Now();
    dragVelocity = event.delta * dragVelocityRate;
    needToInertialMov = needToShowSelectedIndex = false;
    if (!enableRoller || rollerItems.empty()) {
        return;
    }
    const Vec2 step = Restricted(dragVelocity);
    // The limit applies to this movement only; dragVelocity stays unclamped for the flick.
    Move({std::clamp(step.x, -dragVelocityLimit.x, dragVelocityLimit.x),
          std::clamp(step.y, -dragVelocityLimit.y, dragVelocityLimit.y)});
    const Ref<Object> before = showingTrans;
    ChooseShownItem();
    SoundTurnFrom(before);
    if (_showType == ShowType::ShowSingle) {
        viewRect->SetSize(showingTrans->Size());
    }
}

void RollerRect::OnEndDrag(const PointerEvent&) {
    if (!enableRoller) {
        return;
    }
    ChooseShownItem();
    // A drag that rested before its release loses its speed and glides straight to the chosen
    // item.
    if (Time::Now() - lastDragTime > LongestFlickPause) {
        dragVelocity = {};
    }
    InertiaVelocity = Restricted(dragVelocity * dragVelocityRate) * initInertiaVelocityRate;
    needToShowSelectedIndex = dragVelocity == Vec2{};
    // Exactly one flag is set. A flick across the allowed axis has no speed left, yet still ends
    // in a glide, because RunOn stops at its first step.
    needToInertialMov = !needToShowSelectedIndex;
}

void RollerRect::OnWheel(float notches) {
    if (!enableRoller || !showingTrans) {
        return;
    }
    wheelTurned += notches;
    // Fractions add up across calls: three turns of 0.4 make 1.2, which is one step, with 0.2
    // kept.
    const auto steps = static_cast<ptrdiff_t>(wheelTurned);
    wheelTurned -= static_cast<float>(steps);
    // The double remainder below keeps the index in range for negative values: of five items, one
    // step back from index 0 gives -1, then 4.
    const ptrdiff_t count = std::ssize(rollerItems);
    const ptrdiff_t shown = std::ranges::find(rollerItems, showingTrans) - rollerItems.begin();
    // Away from the player shows what lies above, as in any list.
    const Ref<Object> next = rollerItems[((shown - steps) % count + count) % count];
    SoundTurnFrom(next);
    GlideTo(next);
}

void RollerRect::OnLateStep() {
    if (needToShowSelectedIndex && showingTrans) {
        Glide();
    }
    // When a run ends here, its glide begins with the next step, as Glide has had its turn.
    if (needToInertialMov) {
        RunOn();
    }
}

void RollerRect::Glide() {
    const Vec2 from = showingTrans->anchoredPosition;
    const Vec2 step =
        SmoothDamp(Restricted(from), Restricted(shownInViewRect_Pos), currentSmoothMovVelocity, elasticity) - from;
    // The whole row moves by the chosen item's step, which keeps the spacing and lets items wrap
    // on the way.
    Move(step);
    needToShowSelectedIndex = step.Length() >= SmallestGlideStep;
}

void RollerRect::RunOn() {
    // Damped once per step, whatever its length: at a rate of 0.9, 100 becomes 90, then 81.
    const Vec2 damped = InertiaVelocity * inertiaVelocityDampRate;
    InertiaVelocity = {std::min(damped.x, maxInertiaVelocity.x), std::min(damped.y, maxInertiaVelocity.y)};
    Move(InertiaVelocity * Time::Delta);
    // Chosen all along, so that a value read in mid-run is the one in view.
    ChooseShownItem();
    if (InertiaVelocity.Length() <= SlowestRun) {
        InertiaVelocity = {};
        needToInertialMov = false;
        // A freely moving row stays where it stops; the others glide to the chosen item.
        needToShowSelectedIndex = _movementType != MovementDirect::Unrestricted;
    }
}

// Reads the value from the item's name, not from its index, so names must begin with a number:
// std::stoi throws otherwise.
int NumericRoller::number() const {
    return showingTrans ? std::stoi(showingTrans->name) : 0;
}

void NumericRoller::SetNumber(int value) {
    // The name must match exactly: 7 finds "7" but not "07". Without a match nothing changes.
    const auto match =
        std::ranges::find(rollerItems, std::to_string(value), [](const Ref<Object>& item) { return item->name; });
    if (match != rollerItems.end()) {
        GlideTo(*match);
    }
}

TEMPLATE_BEHAVIOUR(RollerRect, Engine::Behaviour, _movementType, _showType, viewRect, enableRoller, dragVelocityRate,
                   dragVelocityLimit, elasticity, shownInViewRect_Pos, initInertiaVelocityRate, inertiaVelocityDampRate,
                   maxInertiaVelocity, turnSound);
TEMPLATE_BEHAVIOUR(NumericRoller, RollerRect);
