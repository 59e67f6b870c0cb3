#pragma once

#include "framework/core/Text.h"
#include "ui/toolkit/Dialog.h"
#include "ui/toolkit/FadeMask.h"

class GuideHighlight;

/// Where the smith stands during a talk.
enum class Side { None, Left, Right };

/// A scene's tutorial overlay: a dark background that takes all input, with talks and highlighted controls above it.
class NewbieGuide : public Behaviour {
public:
    /// The overlay of the scene that is loaded; none in a scene without one.
    static Ref<NewbieGuide> Current() { return current; }

    // Whole steps. Each first removes the highlights of the step before. When a talk ends, its box is hidden and
    // `then` runs, unless `owner` has been destroyed; the background stays until `End`.

    void Talk(Behaviour* owner, const Pages& pages, Side side, Callback then, const Zarn::Text& name = {});
    void TalkBetweenSwords(Behaviour* owner, const Pages& cardIds, const Pages& pages, Callback then);
    /// The talk, then the arrow on a control.
    void TalkThenPoint(const Pages& pages, Side side, const Ref<Object>& control);
    /// The talk, then `End`; and that flag of `SelfPlayerPrefs` is done.
    void TalkThenFinish(const Pages& pages, Side side, const std::string& flag);
    /// Takes the whole overlay away.
    void End();

    // Their pieces.

    /// The smith speaks, or whoever is named.
    void SingleUIUpData(const Pages& contents, Side showSowrd, const Zarn::Text& name = {});
    /// Lifts the one-speaker talk under way, with its name, that far above the foot of the screen; the next talk starts
    /// at the foot again.
    void RaiseTalk(float height);
    /// Swords speak in pairs of pages, the first on the left. `cardIds` holds the item id of each page's speaker.
    void TwoUIUpdate(const Pages& cardIds, const Pages& contents);
    /// Lifts the control itself above the background, so that it looks, moves and acts as always. A button's highlight
    /// ends when it is pressed; any other lasts until `DeleteObj`.
    void ShowObj(const Ref<Object>& obj, bool isShowArrow);
    void DeleteObj();
    /// The arrow alone. It follows the control, which must have a sorting order above the background.
    void PointAt(const Ref<Object>& control);
    /// With the highlights and the arrow; a talk stays.
    void HideBackground();
    bool IsTalking() const;

    Ref<Object> Bg;
    Ref<Object> ArrowObj;
    Ref<FadeMask> fadeMask;
    Ref<Object> SinleTalkObj;
    Ref<Dialog> singleDialog;
    Ref<Object> TwoTalkObj;
    Ref<Dialog> twoDialog;

private:
    friend Engine::TemplateAccess<NewbieGuide>;

    void OnCreated() override { current = this; }
    void OnLateStep() override;
    void BeginTalk(const Ref<Object>& box);
    void FinishWith(Behaviour* owner, const Ref<Dialog>& dialog, const Ref<Object>& box, Callback then);
    void ShowSpeakers(const Pages& codeNames, size_t page);
    void PlaceArrow();

    static inline Ref<NewbieGuide> current;
    /// The holders of the left and the right sword, and their tints on the coming page.
    Ref<Object> swordImage;
    Ref<Object> swordImage2;
    Color leftAlpha;
    Color rightAlpha;
    std::vector<Ref<GuideHighlight>> highlights;
    Ref<Object> arrowTarget;
};

inline Ref<NewbieGuide> Guide() {
    return NewbieGuide::Current();
}
