#pragma once

#include "rules/records/FeatureConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

class LineIndex;
class TeaPartyChatScene;

/// The tea party's scene selector: a carousel of the scene table that wraps at both ends. Three slots, each a preview
/// and a holder of the scene itself, are recycled to keep the current scene and its two neighbours loaded.
class SeceneSel : public Behaviour, public DragHandler {
public:
    static constexpr int SlotCount = 3;

    /// Any index before the range is its last, and any past it its first.
    static int GetIndexInRange(int index, int range);

    /// The position in the scene table.
    int Index() const { return _index; }
    /// Setting the present position redraws the lock.
    void SetIndex(int index);
    /// Null outside the table.
    const CHATTEA_SCENE_CONFIG* GetChatTeaSceneConfig(int index) const;
    bool IsOpen() const;
    /// The scene on display; none until it has loaded.
    Ref<TeaPartyChatScene> ChatScene() const { return SceneIn(imageSceneIndex); }

    void OnDrag(const PointerEvent& event) override { dragDelta = event.delta; }
    void OnEndDrag(const PointerEvent& event) override;

    /// The slots' holders and previews.
    std::vector<Ref<Object>> chatScenes;
    std::vector<Ref<Image>> sceneImages;

private:
    friend Engine::TemplateAccess<SeceneSel>;

    void OnCreated() override;
    void Turn(int places) { SetIndex(_index + places); }

    int SceneCount() const { return static_cast<int>(chatTeaScenes.size()); }
    Ref<TeaPartyChatScene> SceneIn(int slot) const;
    void LayOutDots();
    void FillSlot(int slot, uint16_t sceneIndex);
    void ShowPreview();
    void BringIn(int previousSlot);

    /// The page dots; the template has the first.
    std::vector<Ref<LineIndex>> lineIndicies;
    float lineIndexGap = 0.5f;
    /// The lock mark, and its words.
    Ref<Object> notOpen;
    Ref<Text> conditionText;
    Ref<Text> nameText;
    /// From scene 1 on.
    std::vector<std::string> sceneNames;
    /// Whether the movement of the release counts as the drag's last.
    bool enableDrag = false;

    std::vector<const CHATTEA_SCENE_CONFIG*> chatTeaScenes;
    /// The index of the scene that each slot shows or is loading.
    std::array<std::optional<uint16_t>, SlotCount> slotScenes;
    /// The slot of the current scene.
    int imageSceneIndex = 0;
    int _index = 0;
    Vec2 dragDelta;
};
