/*
 * Moves through the scene table and maps the current position onto one of three recycled slots.
 * SetIndex is the centre: it moves slot and position together, has FillSlot load the current scene
 * and its neighbours, redraws the preview, and lets BringIn fade the new scene over the old.
 * OnCreated must have filled the table before that. Loading may finish later, so SceneIn and the
 * picture callback both check what a slot holds by then.
 */
#include "ui/features/tea/SeceneSel.h"

#include "ui/features/tea/TeaPartyChatScene.h"
#include "ui/features/tea/TeaSceneLock.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/widgets/SmallEffects.h"

TEMPLATE_BEHAVIOUR(SeceneSel, Behaviour, chatScenes, sceneImages, lineIndicies, lineIndexGap, notOpen, conditionText,
                   nameText, sceneNames, enableDrag, Turn);

namespace {

/// More dots than this share the preview's width, less a margin.
constexpr int MostFullDots = 8;
constexpr float DotRowMargin = 100;

}  // namespace

int SeceneSel::GetIndexInRange(int index, int range) {
    if (index < 0) {
        // Made for single steps and not a modulo: with five scenes -1 gives 4, but so does -2.
        return range - 1;
    }
    return index < range ? index : 0;
}

void SeceneSel::OnCreated() {
    for (const auto& entry : Game::Content().GetChatTeaScenes()) {
        chatTeaScenes.push_back(entry.second);
    }
    LayOutDots();
}

void SeceneSel::LayOutDots() {
    const Ref<Object> first = lineIndicies.at(0)->object;
    Vec2 size = first->Size();
    if (SceneCount() > MostFullDots) {
        const float room = sceneImages.at(0)->object->Size().x - DotRowMargin;
        // Ten scenes on a preview 1100 wide get (1100 - 100) / 10 = 100 each, but a dot never
        // becomes narrower than it is high. The first dot is resized before the loop copies it.
        size.x = std::max(room / static_cast<float>(SceneCount()), size.y);
        first->SetSize(size);
    }
    // Whole dots either side of the middle one; an even count has one more on the left.
    const int middle = SceneCount() / 2;
    for (int i = 0; i < SceneCount(); ++i) {
        if (i > 0) {
            lineIndicies.push_back(first->Copy(first->Parent())->Get<LineIndex>());
        }
        const Ref<Object> dot = lineIndicies.back()->object;
        dot->anchoredPosition.x = (size.x + lineIndexGap) * static_cast<float>(i - middle);
        dot->name = std::to_string(GetChatTeaSceneConfig(i)->Index);
    }
}

const CHATTEA_SCENE_CONFIG* SeceneSel::GetChatTeaSceneConfig(int index) const {
    return index >= 0 && index < SceneCount() ? chatTeaScenes[static_cast<size_t>(index)] : nullptr;
}

bool SeceneSel::IsOpen() const {
    return TeaSceneLock::IsOpen(*GetChatTeaSceneConfig(_index));
}

Ref<TeaPartyChatScene> SeceneSel::SceneIn(int slot) const {
    // A holder is named after the scene that it wants, and keeps the old one until that has loaded.
    const Ref<Object> holder = chatScenes.at(static_cast<size_t>(slot));
    const Ref<Object> scene = holder->Find(holder->name);
    return scene ? scene->Get<TeaPartyChatScene>() : nullptr;
}

void SeceneSel::OnEndDrag(const PointerEvent& event) {
    // A release without movement says nothing about direction, so the last OnDrag decides then.
    if (enableDrag && event.delta != Vec2{}) {
        dragDelta = event.delta;
    }
    Sound::PlayEffect("Music/YinXiao/page");
    // Dragging left brings the next scene; any other movement, a purely vertical one included,
    // brings the previous one.
    Turn(dragDelta.x < 0 ? 1 : -1);
}

void SeceneSel::SetIndex(int index) {
    const int previousSlot = imageSceneIndex;
    // Computed before _index changes, as it needs the distance moved. With five scenes, position 4
    // in slot 1 and a turn by +1, the slot becomes 2 and the position wraps to 0. Slots 1 and 2
    // already hold positions 4 and 0, so only slot 0 has to load, for position 1.
    imageSceneIndex = GetIndexInRange(imageSceneIndex + index - _index, SlotCount);
    _index = GetIndexInRange(index, SceneCount());
    for (const int side : {-1, 0, 1}) {
        FillSlot(GetIndexInRange(imageSceneIndex + side, SlotCount),
                 GetChatTeaSceneConfig(GetIndexInRange(_index + side, SceneCount()))->Index);
    }
    ShowPreview();
    // Setting the present position keeps the slot, and then there is nothing to fade.
    if (imageSceneIndex != previousSlot) {
        BringIn(previousSlot);
    }
}

void SeceneSel::FillSlot(int slot, uint16_t sceneIndex) {
    const auto place = static_cast<size_t>(slot);
    // Notes the wanted scene and compares it with the one noted before; a slot that has it or is
    // loading it needs nothing. A slot not yet used is an empty optional, which equals no index.
    if (std::exchange(slotScenes.at(place), sceneIndex) == sceneIndex) {
        return;
    }
    Spriter::LoadCharTeaSceneBg(sceneIndex, chatScenes.at(place));
    Spriter::LoadCharTeaSceneImage(sceneIndex, this, [this, place, sceneIndex](Sprite picture) {
        // The slot may have been given another scene in the meantime, and a late picture must not
        // replace the newer one.
        if (slotScenes[place] == sceneIndex) {
            sceneImages.at(place)->sprite = std::move(picture);
        }
    });
}

void SeceneSel::ShowPreview() {
    const CHATTEA_SCENE_CONFIG& scene = *GetChatTeaSceneConfig(_index);
    // An index of 0 wraps to a huge size_t, fails the range test and shows no name.
    const size_t name = scene.Index - size_t{1};
    nameText->text = name < sceneNames.size() ? sceneNames[name] : "";
    notOpen->SetActive(!IsOpen());
    conditionText->text = TeaSceneLock::Condition(scene);
    for (size_t slot = 0; slot < sceneImages.size(); ++slot) {
        sceneImages[slot]->SetActive(static_cast<int>(slot) == imageSceneIndex);
    }
    for (size_t i = 0; i < lineIndicies.size(); ++i) {
        lineIndicies[i]->Selected(static_cast<int>(i) == _index);
    }
}

/// The new scene fades in over the previous one. Covered scenes are hidden, since each costs a whole screen to draw.
void SeceneSel::BringIn(int previousSlot) {
    const Ref<Object> previous = chatScenes.at(static_cast<size_t>(previousSlot));
    const Ref<Object> current = chatScenes.at(static_cast<size_t>(imageSceneIndex));
    // Ends a fade-in that the previous scene may still be in, together with its callback. After a
    // quick turn from slot 0 to 1 and back, that callback would otherwise hide slot 0, which is on
    // display again.
    if (const Ref<TeaPartyChatScene> scene = SceneIn(previousSlot)) {
        scene->StopFade();
    }
    const Ref<TeaPartyChatScene> scene = ChatScene();
    for (const Ref<Object>& holder : chatScenes) {
        // While the new scene has not loaded there is nothing to fade in, so the previous holder
        // is hidden at once.
        holder->SetActive(holder == current || (scene && holder == previous));
    }
    current->BringToFront();
    if (scene) {
        scene->Fade(true, [previous] { previous->SetActive(false); });
    }
}
