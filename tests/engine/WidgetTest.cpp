/*
 * Drives the widgets as a player would and compares what comes out. A test builds a tree with
 * Make, sends input through Tap, Drag or Input, lets time pass with Frames, then reads the objects
 * or the list that Canvas would draw. Layout, tweens, animators and particles move on with the
 * frames, so positions are read after Frames where they depend on these. World coordinates have
 * their origin in the middle of the screen with y upwards, and a frame lasts a sixtieth of a
 * second.
 */
#include "engine/EngineTest.h"
#include "engine/Probe.h"
#include "engine/core/Utf8.h"
#include "engine/drawing/Canvas.h"

namespace Engine {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, PositionsAgreeThroughAnchorsScaleAndRotation) {
    const auto root = Make(R"(<Object inset="100 40 20 0" pivot="top-left" scale="2" rotation="90">
        <Object name="C" anchor="top-right" pos="-10 -20" size="50 30"/></Object>)");
    const auto child = root->At("C");
    // The insets run left, top, right, bottom: 1920 - 100 - 20 = 1800 and 1080 - 40 - 0 = 1040.
    // The top left pivot then lies at (-960 + 100, 540 - 40).
    EXPECT_THAT(root->Size(), IsAt(1800, 1040));
    EXPECT_THAT(root->WorldPosition(), IsAt(-860, 500));
    // Measured from the parent's pivot: the top right anchor is at (1800, 0), and the position
    // adds (-10, -20).
    EXPECT_THAT(child->LocalPosition(), IsAt(1790, -20));
    // Scale before rotation: (1790, -20) doubles to (3580, -40), a quarter turn anticlockwise
    // makes it (40, 3580), and the parent's place (-860, 500) is added.
    EXPECT_THAT(child->WorldPosition(), IsAt(-820, 4080));
    child->SetWorldPosition({-860, 500});
    // The target is the parent's own pivot, local (0, 0), which lies 1800 left of the child's
    // anchor. OffsetMin then takes off half of the size, 25 and 15.
    EXPECT_THAT(child->anchoredPosition, IsAt(-1800, 0));
    EXPECT_THAT(child->OffsetMin(), IsAt(-1825, -15));
}

TEST_F(Widgets, HitsFollowOrderFlagsAndClipping) {
    const auto root = Make(R"(<Object>
        <Image name="Lifted" hit="true" size="20" pos="300 0" order="5"/>
        <Button name="Back" size="1000"><Image name="Face" hit="true" size="20" pos="0 300"/></Button>
        <Image name="Clear" hit="true" color="#00000000" size="20" pos="100 0"/>
        <Image name="Disabled" hit="true" enabled="false" size="20" pos="200 0"/>
        <Object size="20" clip="true"><Image name="Clipped" hit="true" size="100"/></Object></Object>)");
    // At 40 the clipped image would reach (it spans 50 each way), but its parent cuts it at 10, so
    // the button behind is hit. A fully transparent image still takes hits, a disabled one lets
    // them through, and order="5" lifts the first sibling above the later button.
    for (const auto& [x, name] :
         {std::pair{0, "Clipped"}, {40, "Back"}, {100, "Clear"}, {200, "Back"}, {300, "Lifted"}}) {
        EXPECT_EQ(Input::HitTest({static_cast<float>(x), 0})->name, name);
    }
    // The hit lands on Face, and the click goes up to the button that holds it.
    EXPECT_EQ(Input::ClickTarget({0, 300})->name, "Back");
    // Clear takes the hit and has no button above it; the click does not fall through to Back.
    EXPECT_FALSE(Input::ClickTarget({100, 0}));
}

