#pragma once

#include "ui/toolkit/GameText.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The paged talk box. It types each page out, a character a frame.
class Dialog : public Behaviour {
public:
    /// Starts the first page at once, so set the names and the actions before.
    void SetContents(Pages contents);
    /// Inside `OnNextFun`, the page that is starting; afterwards, the next.
    int ContentsIndex() const { return static_cast<int>(contentsIndex); }
    /// Clears the text and goes back before the first page.
    void Reset();
    /// The tap: shows the rest of the page, else starts the next, else finishes.
    void OnNext();
    /// Moves the name tag to the speaker's side.
    void PutNameOnLeft(bool left);

    Ref<Text> ContentText;
    Ref<Text> NameText;
    /// The speaker of each page; past their end, the last name stays.
    Pages Names;
    Callback OnNextFun;
    /// Runs at every tap after the last page.
    Callback OnFinishFun;

private:
    void StartPage();
    Sequence Type();

    size_t contentsIndex = 0;
    std::optional<Pages> _contents;
    std::string _content;
    SequenceId typing{};
};

/// A speech bubble that is shown only while it has something to say.
class Talker : public Behaviour {
public:
    void Talk(const std::string& text);
    /// A bubble has no picture of its speaker.
    void SetTalker(const std::string& /*codeName*/, Vec2 /*size*/) {}

    Ref<Text> content;
    Ref<Image> bubble;
};

/// Holds its object back for a time when it is first shown.
class Delaytime : public Behaviour {
public:
    float delayTime = 1;

private:
    void OnFirstFrame() override;
};
