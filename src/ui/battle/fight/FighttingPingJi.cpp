/*
 * Plays the victory or defeat animation of the grade stamp with its sound, or gets the art for it
 * ready beforehand. Both paths go through Prepare, so the art that is held already carries the
 * right grade picture.
 */
#include "ui/battle/fight/FighttingPingJi.h"

#include "engine/drawing/Canvas.h"
#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(FighttingPingJi, Behaviour, BattleEndAudioClip, EndAudio, Jibie, image);

std::string FighttingPingJi::Prepare(BATTLE_RANK rank) {
    if (IsWin(rank)) {
        // Only a win may index the pictures; a defeat leaves the old one.
        Jibie->sprite = image.at(static_cast<size_t>(rank));
        return "Grade_ShengLi";
    }
    return "Grade_ShiBai";
}

void FighttingPingJi::ResultPingJi(BATTLE_RANK rank) {
    Get<Animator>()->Play(Prepare(rank));
    EndAudio->clip = BattleEndAudioClip[IsWin(rank) ? 0 : 1];
    Sound::PlayEffect(EndAudio);
}

void FighttingPingJi::PrefetchResult(BATTLE_RANK rank) {
    const std::string state = Prepare(rank);
    const Ref<Object> shown = At(IsWin(rank) ? "Victory" : "Defeat");
    Get<Animator>()->Rehearse(state, [&] {
        Engine::Canvas::Hold(*shown);
        if (IsWin(rank)) {
            Engine::Canvas::Hold(*Jibie->object->Parent());
        }
    });
}
