#pragma once

#include "ui/swords/pickers/PickerView.h"

class PackageItem;

/// The panel in which the player chooses a sword's skill (Shayi), with a preview of each. It hides itself when the
/// back button slides it away.
class ShayiView : public PickerView {
public:
    /// Made hidden on first use, beside the dialog layer rather than in it, so that the top bar stays above it.
    static Ref<ShayiView> GetItemView();
    static Ref<ShayiView> Instance() { return _instance; }

    /// Lists the first `count` skills, and marks `nesGuids` as learnt. `showAction` runs just before the panel shows.
    void Show(PickRequest request, std::vector<Guid> nesGuids, int count, const Callback& showAction = {});
    void ClickItem(Guid Uuid);
    /// Runs the request's action and stays open.
    void Confirm();
    /// Previews the skill that was tapped last; taps are ignored meanwhile.
    void PlayParticle();

    static inline std::vector<Guid> selectedGuids;

private:
    friend Engine::TemplateAccess<ShayiView>;

    void OnHidden() override { Reset(); }
    void Reset();
    void Redraw() override;
    void ShowItem(size_t position);
    Sequence SpawnItems(size_t count);
    Sequence Preview(Ref<Object> effect);

    static inline Ref<ShayiView> _instance;

    Ref<Button> confirmBtn;
    Ref<Button> particleBtn;
    Ref<ScrollView> scrollRect;
    std::vector<Prefab> PrefabItems;
    /// The previews, each named by its skill's id.
    std::vector<Ref<Object>> particles;
    Ref<Text> previewTitle;
    Ref<Object> hint;
    Ref<Object> emptyNotice;

    std::vector<Ref<PackageItem>> packageItems;
    std::vector<Guid> nestedGuids;
    bool isPreviewing = false;
    const EFFECT_CONFIG* effectCfg = nullptr;
};
