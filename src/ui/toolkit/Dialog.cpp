/*
 * Types a talk out page by page, and lets a tap either complete the page or move on. SetContents
 * and the taps both go through OnNext, which compares the visible text with the whole page to tell
 * which is due. Reset keeps the pages, so a tap after it starts the first page again.
 */
#include "ui/toolkit/Dialog.h"

#include "ui/toolkit/Formats.h"
TEMPLATE_BEHAVIOUR(Dialog, Behaviour, ContentText, NameText, OnNext);
TEMPLATE_BEHAVIOUR(Talker, Behaviour, content, bubble);
TEMPLATE_BEHAVIOUR(Delaytime, Behaviour, delayTime);

namespace {

/// By value, because an action may replace itself while it runs.
void Run(Callback action) {
    if (action) {
        action();
    }
}

}  // namespace

void Dialog::SetContents(Pages contents) {
    // Clears the old page first, so that OnNext finds nothing half typed and starts page 0.
    Reset();
    _contents = std::move(contents);
    OnNext();
}

void Dialog::Reset() {
    Stop(typing);
    ContentText->text.clear();
    _content.clear();
    contentsIndex = 0;
}

void Dialog::OnNext() {
    if (!_content.empty() && ContentText->text != _content) {
        // Typing must stop before the full text goes in, or its next frame would put a shorter
        // piece back.
        Stop(typing);
        ContentText->text = _content;
    } else if (_contents && contentsIndex < _contents->size()) {
        StartPage();
    } else if (_contents) {
        Run(OnFinishFun);
    }
}

void Dialog::PutNameOnLeft(bool left) {
    Vec2& tag = NameText->object->Parent()->anchoredPosition;
    // The absolute value makes repeated calls harmless: 80 goes to -80 and stays there.
    tag.x = left ? -std::abs(tag.x) : std::abs(tag.x);
}

void Dialog::StartPage() {
    _content = WithLineBreaks((*_contents)[contentsIndex]);
    Stop(typing);
    typing = Start(Type());
    if (contentsIndex < Names.size()) {
        NameText->text = Names[contentsIndex];
    }
    Run(OnNextFun);
    ++contentsIndex;
}

Sequence Dialog::Type() {
    const size_t length = Utf8::Length(_content);
    // Counts characters, not bytes, and includes both ends: a page of 3 shows 0, 1, 2, then 3 of
    // them.
    for (size_t typed = 0; typed <= length; ++typed) {
        ContentText->text = Utf8::Substring(_content, 0, typed);
        co_await EndOfFrame();
    }
}

void Talker::Talk(const std::string& text) {
    content->text = text;
    bubble->SetActive(!text.empty());
}

void Delaytime::OnFirstFrame() {
    // The object is hidden before the timer starts, so the delayed call has to run while it is
    // inactive.
    SetActive(false);
    Schedule(delayTime, [this] { SetActive(true); });
}
