#pragma once

#include <array>

#include "rules/records/Values.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The stamp that gives a fight its grade (PingJi): the template "Grade".
class FighttingPingJi : public Behaviour {
public:
    void ResultPingJi(BATTLE_RANK rank);

private:
    friend Engine::TemplateAccess<FighttingPingJi>;

    /// Victory, then defeat.
    std::array<AudioClip, 2> BattleEndAudioClip;
    Ref<AudioSource> EndAudio;
    /// Shows the picture of the grade (JiBie), one of `image`: SS, S, A, B and C.
    Ref<Image> Jibie;
    std::array<Sprite, 5> image;
};
