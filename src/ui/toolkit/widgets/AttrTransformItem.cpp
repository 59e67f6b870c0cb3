/*
 * Drives a row that shows two values, and the marquee between them. SetBeforeValue writes the
 * first value and switches the marquee on or off, while FloatBeforeValue counts the label up or
 * down in a sequence. Both stop a count still under way, which would otherwise go on writing to
 * the same label.
 */
#include "ui/toolkit/widgets/AttrTransformItem.h"

#include "engine/templates/Registry.h"

using namespace Engine;

namespace {

std::string Written(int value) {
    return value == 0 ? "- -" : std::to_string(value);
}

}  // namespace

void TrotLamp::SetEnableTrot(bool value) {
    // The old run must stop before the list is rebuilt, since it indexes the lamps by a count
    // taken at its start.
    StopAllSequences();
    trotIndex = 0;
    _enableTrot = value;
    lamps.clear();
    for (const Ref<Object>& child : object->Children()) {
        lamps.push_back(child->At<Graphic>("."));
        lamps.back()->color = Colors::White.WithAlpha(normalAlpha);
    }
    if (value && !lamps.empty()) {
        Start(Trot());
    }
}

Sequence TrotLamp::Trot() {
    const Color oriColor = lamps.front()->color.WithAlpha(1);
    const Color transColor = oriColor.WithAlpha(targetAlpha);
    const int count = static_cast<int>(lamps.size());
    for (;; trotIndex = (trotIndex + 1) % count) {
        for (int i = 0; i < count; ++i) {
            // With five lamps and the light on lamp 1, lamp 4 is 3/5 of the way to targetAlpha.
            lamps[i]->color =
                Lerp(oriColor, transColor, static_cast<float>(std::abs(i - trotIndex)) / static_cast<float>(count));
        }
        co_await Seconds(trotIntervalSec);
    }
}

void AttrTransformItem::SetBeforeValue(int value) {
    StopAllSequences();
    _beforeValue = value;
    Before->text = Written(value);
    TrotLamp->SetEnableTrot(value != 0);
}

void AttrTransformItem::SetAfterValue(int value) {
    _afterValue = value;
    After->text = Written(value);
}

void AttrTransformItem::FloatBeforeValue(int value) {
    StopAllSequences();
    // The new value is stored at once, so BeforeValue() is ahead of the label during the count.
    Start(Count(std::exchange(_beforeValue, value), value));
}

Sequence AttrTransformItem::Count(int from, int to) {
    // From 10 to 14 it waits a quarter second per number. Equal values skip the loop, and with it
    // a division by zero.
    for (int shown = from; shown != to; shown += to > from ? 1 : -1) {
        Before->text = Written(shown);
        co_await Seconds(1.0 / std::abs(to - from));
    }
    Before->text = Written(to);
}

TEMPLATE_BEHAVIOUR(TrotLamp, Engine::Behaviour, trotIntervalSec, targetAlpha, normalAlpha);
TEMPLATE_BEHAVIOUR(AttrTransformItem, Engine::Behaviour, SplitBg, Caption, Before, After, TrotLamp);
