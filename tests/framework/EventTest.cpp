/*
 * Checks how events keep, number and call their listeners, and how an owner drops its own. A
 * listener may have no owner, in which case clearing an owner does not remove it. NumberingOwner
 * records the number handed over at each registration before passing it on to the base class,
 * which does the real bookkeeping.
 */
#include "framework/events/Event.h"

#include <gtest/gtest.h>

#include "framework/events/ListenerOwner.h"
#include "support/ErrorOf.h"

namespace {

using Zarn::Event;
using Zarn::ListenerOwner;

struct NumberingOwner : ListenerOwner {
    void OnAddListener(uint32_t seq, const Zarn::EventBase& event) override {
        numbers.push_back(seq);
        ListenerOwner::OnAddListener(seq, event);
    }
    std::vector<uint32_t> numbers;
};

TEST(Event, ANewListenerTakesThePlaceFreedLast) {
    Event<> event;
    std::string calls;
    ListenerOwner first;
    ListenerOwner second;
    event.AddListener(&first, [&] { calls += 'A'; });
    event.AddListener(&second, [&] { calls += 'B'; });
    event.AddListener(nullptr, [&] { calls += 'C'; });
    // Places 0 and 1 are freed in that order, so D takes 1, E takes 0, and F goes after C: E, D,
    // C, F.
    first.ClearAllListener();
    second.ClearAllListener();
    for (const char name : {'D', 'E', 'F'}) {
        event.AddListener(nullptr, [&calls, name] { calls += name; });
    }
    event.Invoke();
    EXPECT_EQ(calls, "EDCF");
}

TEST(Event, TheCheckDropsASecondListenerEvenAfterClearing) {
    Event<int> event;
    NumberingOwner owner;
    int sum = 0;
    const auto add = [&](int amount) { sum += amount; };
    event.AddListener(&owner, add, true);
    event.AddListener(&owner, add, true);
    event.AddListener(&owner, add);
    event.Invoke(5);
    EXPECT_EQ(sum, 10);
    // The refused second listener still used up 2001, and the unchecked third got 2002.
    EXPECT_EQ(owner.numbers, (std::vector<uint32_t>{2000, 2002}));

    owner.ClearAllListener();
    // The check goes by what the owner remembers of this event, which clearing does not erase, so
    // the listener is refused and sum stays 10.
    event.AddListener(&owner, add, true);
    event.Invoke(5);
    EXPECT_EQ(sum, 10);
    EXPECT_FALSE(owner.CheckExists(Event<int>()));
}

TEST(Event, NumbersWrapToOne) {
    // Numbering that starts at the maximum goes on with 1, skipping 0.
    Event<> event(UINT32_MAX);
    NumberingOwner owner;
    event.AddListener(&owner, [] {});
    EXPECT_EQ(owner.numbers, std::vector<uint32_t>{1});
}

TEST(Event, AChangeDuringARaiseHoldsAndEndsTheRaise) {
    Event<> event;
    ListenerOwner owner;
    std::string calls;
    // The listener removes itself and then reads its capture, so the event must keep the closure
    // alive until the call returns. A text of 100 characters lives on the heap in the usual
    // libraries, not inside the closure.
    event.AddListener(&owner, [&, mark = std::string(100, 'A')] {
        owner.ClearAllListener();
        calls += mark[0];
    });
    EXPECT_NE(ErrorOf([&] { event.Invoke(); }), "");
    EXPECT_NO_THROW(event.Invoke());
    EXPECT_EQ(calls, "A");

    event.AddListener(nullptr, [&] { owner.ClearAllListener(); });
    EXPECT_NO_THROW(event.Invoke()) << "removing what is not there is no change";
}

TEST(Event, OwnersAndEventsMayGoInEitherOrder) {
    struct Screen : ListenerOwner {
        void OnText(const std::string& text) { *heard += text; }
        std::string* heard = nullptr;
    };
    std::string heard;
    auto event = std::make_unique<Event<std::string>>();
    Screen lasting;
    lasting.heard = &heard;
    event->AddListener(&lasting, &Screen::OnText);
    {
        // The copy shares the heard pointer, so "a" is heard twice; after the copy is destroyed,
        // "b" is heard once, which makes "aab".
        Screen passing = lasting;
        event->AddListener(&passing, &Screen::OnText);
        event->Invoke("a");
    }
    event->AddListener(nullptr, [&](const std::string&) { event.reset(); });
    event->Invoke("b");
    lasting.ClearAllListener();
    EXPECT_EQ(heard, "aab");
}

}  // namespace
