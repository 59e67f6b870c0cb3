#pragma once

#include <array>

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The stamp that gives a fight its grade (PingJi): the template "Grade".
class FighttingPingJi : public Behaviour {
public:
    void ResultPingJi(BATTLE_RANK rank);
    /// Has the art of the stamp made ready at every size that its animation for that grade will show, and kept until
    /// it is shown.
    void PrefetchResult(BATTLE_RANK rank);

private:
    friend Engine::TemplateAccess<FighttingPingJi>;

    /// Shows the grade's picture, and answers the animation's state.
    std::string Prepare(BATTLE_RANK rank);

    /// Victory, then defeat.
    std::array<AudioClip, 2> BattleEndAudioClip;
    Ref<AudioSource> EndAudio;
    /// Shows the picture of the grade (JiBie), one of `image`: SS, S, A, B and C.
    Ref<Image> Jibie;
    std::array<Sprite, 5> image;
};
