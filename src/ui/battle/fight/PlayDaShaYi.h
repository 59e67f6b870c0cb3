#pragma once

#include <array>

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The full-screen cut-in of a skill (ShaYi): the sword's close-up, and the skill's own art, sound and effect.
class PlayDaShaYi : public ZarnBehaviour {
public:
    static bool HasCutIn(uint32_t effectId);

    /// Gets the cut-in ready (ZhunBei) and starts it. The sword's skill must have one.
    void AnimationZhunBei(const CARD_DATA& cardData);
    void EndPlayAnimation();
    /// The skill that was shown last comes down on the enemy.
    void Strike();

private:
    friend Engine::TemplateAccess<PlayDaShaYi>;

    static constexpr size_t SkillCount = 5;
    /// A skill's band, emblem and name.
    using Art = std::array<Sprite, 3>;

    /// Holds the close-up (TeXie).
    Ref<Object> TeXieObject;
    std::array<Ref<Image>, 3> ShowImages;
    /// Petals, lightning, butterflies, ice and stars: the skills in the order of their ids.
    Art ZangHuaYin;
    Art LeiXinSang;
    Art HuaDieFei;
    Art HanBingPo;
    Art XingChenYun;
    /// Each has the particles "daoguang", which run during the cut-in, and the effect "Strike".
    std::array<Ref<Object>, SkillCount> PlayerShaYiTeXiao;
    std::array<AudioClip, SkillCount> PlayerShaYiAudio;
    size_t shaYiNum = 0;
};
