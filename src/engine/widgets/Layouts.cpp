/*
 * Places an object's active children as one block, either in a line or in a grid. Arrange, which
 * OnLayout runs, first adds up the size of the block, then has PlaceBlock fit the object to it
 * where asked and find its top left corner, and last hands the children to PlaceChild. Positions
 * count from the object's top left corner with y pointing up, so moving down a line means
 * subtracting.
 */
#include "engine/widgets/Layouts.h"

#include "engine/templates/Registry.h"
#include "engine/widgets/Text.h"

namespace Engine {

std::vector<Object*> Layout::ActiveChildren() const {
    std::vector<Object*> active;
    active.reserve(object->OwnedChildren().size());
    for (const auto& child : object->OwnedChildren()) {
        if (child->ActiveSelf()) {
            active.push_back(child.get());
        }
    }
    return active;
}

// The padding counts as part of the block while it is aligned and is then stepped over. With a
// room 300 wide, 200 of padded block and a Fraction of 0.5, the block starts 50 plus the left
// padding from the edge. A fitted axis has no spare room, so alignment does nothing there.
Vec2 Layout::PlaceBlock(Vec2 size, const Rect& parentRect) {
    const Vec2 padded = size + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 room = object->SizeWithin(parentRect);
    if (fitWidth || fitHeight) {
        room = {fitWidth ? padded.x : room.x, fitHeight ? padded.y : room.y};
        object->SetSizeWithin(room, parentRect);
    }
    return Vec2{padding.left, -padding.top} + (room - padded) * Vec2{Fraction(align), -Fraction(valign)};
}

void Layout::PlaceChild(Object& child, Vec2 topLeft, Vec2 size) {
    // Both anchors sit on the parent's top left corner, so the offsets are plain distances from it
    // and the child no longer stretches.
    child.anchorMin = child.anchorMax = {0, 1};
    child.SetOffsets({topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y});
}

void Layout::ArrangeInLine(float Vec2::*axis, float spacing) {
    const auto across = axis == &Vec2::x ? &Vec2::y : &Vec2::x;
    const std::vector<Object*> children = ActiveChildren();
    // Each child's size is measured against the object's rectangle, found once rather than up the tree for each; the
    // parent's, which placing the children leaves as it is, is found once for the object's own.
    const Rect around = object->ParentRect();
    Rect inside = object->RectWithin(around);
    Vec2 block;
    for (const Object* child : children) {
        const Vec2 size = child->SizeWithin(inside);
        // Spacing goes between children only: sizes 50 and 30 with spacing 10 make 90, and the
        // second child starts at 60.
        block.*axis += size.*axis + (child == children.front() ? 0 : spacing);
        block.*across = std::max(block.*across, size.*across);
    }
    const Vec2 corner = PlaceBlock(block, around);
    // Fitting may have resized the object, and with it any child that stretches.
    inside = object->RectWithin(around);
    float along = 0;
    for (Object* child : children) {
        const Vec2 size = child->SizeWithin(inside);
        Vec2 offset = (block - size) * Vec2{Fraction(align), Fraction(valign)};
        offset.*axis = along;
        PlaceChild(*child, corner + offset * Vec2{1, -1}, size);
        along += size.*axis + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Object*> children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    const Rect around = object->ParentRect();
    // The last cell of a line needs no gap after it, so one spacing is added to the width: 320
    // with cells of 100 and gaps of 10 gives 330 / 110, three cells. The 0.001 keeps a rounding
    // error from losing the last one.
    const float room = object->SizeWithin(around).x - padding.left - padding.right + spacing.x;
    const int fitting = std::max(1, static_cast<int>(room / std::max(pitch.x, 1.0f) + 0.001f));
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : fitting;
    const auto cells = [this, pitch](int inLine, int lines) {
        return Vec2{static_cast<float>(rows > 0 ? lines : inLine), static_cast<float>(rows > 0 ? inLine : lines)} *
               pitch;
    };
    // The division rounds up, so 7 cells at 3 a line take 3 lines. The pitch counts a gap after
    // the last cell too, which is subtracted here.
    const Vec2 corner = PlaceBlock(
        count == 0 ? Vec2{} : cells(std::min(count, perLine), (count + perLine - 1) / perLine) - spacing, around);
    for (int i = 0; i < count; ++i) {
        PlaceChild(*children[i], corner + cells(i % perLine, i / perLine) * Vec2{1, -1}, cellSize);
    }
}

void VerticalLayout::Arrange() {
    ArrangeInLine(&Vec2::y, spacing);
}

void HorizontalLayout::Arrange() {
    ArrangeInLine(&Vec2::x, spacing);
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Layout, Engine::Behaviour, padding, align, valign, fitWidth, fitHeight);
TEMPLATE_BEHAVIOUR(Engine::GridLayout, Engine::Layout, cellSize, spacing, columns, rows);
TEMPLATE_BEHAVIOUR(Engine::VerticalLayout, Engine::Layout, spacing);
TEMPLATE_BEHAVIOUR(Engine::HorizontalLayout, Engine::Layout, spacing);
