#pragma once

#include <array>

#include "ui/toolkit/ZarnBehaviour.h"

/// One half of the stage on which the two fighters of an attack face each other: the busts of a side, one of them on
/// show, and what is seen and heard when it is struck.
class StageSide : public Behaviour {
public:
    /// These make something hidden, for use during the replay.
    Ref<Object> LoadSwordImage(const std::string& pose, const std::string& codeName);
    /// The blade light (DaoGuang) with which that sword or boss strikes this side.
    Ref<Object> LoadDaoGuang(const std::string& codeName);

    /// The bust comes on, unless it is there already.
    void Show(const Ref<Object>& bust, const std::string& name);
    /// Another pose takes the place of the bust on show.
    void ChangePose(const Ref<Object>& bust);
    void Tint(Color color);
    void ShowImpact(bool critical, const AudioClip& sound);
    /// Has the art of both impacts made ready.
    void PrefetchImpacts();
    /// The bust on show sinks away.
    void Fall();

private:
    friend Engine::TemplateAccess<StageSide>;

    /// Holds the busts, and moves them on and off.
    Ref<Animator> holder;
    Ref<Object> lights;
    /// The effects (TeXiao) of a critical and of an ordinary hit.
    std::array<Ref<Object>, 2> TeXiao;
    Ref<Text> nameText;
    Ref<Object> shownBust;
};
