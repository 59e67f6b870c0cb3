#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// The most characters that a box shows. A longer text, which only a server sends, is cut to it before it is laid out.
inline constexpr size_t BoxTextLength = 200;

/// Is told whether the player chose OK.
using ConfirmAction = std::function<void(bool)>;

/// Names one question that the box has put, so that its asker can take back that question and no other.
using QuestionTicket = uint64_t;
/// The ticket of no question.
inline constexpr QuestionTicket NoQuestion = 0;

/// A scene's question box, with the children "Text", "Confirm" and "Cancel".
class ConfirmBox : public ZarnBehaviour {
public:
    /// Without an action, only OK is offered. It replaces whatever the box was asking; an action may ask again.
    /// Answers the question's ticket.
    QuestionTicket Show(const std::string& text, ConfirmAction action = {});
    /// Takes back that question if it still waits for an answer: its asker has nothing left to ask about. Another
    /// question, or a plain notice, stays.
    void Withdraw(QuestionTicket question);
    /// Takes back whatever question waits, as the screens that could have asked it go away; a plain notice stays.
    void WithdrawAny();
    /// Whether that question waits for an answer.
    bool IsAsking(QuestionTicket question) const { return question != NoQuestion && question == waiting; }

private:
    friend Engine::TemplateAccess<ConfirmBox>;

    void Answer(bool confirmed);

    ConfirmAction actionConfirm;
    /// The ticket of the question that waits for an answer, and the last one given.
    QuestionTicket waiting = NoQuestion;
    QuestionTicket lastTicket = NoQuestion;
};
