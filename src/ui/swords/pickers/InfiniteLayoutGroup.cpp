/*
 * Shows a long list with only enough rows to cover the viewport, and reuses them as it scrolls.
 * When the size is marked dirty, MakeRows sizes the content for the full list and creates the
 * rows. After that, OnLateStep compares the first line needed with the last one filled, and
 * FillLines moves and updates only the rows whose line has changed.
 */
#include "ui/swords/pickers/InfiniteLayoutGroup.h"

#include "engine/drawing/Canvas.h"
#include "ui/swords/pickers/PickerRows.h"

TEMPLATE_BEHAVIOUR(InfiniteLayoutGroup, Behaviour, m_ItemPrefab, m_ScrollRect, m_ItemCount, m_Axis, m_WideCount,
                   m_CellSize, m_Spacing);

namespace {

/// One for the part of a line that the viewport's length leaves over, one for the line that is scrolling out, and one
/// before the first visible line; the lines out of sight have their pictures made ready before they come into it.
constexpr int SpareLines = 3;
constexpr int LinesBefore = 1;
constexpr Vec2 TopLeft{0, 1};

}  // namespace

void InfiniteLayoutGroup::OnLateStep() {
    if (std::exchange(m_SizeDirty, false)) {
        MakeRows();
    }
    // With no position stored yet, the comparison holds for any line, so the first pass fills the
    // rows.
    if (const int first = std::max(0, FirstVisibleLine() - LinesBefore); first != m_LastPostion) {
        FillLines(first);
        m_LastPostion = first;
    }
}

void InfiniteLayoutGroup::MakeRows() {
    Refresh();
    for (const Ref<Object>& row : object->Children()) {
        row->SetActive(false);
        row->Destroy();
    }

    // Rounded up, so 10 entries at 4 across take 3 lines. An empty list still counts as one, which
    // keeps the length from going negative.
    const int lines = std::max(1, (m_ItemCount + m_WideCount - 1) / m_WideCount);
    const float pitch = Along(m_CellSize + m_Spacing);
    const float length = pitch * static_cast<float>(lines) - Along(m_Spacing);
    object->anchorMin = object->anchorMax = object->pivot = TopLeft;
    object->anchoredPosition = {};
    object->sizeDelta = m_Axis == Axis::Vertical ? Vec2{0, length} : Vec2{length, 0};
    m_ScrollRect->StopMovement();

    // A viewport 500 long with a pitch of 110 holds 4 whole lines, so 7 are made. Without a prefab
    // there are none, and FillLines has nothing to do.
    lineCount = m_ItemPrefab ? static_cast<int>(Along(m_ScrollRect->Viewport()->Size()) / pitch) + SpareLines : 0;
    for (int i = 0; i < lineCount * m_WideCount; ++i) {
        // In front of the old rows, which last until the end of the frame.
        const Ref<Object> row = Instantiate(m_ItemPrefab.path, object);
        // FillLines finds rows by child index, so the new ones must hold the indexes from 0 up.
        row->SetSiblingIndex(i);
        row->name = std::to_string(i);
        row->anchorMin = row->anchorMax = TopLeft;
    }
}

int InfiniteLayoutGroup::FirstVisibleLine() const {
    // Content moves up or to the left as it scrolls, so y grows but x falls; the sign of x is
    // turned to make both count forwards.
    const float scrolled = Along(object->anchoredPosition * Vec2{-1, 1});
    return std::max(0, static_cast<int>(scrolled / Along(m_CellSize + m_Spacing)));
}

void InfiniteLayoutGroup::FillLines(int first) {
    for (int line = first; line < first + lineCount; ++line) {
        if (m_LastPostion && line >= *m_LastPostion && line < *m_LastPostion + lineCount) {
            continue;
        }
        for (int across = 0; across < m_WideCount; ++across) {
            const Ref<Object> row = object->Child(line % lineCount * m_WideCount + across);
            const int entry = line * m_WideCount + across;
            row->SetActive(entry < m_ItemCount);
            // Placed before the viewport test below, which would otherwise judge the row by its
            // old position.
            Place(*row, line, across);
            if (const Ref<InfiniteLayoutItem> item = row->Get<InfiniteLayoutItem>(); item && row->ActiveSelf()) {
                item->UpdateItem(entry);
            }
            if (row->ActiveSelf() && row->WorldRect().Intersection(m_ScrollRect->Viewport()->WorldRect()).Empty()) {
                Engine::Canvas::Prefetch(*row);
            }
        }
    }
}

void InfiniteLayoutGroup::Place(Object& row, int line, int across) const {
    Vec2 cell{static_cast<float>(across), static_cast<float>(line)};
    if (m_Axis == Axis::Horizontal) {
        std::swap(cell.x, cell.y);
    }
    const Vec2 corner = cell * (m_CellSize + m_Spacing);
    row.SetOffsets({corner.x, -corner.y - m_CellSize.y}, {corner.x + m_CellSize.x, -corner.y});
}
