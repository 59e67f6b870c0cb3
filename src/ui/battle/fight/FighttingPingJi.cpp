#include "ui/battle/fight/FighttingPingJi.h"

#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(FighttingPingJi, Behaviour, BattleEndAudioClip, EndAudio, Jibie, image);

void FighttingPingJi::ResultPingJi(BATTLE_RANK rank) {
    const bool won = IsWin(rank);
    if (won) {
        Jibie->sprite = image.at(static_cast<size_t>(rank));
    }
    Get<Animator>()->Play(won ? "Grade_ShengLi" : "Grade_ShiBai");
    EndAudio->clip = BattleEndAudioClip[won ? 0 : 1];
    Sound::PlayEffect(EndAudio);
}
