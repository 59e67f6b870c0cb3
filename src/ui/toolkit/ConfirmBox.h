#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// The most characters that a box shows. A longer text, which only a server sends, is cut to it before it is laid out.
inline constexpr size_t BoxTextLength = 200;

/// Is told whether the player chose OK.
using ConfirmAction = std::function<void(bool)>;

/// A scene's question box, with the children "Text", "Confirm" and "Cancel".
class ConfirmBox : public ZarnBehaviour {
public:
    /// Without an action, only OK is offered. It replaces whatever the box was asking; an action may ask again.
    void Show(const std::string& text, ConfirmAction action = {});
    /// Takes back a question whose asker is going away; a plain notice stays.
    void Withdraw();
    /// The question that waits for an answer; empty while none does.
    const std::string& Asking() const { return actionConfirm ? asked : none; }

private:
    friend Engine::TemplateAccess<ConfirmBox>;

    void Answer(bool confirmed);

    ConfirmAction actionConfirm;
    std::string asked;
    static inline const std::string none;
};
