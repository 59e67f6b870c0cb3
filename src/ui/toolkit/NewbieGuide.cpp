/*
 * Runs tutorial steps by switching the background, the arrow and two talk boxes on and off, and by
 * raising controls through `GuideHighlight`. A step sets the dialog's finish action, then its
 * pages; when the dialog finishes, that action clears the step and starts the next one or ends the
 * overlay. `OnLateStep` afterwards brings arrow and highlights in line with what has happened to
 * their controls, and closes an overlay that would block the player.
 */
#include "ui/toolkit/NewbieGuide.h"

#include "ui/toolkit/GuideHighlight.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(NewbieGuide, Behaviour, Bg, ArrowObj, fadeMask, SinleTalkObj, singleDialog, TwoTalkObj, twoDialog,
                   swordImage, swordImage2);

namespace {

/// The arrow's tip stands this far inside the edge of its control.
constexpr float ArrowOverlap = 20;

}  // namespace

void NewbieGuide::Talk(Behaviour* owner, const Pages& pages, Side side, Callback then, const Zarn::Text& name) {
    DeleteObj();
    FinishWith(owner, singleDialog, SinleTalkObj, std::move(then));
    SingleUIUpData(pages, side, name);
}

void NewbieGuide::TalkBetweenSwords(Behaviour* owner, const Pages& cardIds, const Pages& pages, Callback then) {
    FinishWith(owner, twoDialog, TwoTalkObj, std::move(then));
    TwoUIUpdate(cardIds, pages);
}

void NewbieGuide::FinishWith(Behaviour* owner, const Ref<Dialog>& dialog, const Ref<Object>& box, Callback then) {
    dialog->OnFinishFun = [this, box, owner = Ref<Behaviour>(owner), then = std::move(then)] {
        // The box and the old highlights go before `then` runs, because `then` may open the same
        // box again or highlight a control, which a later cleanup would undo.
        box->SetActive(false);
        DeleteObj();
        if (owner && then) {
            then();
        } else {
            End();
        }
    };
}

void NewbieGuide::TalkThenPoint(const Pages& pages, Side side, const Ref<Object>& control) {
    // The control is tested when the talk ends, not when it begins, since it may be destroyed in
    // between. The overlay then closes instead of pointing at nothing.
    Talk(this, pages, side, [this, control] { control ? ShowObj(control, true) : End(); });
}

void NewbieGuide::TalkThenFinish(const Pages& pages, Side side, const std::string& flag) {
    // The flag is written only in the finish action, so a talk that is broken off does not count
    // as done.
    Talk(this, pages, side, [this, flag] {
        End();
        SelfPlayerPrefs::SetString(flag, SelfPlayerPrefs::Done);
    });
}

void NewbieGuide::End() {
    SinleTalkObj->SetActive(false);
    TwoTalkObj->SetActive(false);
    HideBackground();
}

void NewbieGuide::HideBackground() {
    DeleteObj();
    Bg->SetActive(false);
    ArrowObj->SetActive(false);
}

bool NewbieGuide::IsTalking() const {
    return SinleTalkObj->ActiveSelf() || TwoTalkObj->ActiveSelf();
}

void NewbieGuide::BeginTalk(const Ref<Object>& box) {
    ArrowObj->SetActive(false);
    Bg->SetActive(true);
    box->SetActive(true);
}

void NewbieGuide::SingleUIUpData(const Pages& contents, Side showSowrd, const Zarn::Text& name) {
    BeginTalk(SinleTalkObj);
    RaiseTalk(0);
    SinleTalkObj->At("HarnekLeft")->SetActive(showSowrd == Side::Left);
    SinleTalkObj->At("HarnekRight")->SetActive(showSowrd == Side::Right);
    // With `Side::None` neither figure of the smith is shown, and the left name plate appears only
    // if a name was given.
    SinleTalkObj->At("LeftName")->SetActive(showSowrd == Side::Left || (showSowrd == Side::None && name));
    SinleTalkObj->At("RightName")->SetActive(showSowrd == Side::Right);
    for (const auto* label : {"LeftName/Text", "RightName/Text"}) {
        SinleTalkObj->At<Text>(label)->text = name.value_or(GameText::SmithName);
    }
    singleDialog->SetContents(contents);
}

void NewbieGuide::RaiseTalk(float height) {
    SinleTalkObj->anchoredPosition = {0, height};
}

