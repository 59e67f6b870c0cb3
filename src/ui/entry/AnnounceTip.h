#pragma once

#include <deque>

#include "ui/toolkit/ZarnBehaviour.h"

/// A banner of one-line messages: each fades or rolls in, scrolls sideways if it is long, and makes way for the next.
class AnnounceTip : public Behaviour {
public:
    enum class FSMState { FadeIn, FadeOut, Roll, Show };

    /// Queues a message, in any scene. `showTime` holds for every message from now on.
    static void Show(std::string content, Color fontColor, float showTime);

private:
    friend Engine::TemplateAccess<AnnounceTip>;

    struct Message {
        std::string content;
        Color color;
    };

    void OnFrame() override;
    void ApplyNextMessage();
    void BeginShowing();
    void Scroll();
    void Roll();
    void Fade(FSMState state, const std::string& animation);
    /// By how much the message is wider than the banner.
    float Excess() const { return std::max(0.0f, textWidth - floatTextFloor); }

    static inline Ref<AnnounceTip> _instance;
    /// Outlives the banner, and so the scene.
    static inline std::deque<Message> tempContents;

    Ref<Animator> animator;
    Ref<Text> tipText;
    float floatTextFloor = 1420;
    float floatTextSpeed = 300;

    FSMState currentState = FSMState::FadeOut;
    float BaseMessageShowTime = 5;
    float MessageShowTime = 5;
    double messageBegin = 0;
    float textWidth = 0;
};