TEST_F(Widgets, AClickListIsSharedAndDispatchedFromASnapshot) {
    const auto button = Make(R"(<Button size="100"/>)")->Get<Button>();
    const auto copy = button->object->Copy({})->Get<Button>();
    // Assignment shares the list instead of copying it, so the listener added to button below also
    // runs when the copy, which lies on top, is tapped.
    copy->onClick = button->onClick;
    int clicks = 0;
    // Adds a listener while the list is being dispatched. The new one must wait for the next tap:
    // the first tap counts 0, the second 1, though the second also adds another.
    button->onClick.Add(button.Pointer(), [&] { button->onClick.Add(button.Pointer(), [&] { ++clicks; }); });
    Tap({});
    EXPECT_EQ(clicks, 0);
    Tap({});
    EXPECT_EQ(clicks, 1);
    // Two counting listeners are waiting by now, so a tap that got through would give 3. The
    // disabled copy neither clicks nor passes the tap to the button beneath it.
    copy->interactable = false;
    Tap({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsByDragAndWheelAndADragIsNoClick) {
    const auto root = Make(R"(<ScrollView size="200 300" content="List" inertia="false">
        <VerticalLayout name="List" anchor="top" pivot="top" size="200 0" fitHeight="true" spacing="10">
          <Button active="false" size="200 500"/><Repeat count="10"><Button name="B$i" size="200 90"/></Repeat>
        </VerticalLayout></ScrollView>)");
    const auto view = root->Get<ScrollView>();
    // The drag below starts at (0, 0), which is on B1, as it spans -40 to 50. A drag must not end
    // as a click on the button where it began.
    root->At<Button>("List/B1")->onClick.Add(view.Pointer(), [] { FAIL() << "clicked"; });
    Frames();
    // Ten buttons and nine gaps: 10 * 90 + 9 * 10 = 990. The inactive button of 500 takes no room.
    EXPECT_THAT(view->content->Size(), IsAt(200, 990));
    // The view's top is at 150; B0 and a gap take 100, and half of B1 another 45.
    EXPECT_THAT(root->At("List/B1")->WorldPosition(), IsAt(0, 5));
    Drag({0, 0}, {50, 100});
    Frames(30);
    // The sideways 50 is ignored, as the content is no wider than the view.
    EXPECT_THAT(view->content->anchoredPosition, IsAt(0, 100));
    Input::Wheel(-20);
    Frames(60);
    // Vertical position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001);
    view->SetVerticalPosition(1);
    view->inertia = true;
    Drag({0, 0}, {0, 100});
    Frames(90);
    // The drag alone gives 100; the rest is inertia after the release.
    EXPECT_GT(view->content->anchoredPosition.y, 200);
    // Pulls down by 1040, more than the 690 that can be scrolled (990 - 300), so the list goes
    // past its top and must settle back at 0.
    Drag({0, 140}, {0, -900});
    Frames(60);
    EXPECT_THAT(view->content->anchoredPosition, IsAt(0, 0));
}

TEST_F(Widgets, AGridIsLaidOutBeforeEndOfFrameWaits) {
    // Three columns fit exactly: 3 * 100 + 2 * 10 + 2 * 5 = 330. C3 is the fourth shown cell and
    // opens the second row.
    const auto root = Make(R"(<GridLayout size="330 400" cellSize="100 50" spacing="10" padding="5">
        <Object active="false"/><Repeat count="4"><Object name="C$i"/></Repeat></GridLayout>)");
    Vec2 seen;
    // The lambda captures nothing and takes parameters instead: the lambda object is gone once
    // this statement ends, while parameters live on in the coroutine's frame. The variable behind
    // the pointer must outlive the wait.
    root->Get<GridLayout>()->Start([](Ref<Object> cell, Vec2* out) -> Sequence {
        co_await EndOfFrame();
        *out = cell->WorldPosition();
    }(root->At("C3"), &seen));
    Frames();
    // x is -165 + 5 + 50 and y is 200 - 5 - 50 - 10 - 25. A wait that resumed before layout would
    // see the cell elsewhere.
    EXPECT_THAT(seen, IsAt(-110, 110));
}

TEST_F(Widgets, RowsAndColumnsDeepInTheTreeSizeTheirShownChildrenWithinThemselves) {
    const auto root = Make(R"(<Object size="400 300"><Object name="Box" size="300 200">
        <HorizontalLayout name="Row" size="0 100" fitWidth="true" spacing="10" padding="5">
          <Object name="A" size="40 30"/><Object active="false" size="500 500"/><Object name="B" size="60 50"/>
        </HorizontalLayout>
        <VerticalLayout name="Column" size="200 300"><Object name="C" inset="10"/></VerticalLayout></Object></Object>)");
    Frames();
    // Padding, A, gap, B, padding: 5 + 40 + 10 + 60 + 5 = 120. The hidden child adds neither width
    // nor a gap.
    EXPECT_THAT(root->At("Box/Row")->Size(), IsAt(120, 100));
    // The row grew around its middle, so its left edge is at -60 and A's middle at -60 + 5 + 20.
    // Children hang from the top: 50 - 5 - 15 = 30.
    EXPECT_THAT(root->At("Box/Row/A")->WorldPosition(), IsAt(-35, 30));
    EXPECT_THAT(root->At("Box/Row/B")->WorldPosition(), IsAt(25, 20));
    // A child that stretches takes its size from the column, not from the column's parent.
    EXPECT_THAT(root->At("Box/Column/C")->Size(), IsAt(180, 280));
    // The inset decides the size alone. The column places the child in its top left corner, at
    // (-100 + 90, 150 - 140).
    EXPECT_THAT(root->At("Box/Column/C")->WorldPosition(), IsAt(-10, 10));
}

TEST_F(Widgets, ValueControlsNotifyUnlessToldNotTo) {
    // The raw string needs its own delimiter, because a call such as Note(b) followed by a quote
    // would end a plain one.
    const auto root = Make(R"x(<Probe name="P"><Behaviour type="ToggleGroup"/>
        <Toggle name="A" size="50" group=".." isOn="true" onValueChanged="Probe.Note"/>
        <Toggle name="B" size="50" pos="100 0" group=".." onValueChanged="Probe.Note(b)"/>
        <Slider name="S" size="200 20" pos="0 200" maxValue="10" fill="Fill"><Image name="Fill" inset="0"/></Slider>
        <Dropdown name="D" size="50" pos="300 0" options="甲 乙" list="L" item="L/I" onValueChanged="Probe.Note">
          <VerticalLayout name="L" active="false" pos="0 -100"><Button name="I" active="false" size="50"><Text/></Button></VerticalLayout>
        </Dropdown></Probe>)x");
    // Throws away what building the tree wrote into the diary.
    Probe::Diary();
    Tap({0, 0});
    Tap({100, 0});
    root->At<Toggle>("A")->SetOn(true, Notify::No);
    // A handler without an argument receives the new value, so A going off writes 0; B's handler
    // has a fixed argument. The silent SetOn adds nothing, neither for A nor for B, which the
    // group switches off.
    EXPECT_EQ(Probe::Diary(), "P.0 P.b ");
    EXPECT_FALSE(root->At<Toggle>("B")->IsOn());

    Tap({50, 200});
    // The slider spans -100 to 100, so 50 lies three quarters along: 0.75 * 10. The fill takes the
    // same share of 200.
    EXPECT_FLOAT_EQ(root->At<Slider>("S")->Value(), 7.5f);
    EXPECT_THAT(root->At("S/Fill")->Size(), IsAt(150, 20));

    Tap({300, 0});
    // Opening the list makes its items; a frame lays them out, so Item1 has its place before it is
    // tapped. That frame also writes to the diary, which is emptied again.
    Frames();
    Probe::Diary();
    Tap(root->At("D/L/Item1")->WorldPosition());
    // Items count from 0, so the second option reports 1.
    EXPECT_EQ(Probe::Diary(), "P.1 ");
    EXPECT_FALSE(root->At("D/L")->ActiveSelf());
}

TEST_F(Widgets, TextIsEditedAndColouredByCharacter) {
    const auto field =
        Make(R"(<InputField size="300 50" label="Text" characterLimit="4"><Text/></InputField>)")->Get<InputField>();
    // Nothing has the focus yet, so this typing must be lost.
    Input::TypeText("lost");
    Tap({});
    // The newline is dropped, leaving two characters with the caret after them; Left moves it
    // between the two.
    Input::TypeText("欧子\n");
    Input::PressKey(Key::Left);
    Input::Compose("ye");
    EXPECT_EQ(field->label->text, "欧ye子");
    // The typed text replaces the composition. With a limit of 4 there is room for two of the
    // three characters, and Backspace takes one of these away.
    Input::TypeText("冶冶冶");
    Input::PressKey(Key::Backspace);
    EXPECT_EQ(field->Value(), "欧冶子");

    // A tap outside ends the editing, so that the label can be set directly and its text is the
    // first thing drawn.
    Tap({500, 500});
    field->label->markup = true;
    field->label->text = "甲<color=#FF0000>乙</color><丙>";
    const TextBlock block = std::get<TextDraw>(Canvas::DrawScene().at(0).what).block;
    EXPECT_EQ(block.text, "甲乙<丙>");
    // Spans count bytes of the text without its tags: each of these characters takes three. The
    // unknown tag stays as plain text.
    EXPECT_EQ(block.spans, (std::vector<TextBlock::Span>{{3, 6, Colors::Red}}));
}

TEST_F(Widgets, AShownTextReadsAnewWhenItsTextMarkupOrDirectionChanges) {
    const auto text = Make(R"(<Text size="300 300"/>)")->Get<Text>();
    const std::string marked = "甲<color=#FF0000>乙</color>";
    struct Step {
        std::string text;
        bool markup;
        bool vertical;
        std::string shown;
        std::vector<TextBlock::Span> spans;
    };
    // One Text goes through the steps in order, so a reading kept from the step before would show.
    // Written vertically, the line break between the characters belongs to the coloured span,
    // which then ends at 7 instead of 6.
    for (const Step& step : {
             Step{marked, true, false, "甲乙", {{3, 6, Colors::Red}}},
             Step{marked, false, false, marked, {}},
             Step{marked, true, true, "甲\n乙", {{3, 7, Colors::Red}}},
             Step{"丙丁", true, true, "丙\n丁", {}},
             Step{"丙丁", true, false, "丙丁", {}},
         }) {
        text->text = step.text;
        text->markup = step.markup;
        text->vertical = step.vertical;
        const TextBlock block = std::get<TextDraw>(Canvas::DrawScene().at(0).what).block;
        EXPECT_EQ(block.text, step.shown) << step.text << " markup " << step.markup << " vertical " << step.vertical;
        EXPECT_EQ(block.spans, step.spans) << step.text << " markup " << step.markup << " vertical " << step.vertical;
    }
}

// A text is fitted to its room once and then kept so while nothing changes: each change must fit it afresh, as a text
// drawn for the first time with the same settings is.
TEST_F(Widgets, AShownTextIsFittedAnewWhenItsTextRoomOrWrappingChanges) {
    const std::string Long = "一二三四五六七八九十一二三四五六七八九十";
    struct Step {
        std::string text;
        Vec2 size;
        bool shrink;
        bool wrap;
    };
    const auto fitted = [](const DrawItem& item) {
        return std::tuple(item.rect.Size().x, item.rect.Size().y, std::get<TextDraw>(item.what).block.fontSize);
    };
    const auto kept = Make(R"(<Text fontSize="40"/>)")->Get<Text>();
    // Against the step before, the changes are: the text, the width, shrink, shrink with wrap, the
    // height. Each must be noticed by itself.
    for (const Step& step : {
             Step{"短", {200, 50}, true, false},
             Step{Long, {200, 50}, true, false},
             Step{Long, {400, 50}, true, false},
             Step{Long, {400, 50}, false, false},
             Step{Long, {400, 50}, true, true},
             Step{Long, {400, 150}, true, true},
         }) {
        // Never drawn before, so it has no earlier fit to lean on and serves as the measure for
        // kept.
        const auto fresh = Make(R"(<Text fontSize="40"/>)")->Get<Text>();
        for (const Ref<Text>& text : {kept, fresh}) {
            text->text = step.text;
            text->shrink = step.shrink;
            text->wrap = step.wrap;
            text->object->SetSize(step.size);
        }
        const DrawList drawn = Canvas::DrawScene();
        ASSERT_EQ(drawn.size(), 2U);
        EXPECT_EQ(fitted(drawn[0]), fitted(drawn[1])) << step.text << " in " << step.size.x << " × " << step.size.y
                                                      << " shrink " << step.shrink << " wrap " << step.wrap;
        // Must be gone before the next round, which again expects exactly two texts in the scene.
        fresh->object->Destroy();
        Frames();
    }
}

TEST(Utf8, AShortenedTextKeepsWholeCharactersAndSaysThatItWasCut) {
    // The limit counts characters and includes the ellipsis. A broken sequence of two bytes counts
    // as one character: "ab" with it makes 3 and stays, "abc" with it makes 4 and is cut.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"匣中鸣", "匣中鸣"}, {"匣中鸣剑", "匣中…"}, {"ab\xE5\x8C", "ab\xE5\x8C"}, {"abc\xE5\x8C", "ab…"},
    };
    for (const auto& [text, shortened] : cases) {
        EXPECT_EQ(Engine::Utf8::Shorten(text, 3), shortened) << text;
    }
    // With no room even for the ellipsis the result is empty.
    EXPECT_EQ(Engine::Utf8::Shorten("剑", 0), "");
    EXPECT_EQ(Engine::Utf8::Shorten(std::string(100'000'000, 'x'), 4), "xxx…");
}

// A name or a slogan loses what is not drawn but could turn, join or hide what others read; a plain space stays.
TEST(Utf8, MarksThatShowNothingGoAndAPlainSpaceStays) {
    // In turn: direction marks and a zero-width space inside the text, blanks around it, bytes
    // that are not UTF-8, and visible signs that must stay. The dash shares its first two bytes
    // with the direction mark U+202E, so whole characters have to be compared, not leading bytes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"宁\u202E折 不\u200B弯\u2067", "宁折 不弯"},
        {"\uFEFF\u3000剑\t\u00A0\U000E0041", "剑"},
        {"剑\xFF\xE5\x8C", "剑"},
        {"\u00AE\u2014剑\u30FB", "\u00AE\u2014剑\u30FB"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(Engine::Utf8::WithoutUnseen(text), kept) << text;
    }
}

TEST_F(Widgets, TheTextBeingComposedIsUnderlinedWithTheCaretWhereTheInputMethodPutsIt) {
    const auto field =
        Make(R"(<InputField size="600 50" label="Text"><Text align="left"/></InputField>)")->Get<InputField>();
    Tap({});
    Input::TypeText("欧子");
    Input::PressKey(Key::Left);
    // Blank pictures on the field's line: the caret, and whatever marks the composition.
    const auto marks = [] {
        std::vector<Rect> rects;
        for (const DrawItem& item : Canvas::DrawScene()) {
            if (std::holds_alternative<PictureDraw>(item.what)) {
                rects.push_back(item.rect);
            }
        }
        return rects;
    };
    const Ref<Text> label = field->label;
    const float left = label->object->LocalRect().min.x;
    // The caret blinks: it is shown for the first half of every 64 frames.
    Frames(static_cast<int>(64 - Time::Frame() % 64));
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_FLOAT_EQ(marks()[0].min.x, left + label->Advance("欧"));

    // The second argument puts the caret after "ye", inside the composition, not at its end.
    Input::Compose("ye zi", 2);
    EXPECT_EQ(label->text, "欧ye zi子");
    const std::vector<Rect> composing = marks();
    ASSERT_EQ(composing.size(), 2u);
    // The order of drawing is not relied on: the taller of the two is the caret, the flatter one
    // the underline.
    const Rect caret = composing[0].Size().y > composing[1].Size().y ? composing[0] : composing[1];
    const Rect underline = composing[0].Size().y > composing[1].Size().y ? composing[1] : composing[0];
    EXPECT_FLOAT_EQ(caret.min.x, left + label->Advance("欧ye"));
    EXPECT_FLOAT_EQ(underline.min.x, left + label->Advance("欧"));
    EXPECT_FLOAT_EQ(underline.max.x, left + label->Advance("欧ye zi"));
    EXPECT_LT(underline.max.y, caret.Centre().y);

    Input::TypeText("冶子");
    EXPECT_EQ(field->Value(), "欧冶子子");
    // Committing the text removes the underline and leaves the caret.
    EXPECT_EQ(marks().size(), 1u);
}

TEST_F(Widgets, TheNewestTweenOfAKindWins) {
    const auto object = Make("<Object/>");
    // Replaced by the second MoveTo, so its callback must never run.
    Tween::MoveTo(object, {100, 0}, 1, [] { FAIL() << "replaced"; });
    Tween::ScaleTo(object, {2, 2}, 1);
    Frames(30);
    // Half of the time has passed; an even pace would have reached 50, so the motion is eased and
    // quicker at the start.
    EXPECT_GT(object->anchoredPosition.x, 60);
    Tween::MoveTo(object, {0, 50}, 0.2f);
    Tween::Shake(object, {9, 9}, 0.1f);
    Frames(40);
    // The shake has ended and left no offset behind. The scaling, a different kind, was not
    // replaced and ran its full second.
    EXPECT_THAT(object->anchoredPosition, IsAt(0, 50));
    EXPECT_THAT(object->scale, IsAt(2, 2));
}

TEST_F(Widgets, AnAnimatorFollowsParametersSpeedAndEvents) {
    // With the Probe disabled its frame hook stays out of the diary, yet the animator's event can
    // still call Note.
    const auto root = Make(R"x(<Probe name="P" enabled="false"><Behaviour type="Animator">
        <State name="Open" next="Rest"><Track x="0:0 1:60"/><Event time="0.5" call="Probe.Note(half)"/></State>
        <State name="Rest"/><When trigger="Go" play="Open"/></Behaviour></Probe>)x");
    const auto animator = root->Get<Animator>();
    Probe::Diary();
    animator->SetTrigger("Go");
    Frames(15);
    animator->speed = 0;
    Frames(60);
    // 15 frames are a quarter of a second, a quarter of the way to 60; at speed 0 the pose holds
    // and the event at 0.5 stays ahead.
    EXPECT_THAT(root->anchoredPosition, IsAt(15, 0));
    EXPECT_EQ(Probe::Diary(), "");
    animator->speed = 2;
    Frames(60);
    // At double speed the remaining 0.75 s take 23 frames. The event fires once on the way, and
    // Rest has no track, so the last pose remains.
    EXPECT_THAT(root->anchoredPosition, IsAt(60, 0));
    EXPECT_EQ(Probe::Diary(), "P.half ");
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

TEST_F(Widgets, ARehearsalPosesEveryStepAndRefusesAStepThatGoesNowhere) {
    const auto root = Make(R"x(<Probe><Behaviour type="Animator">
        <State name="Open"><Track x="0:0 1:60"/></State></Behaviour></Probe>)x");
    const auto animator = root->Get<Animator>();
    std::vector<float> poses;
    animator->Rehearse(
        "Open", [&] { poses.push_back(root->anchoredPosition.x); }, 0.4f);
    // Poses at 0, 0.4, 0.8 and then 1: the last step is cut short so that the end is always seen.
    // Afterwards the object is back where it was.
    EXPECT_THAT(poses, testing::ElementsAre(0, testing::FloatNear(24, 0.01f), testing::FloatNear(48, 0.01f), 60));
    EXPECT_EQ(root->anchoredPosition.x, 0);
    // None of these steps would ever reach the end. NaN compares false with everything, so a plain
    // test for step <= 0 would let it in.
    for (const float step : {0.f, -0.05f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(animator->Rehearse(
                         "Open", [] {}, step),
                     std::invalid_argument)
            << step;
    }
}

TEST_F(Widgets, ParticlesOutliveTheirEmitterAndThenThePictureIsStill) {
    WriteAsset("Dot.svg", R"(<svg width="8" height="8"/>)");
    const auto emitter = Make(R"(<Particles sprite="Dot" rate="10" loop="true" life="1" fade="0"/>)")->Get<Particles>();
    emitter->Play();
    Frames(123);
    // Ten a second, each living one second, keep ten alive. Half a second after the stop five are
    // left, and after 61 frames the youngest is over its life too.
    EXPECT_EQ(Canvas::DrawScene().size(), 10U);
    emitter->StopEmitting();
    Frames(30);
    EXPECT_EQ(Canvas::DrawScene().size(), 5U);
    Frames(31);
    EXPECT_TRUE(Canvas::DrawScene().empty());
}

TEST_F(Widgets, AnEmitterThatHasNotPlayedIsDrawnAheadAsOneNewParticle) {
    WriteAsset("Dot.svg", R"(<svg width="8" height="8"/>)");
    const auto root = Make(R"(<Object active="false">
        <Particles name="Sparks" sprite="Dot" rate="10" width="20 40" size="100 50" pos="30 0"/>
        <Particles name="Group"/>
    </Object>)");
    EXPECT_TRUE(Canvas::DrawScene().empty());
    const DrawList ahead = Canvas::DrawAhead(*root);
    // Group has no sprite and adds nothing, and the inactive root does not keep Sparks out.
    ASSERT_EQ(ahead.size(), 1U);
    const auto& picture = std::get<PictureDraw>(ahead[0].what);
    EXPECT_EQ(picture.sprite, root->At<Particles>("Sparks")->sprite);
    EXPECT_TRUE(picture.additive);
    // Born in the middle of the emitter, as wide as the middle of its widths.
    const Rect bounds = ahead[0].transform.Bounds(ahead[0].rect);
    EXPECT_THAT(bounds.Centre(), IsAt(30, 0));
    EXPECT_THAT(bounds.Size(), IsAt(30, 30));
}

TEST_F(Widgets, DrawingAheadPlacesAHiddenSubtreeAsItWouldBeShown) {
    WriteAsset("Dot.svg", R"(<svg width="8" height="8"/>)");
    const auto root = Make(R"(<Object size="100 100" pos="-200 0">
        <Object name="Row" pos="300 40" scale="2 1.5" rotation="10">
          <Image sprite="Dot" size="80 40"/>
          <Image name="Tick" sprite="Dot" size="20 20" pos="50 0" rotation="30" alpha="0.5"/>
          <Object name="Lifted" order="3"><Image solid="true" size="10 30"/></Object>
        </Object>
    </Object>)");
    const auto places = [](const DrawList& list) {
        std::vector<std::pair<Rect, Transform>> found;
        for (const DrawItem& item : list) {
            found.emplace_back(item.rect, item.transform);
        }
        return found;
    };
    // Places are taken while everything is visible; the row is then hidden in several ways at
    // once: inactive, a child inactive by itself, alpha 0, and clipped away by the root.
    const auto shown = places(Canvas::DrawScene());
    ASSERT_EQ(shown.size(), 3U);

    const Ref<Object> row = root->At("Row");
    row->SetActive(false);
    row->At("Tick")->SetActive(false);
    row->At("Lifted")->alpha = 0;
    root->clip = true;
    EXPECT_TRUE(Canvas::DrawScene().empty());
    const DrawList ahead = Canvas::DrawAhead(*row);
    // Compared without order, since only the rectangles and transforms have to agree.
    EXPECT_THAT(places(ahead), testing::UnorderedElementsAreArray(shown));
    // Tick's alpha of 0.5 and Lifted's 0 are both left out: things are drawn ahead fully opaque.
    EXPECT_TRUE(std::ranges::all_of(ahead, [](const DrawItem& item) { return item.tint.a == 1; }));
}

TEST_F(Widgets, ASubtreeIsHeldInEveryPoseUntilItIsShownOrDestroyed) {
    WriteAsset("Dot.svg", R"(<svg width="8" height="8"/>)");
    const auto root = Make(R"(<Object>
        <Object name="Screen" active="false"><Image name="Grade" sprite="Dot" size="40 40"/></Object>
        <Object name="Stamp" active="false"><Image sprite="Dot" size="10 10"/></Object>
    </Object>)");
    const Ref<Object> screen = root->At("Screen");
    Canvas::Hold(*screen);
    screen->At("Grade")->SetSize({80, 80});
    // A second Hold of the same subtree adds its new pose beside the old one, so both 40 and 80
    // are found.
    Canvas::Hold(*screen);
    Canvas::Hold(*root->At("Stamp"));
    const auto sizes = [] {
        std::vector<float> found;
        for (const DrawItem& item : Canvas::Held()) {
            found.push_back(item.rect.Size().x);
        }
        return found;
    };
    EXPECT_THAT(sizes(), testing::ElementsAre(40, 80, 10));

    // Shown for a moment is shown: it is held no longer, though it is hidden again.
    screen->SetActive(true);
    screen->SetActive(false);
    // Both poses of the screen go together, while the stamp, never shown, stays.
    EXPECT_THAT(sizes(), testing::ElementsAre(10));
    root->At("Stamp")->Destroy();
    Frames();
    EXPECT_THAT(sizes(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
