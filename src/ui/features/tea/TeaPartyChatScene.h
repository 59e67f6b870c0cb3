#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The root of a tea-party scene, "Prefab/UI/" and its index: a landscape with seats for the host's four companions.
class TeaPartyChatScene : public Behaviour {
public:
    /// Seats the talkers after the first, who is the host and is not drawn here.
    void UIUpdate(const std::vector<const CARD_CONFIG*>& cardItems);
    /// Greys every companion but the one at that place among the talkers.
    void LightSpeaker(size_t talker);
    void OnClear();
    /// Fades the whole scene in or out. `then` is dropped if the fade is cut short.
    void Fade(bool fadeIn, Callback then = {});
    /// Cuts a fade short, and leaves the scene in full view.
    void StopFade();

private:
    friend Engine::TemplateAccess<TeaPartyChatScene>;

    Sequence RunFade(bool fadeIn, Callback then);

    /// The holders of the companions' portraits, and what is shown only while they are there.
    std::vector<Ref<Object>> SwordImageObj;
    Ref<Object> seats;
};
