#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

class LeaderPortrait;

/// The holder of the leader's portrait. Stroked, the leader (DuiZhang) speaks, and a wounded one recovers.
class TouchCard : public ZarnBehaviour, public DragHandler {
public:
    /// A new leader, or the same in a new pose, is ready to be touched.
    void Show(const CARD_CONFIG& sword, bool wounded);

    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { touchTime = 0; }

private:
    friend Engine::TemplateAccess<TouchCard>;

    void OnCreated() override { DuiZhangAudio = Get<AudioSource>(); }
    void OnFirstFrame() override { HuiFu(); }
    /// Recovery (HuiFu) also comes by itself, after a while.
    void HuiFu();
    Sequence Respond();
    AudioClip PickVoice() const;

    Ref<LeaderPortrait> leader;
    /// Rises from the leader while it answers a touch.
    Ref<Particles> sparkles;

    const CARD_CONFIG* DuiZhangConfig = nullptr;
    Ref<AudioSource> DuiZhangAudio;
    /// The steps of the drag under way.
    int touchTime = 0;
    /// Whether a touch may start a voice.
    bool isPlayerTouchAudio = false;
    /// Badly wounded.
    bool isZhongShang = false;
};
