/*
 * Stages a skill's cut-in by turning its id into an index that picks art, sound and effect alike.
 * AnimationZhunBei stores that index, and EndPlayAnimation and Strike reuse it, so they act on the
 * skill prepared last.
 */
#include "ui/battle/fight/PlayDaShaYi.h"

#include "ui/battle/fight/Effects.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PlayDaShaYi, ZarnBehaviour, TeXieObject, ShowImages, ZangHuaYin, LeiXinSang, HuaDieFei, HanBingPo,
                   XingChenYun, PlayerShaYiTeXiao, PlayerShaYiAudio);

namespace {

constexpr uint32_t FirstSkill = 3001;
constexpr uint32_t IceSkill = 3004;

constexpr auto Phase = "PlayShaYi";
enum PhaseValue { SweepIn = 1, BreakIn = 2, Close = 3 };

}  // namespace

bool PlayDaShaYi::HasCutIn(uint32_t effectId) {
    // Accepts 3001 to 3005, one id for each entry of the arrays.
    return effectId >= FirstSkill && effectId < FirstSkill + SkillCount;
}

void PlayDaShaYi::AnimationZhunBei(const CARD_DATA& cardData) {
    const CARD_CONFIG& sword = Game::Content().RequireCardConfig(cardData.ItemId);
    Spriter::LoadSwordImage(TeXieObject, "texie_xie", sword.CodeName)->hide.clear();
    SetText("Show/Band/SwordName", sword.Name);

    // Skill 3003 gives 2 and so HuaDieFei. An id that HasCutIn refuses makes at() throw below.
    shaYiNum = cardData.EffectId - FirstSkill;
    const Art& art = *std::array{&ZangHuaYin, &LeiXinSang, &HuaDieFei, &HanBingPo, &XingChenYun}.at(shaYiNum);
    for (size_t i = 0; i < art.size(); ++i) {
        ShowImages[i]->sprite = art[i];
    }
    // Skill 3004 alone enters by BreakIn; the other four sweep in.
    Get<Animator>()->SetInteger(Phase, cardData.EffectId == IceSkill ? BreakIn : SweepIn);
    Get<AudioSource>()->clip = PlayerShaYiAudio[shaYiNum];
    Sound::PlayEffect(Get<AudioSource>());
    PlayerShaYiTeXiao[shaYiNum]->At<Particles>("daoguang")->Play();
}

void PlayDaShaYi::EndPlayAnimation() {
    Get<Animator>()->SetInteger(Phase, Close);
    PlayerShaYiTeXiao[shaYiNum]->At<Particles>("daoguang")->StopEmitting();
}

void PlayDaShaYi::Strike() {
    Replay(PlayerShaYiTeXiao[shaYiNum]->At("Strike"));
}
