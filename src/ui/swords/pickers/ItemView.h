#pragma once

#include "ui/swords/pickers/InfiniteLayoutGroup.h"
#include "ui/swords/pickers/PickerView.h"

class InfiniteLayoutItem;

/// The one pop-up in which every screen lets the player choose swords or gem stacks.
class ItemView : public PickerView {
public:
    enum class ShowType { Gem, Sword };

    /// Made hidden, under the main screen's dialog layer, on first use.
    static Ref<ItemView> GetItemView();
    static Ref<ItemView> Instance() { return _instance; }

    void Show(ShowType type, PickRequest request, bool onCloseAfterOk = true);
    void OnClickOK();
    void Close() override;
    /// Fills a row of the list for the record at that position of the tab on display.
    static void UpdateItem(int guidsIndex, InfiniteLayoutItem& item);
    /// For a tutorial, from the frame after `Show`: the row of one of the first records; none if there are fewer.
    Ref<Object> ShownRow(int index) const;

    /// In the order of picking. It outlasts `Close`, and a screen that picks by itself may fill it.
    static inline std::vector<Guid> selectedGuids;

    Ref<InfiniteLayoutGroup> layoutGroup;
    Ref<Object> okbtn;

private:
    friend Engine::TemplateAccess<ItemView>;

    void ClickItem(Guid Uuid);
    void Redraw() override;
    void UpdateCaption();

    static inline Ref<ItemView> _instance;

    /// Both by `ShowType`.
    std::vector<Prefab> m_ItemPrefabs;
    std::vector<Ref<Object>> titles;
    Ref<Text> tips;
    Ref<Text> CountText;
    Ref<Object> emptyNotice;
    ShowType showType = ShowType::Gem;
    bool OnCloseAfterOk = true;
};
