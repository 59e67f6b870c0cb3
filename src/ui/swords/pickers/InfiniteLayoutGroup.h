#pragma once

#include "ui/toolkit/EngineNames.h"

/// The content of a scroll view: a grid of any length that makes only the rows that the viewport can show, and fills
/// them anew as they scroll round. While it stands at its start, child i shows entry i.
class InfiniteLayoutGroup : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    /// Each of these, given a new value, has the rows made again and the list return to its start.
    void SetItemPrefab(const Prefab& prefab) { Resize(m_ItemPrefab, prefab); }
    void SetScrollRect(const Ref<ScrollView>& view) { Resize(m_ScrollRect, view); }
    void SetItemCount(int count) { Resize(m_ItemCount, count); }
    void SetAxis(Axis axis) { Resize(m_Axis, axis); }
    void SetWideCount(int count) { Resize(m_WideCount, count); }
    void SetCellSize(Vec2 size) { Resize(m_CellSize, size); }
    void SetSpacing(Vec2 spacing) { Resize(m_Spacing, spacing); }
    int itemCount() const { return m_ItemCount; }

    /// Has every row filled again before the next drawing.
    void Refresh() { m_LastPostion.reset(); }

private:
    friend Engine::TemplateAccess<InfiniteLayoutGroup>;

    template <class Value>
    void Resize(Value& field, const Value& value) {
        m_SizeDirty = m_SizeDirty || field != value;
        field = value;
    }

    /// The rows are kept as a layer, so that scrolling moves their pixels and paints only what comes into view.
    void OnCreated() override { object->layer = true; }
    /// After the scroll view has moved, so that no gap is ever drawn.
    void OnLateStep() override;
    void MakeRows();
    void FillLines(int first);
    void Place(Object& row, int line, int across) const;
    /// The part of a size or position that lies in the direction of scrolling.
    float Along(Vec2 vector) const { return m_Axis == Axis::Vertical ? vector.y : vector.x; }
    int FirstVisibleLine() const;

    Prefab m_ItemPrefab;
    Ref<ScrollView> m_ScrollRect;
    int m_ItemCount = 0;
    Axis m_Axis = Axis::Vertical;
    /// Entries to a line.
    int m_WideCount = 3;
    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing;
    bool m_SizeDirty = true;
    /// The lines that have rows, and the first of them when they were last filled.
    int lineCount = 0;
    std::optional<int> m_LastPostion;
};
