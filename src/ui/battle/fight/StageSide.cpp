/*
 * Keeps one side's busts and blade lights, and tracks which bust is on show. Busts are loaded
 * hidden, then Show or ChangePose makes one visible and hides its predecessor, while the holder's
 * animator moves whichever is there.
 */
#include "ui/battle/fight/StageSide.h"

#include "engine/drawing/Canvas.h"
#include "ui/battle/fight/Effects.h"
#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(StageSide, Behaviour, holder, lights, TeXiao, nameText);

Ref<Object> StageSide::LoadSwordImage(const std::string& pose, const std::string& codeName) {
    Ref<Object> bust = Instantiate("Prefab/Sword/Portrait", holder->object, {{"code", codeName}, {"pose", pose}});
    bust->name = codeName + pose;
    bust->SetActive(false);
    return bust;
}

Ref<Object> StageSide::LoadDaoGuang(const std::string& codeName) {
    const std::string own = "Particle/KnifeLight_" + codeName;
    // A sword with a light template of its own gets that one; the rest share a common template,
    // filled in with their code.
    Ref<Object> light = Engine::TemplateExists(own) ? Instantiate(own, lights)
                                                    : Instantiate("Particle/KnifeLight", lights, {{"code", codeName}});
    light->name = "KnifeLight_" + codeName;
    return light;
}

void StageSide::Show(const Ref<Object>& bust, const std::string& name) {
    nameText->text = name;
    // A bust already standing there only has its name set again. After Fall the same bust is out
    // of sight, so it must enter anew.
    if (bust != shownBust || holder->CurrentState() == "Fall") {
        ChangePose(bust);
        holder->Play("Enter");
    }
}

void StageSide::ChangePose(const Ref<Object>& bust) {
    if (shownBust) {
        // Hiding comes before showing, so passing the bust already on show still leaves it
        // visible.
        shownBust->SetActive(false);
    }
    shownBust = bust;
    shownBust->SetActive(true);
}

void StageSide::Tint(Color color) {
    // Needs a bust on show, so Show or ChangePose must have run.
    shownBust->At<Image>("Image")->color = color;
}

void StageSide::ShowImpact(bool critical, const AudioClip& sound) {
    Replay(TeXiao[critical ? 0 : 1]);
    Get<AudioSource>()->clip = sound;
    Sound::PlayEffect(Get<AudioSource>());
}

void StageSide::PrefetchImpacts() {
    for (const Ref<Object>& impact : TeXiao) {
        Engine::Canvas::Prefetch(*impact);
    }
}

void StageSide::Fall() {
    holder->Play("Fall");
}