void NewbieGuide::TwoUIUpdate(const Pages& cardIds, const Pages& contents) {
    DeleteObj();
    BeginTalk(TwoTalkObj);
    leftAlpha = Colors::White;
    rightAlpha = Colors::Grey;

    Pages codeNames;
    // Names and the page action are in place before `SetContents` hands over the pages.
    // `std::stoul` throws on an id that does not start with a number.
    twoDialog->Names.clear();
    for (const std::string& id : cardIds) {
        const CARD_CONFIG& sword = Game::Content().RequireCardConfig(static_cast<uint32_t>(std::stoul(id)));
        twoDialog->Names.push_back(sword.Name);
        codeNames.push_back(sword.CodeName);
    }
    twoDialog->OnNextFun = [this, codeNames] {
        ShowSpeakers(codeNames, static_cast<size_t>(twoDialog->ContentsIndex()));
    };
    twoDialog->SetContents(contents);
}

void NewbieGuide::ShowSpeakers(const Pages& codeNames, size_t page) {
    // Rounds down to the even page of the pair: pages 2 and 3 both give 2, so the swords of those
    // two pages stand together. `at` throws if the page has no speaker.
    const size_t left = page - page % 2;
    Spriter::LoadSwordImage(swordImage, Pose::Stand, codeNames.at(left), leftAlpha);
    // An odd number of speakers leaves the last without a partner. With three, page 2 finds no
    // index 3, so the portrait already on the right stays and only changes its tint.
    if (left + 1 < codeNames.size()) {
        Spriter::LoadSwordImage(swordImage2, Pose::Stand, codeNames[left + 1], rightAlpha);
    } else if (const Ref<Object> listener = Spriter::PortraitIn(swordImage2)) {
        listener->At<Image>("Image")->color = rightAlpha;
    }
    // The tints alternate by page: white left and grey right on page 0, the reverse on page 1.
    // This relies on one call for each page, in order; an extra call would light the wrong sword.
    std::swap(leftAlpha, rightAlpha);
    twoDialog->PutNameOnLeft(page == left);
}

void NewbieGuide::ShowObj(const Ref<Object>& obj, bool isShowArrow) {
    // An earlier highlight of the same object must restore its order first. Otherwise the new one
    // would save the raised order as the object's own, and releasing it would leave the control
    // above the background.
    for (const Ref<GuideHighlight>& earlier : highlights) {
        if (earlier && earlier->object == obj) {
            earlier->Release();
        }
    }
    Bg->SetActive(true);
    highlights.push_back(obj->Add<GuideHighlight>());
    highlights.back()->Lift();
    if (isShowArrow) {
        PointAt(obj);
    }
}

void NewbieGuide::DeleteObj() {
    for (const Ref<GuideHighlight>& highlight : std::exchange(highlights, {})) {
        if (highlight) {
            highlight->Release();
        }
    }
}

void NewbieGuide::PointAt(const Ref<Object>& control) {
    arrowTarget = control;
    ArrowObj->SetActive(true);
    PlaceArrow();
}

void NewbieGuide::PlaceArrow() {
    const Rect target = arrowTarget->WorldRect();
    // If the arrow does not fit over the control, it is turned round and placed at the lower edge.
    // With a canvas top of 540, a control top of 500 and an arrow 80 high, 580 is too much, so it
    // goes below.
    const bool fitsAbove = target.max.y + ArrowObj->Size().y < Engine::CanvasRect.max.y;
    ArrowObj->rotation = fitsAbove ? 0 : 180;
    ArrowObj->SetWorldPosition(
        {target.Centre().x, fitsAbove ? target.max.y - ArrowOverlap : target.min.y + ArrowOverlap});
}

void NewbieGuide::OnLateStep() {
    if (!Bg->ActiveSelf()) {
        DeleteObj();
    }
    // The arrow goes when its control sinks back behind the background.
    const bool pointing = arrowTarget && arrowTarget->sortingOrder;
    if (!pointing) {
        ArrowObj->SetActive(false);
    } else if (ArrowObj->ActiveSelf()) {
        PlaceArrow();
    }

    // The player must never be left before a dark screen whose highlighted controls cannot be used.
    std::erase_if(highlights, [](const Ref<GuideHighlight>& each) { return !each || !each->IsLifted(); });
    if (!highlights.empty() && !IsTalking() && std::ranges::none_of(highlights, &GuideHighlight::IsUsable)) {
        End();
    }
}
