/*
 * Pins down the rules of the event's listener list: calling order, changes made while a raise is
 * running, listeners tied to an owner's lifetime, the ways to remove, and exceptions. Listeners
 * write to one journal, and a test compares its text and order after raising. A running raise
 * calls the listeners it started with. Additions wait until the outermost raise has ended, and a
 * removal takes effect for raises that start later, nested ones included. An owner's death is
 * different: it silences its listeners at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An engine object that writes "<name>.<method>:<value>" into a shared journal.
class Listener : public Object {
public:
    Listener(std::string name, std::vector<std::string>& journal) : _journal(journal) {
        SetName(std::move(name));
    }

    void OnValue(int value) { _journal.push_back(Name() + ".OnValue:" + std::to_string(value)); }
    void OnOther(int value) { _journal.push_back(Name() + ".OnOther:" + std::to_string(value)); }

private:
    // Held by reference, so the journal must outlive the listener; the fixture's journal does, as
    // the listeners are locals of the test bodies.
    std::vector<std::string>& _journal;
};

class EventFixture : public testing::Test {
protected:
    // A plain lambda listener that writes its tag.
    Event<int>::Function Writes(std::string tag) {
        // The tag is copied into the function, but the journal is reached through the fixture, so
        // the function may not be called after the fixture has gone.
        return [this, tag](int value) { journal.push_back(tag + ":" + std::to_string(value)); };
    }
    std::unique_ptr<Listener> MakeListener(std::string name) {
        return std::make_unique<Listener>(std::move(name), journal);
    }

    // Declared before the event, so it is destroyed after the event and the functions stored in
    // it.
    std::vector<std::string> journal;
    Event<int> event;
};

using EventTest = EventFixture;

TEST_F(EventTest, ListenersOfEveryKindAreCalledInTheOrderTheyWereAdded) {
    auto ship = MakeListener("ship");
    event.Add(Writes("first"));
    event.Add(ship.get(), &Listener::OnValue);
    // This ties a plain function to an owner's lifetime, although the function itself does not use
    // the owner.
    event.Add(Ref<Object>(ship.get()), Writes("owned"));
    event.Add(Writes("last"));

    event.Raise(7);
    // The call operator does the same as Raise.
    event(8);

    EXPECT_THAT(journal, ElementsAre("first:7", "ship.OnValue:7", "owned:7", "last:7", "first:8",
                                     "ship.OnValue:8", "owned:8", "last:8"));
    EXPECT_EQ(event.Count(), 4u);
}

TEST_F(EventTest, ListenerAddedDuringARaiseIsFirstCalledAtTheNextRaise) {
    event.Add([&](int value) {
        journal.push_back("adder:" + std::to_string(value));
        if (value == 1) {
            event.Add(Writes("added"));
        }
    });

    event.Raise(1);
    EXPECT_THAT(journal, ElementsAre("adder:1"));
    // The new listener is merged once the raise ends, so it counts already, although it has not
    // been called yet.
    EXPECT_EQ(event.Count(), 2u);

    event.Raise(2);
    EXPECT_THAT(journal, ElementsAre("adder:1", "adder:2", "added:2"));
}

TEST_F(EventTest, ListenerRemovedDuringARaiseIsStillCalledInThatRaiseButNotTheNext) {
    // Declared first because the remover captures it by reference, and filled in afterwards
    // because the remover has to stand ahead of "later" in the list.
    ListenerId later;
    event.Add([&](int value) {
        journal.push_back("remover:" + std::to_string(value));
        event.Remove(later);
    });
    later = event.Add(Writes("later"));

    event.Raise(1);
    // The removal has taken effect by the end of the raise. In the second raise the remover's call
    // finds nothing to remove, which does no harm.
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(2);

    EXPECT_THAT(journal, ElementsAre("remover:1", "later:1", "remover:2"));
}

TEST_F(EventTest, ClearDuringARaiseLetsThatRaiseFinishAndLeavesNothingForTheNext) {
    event.Add([&](int value) {
        journal.push_back("clearer:" + std::to_string(value));
        // This also removes the listener that is running, so it must stay callable until it
        // returns. The listener added next is not affected by the clearing and is the sole one
        // left for the second raise.
        event.Clear();
        event.Add(Writes("added-after-clear"));
    });
    event.Add(Writes("later"));

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(journal, ElementsAre("clearer:1", "later:1", "added-after-clear:2"));
}

TEST_F(EventTest, NestedRaiseCallsEveryListenerBeforeTheOuterRaiseGoesOn) {
    event.Add([&](int value) {
        journal.push_back("outer:" + std::to_string(value));
        if (value == 1) {
            event.Raise(2);
        }
    });
    event.Add(Writes("second"));

    event.Raise(1);

    // The nested raise with 2 goes through both listeners before the outer one reaches the second
    // with 1. A listener can thus hear the later value first.
    EXPECT_THAT(journal, ElementsAre("outer:1", "outer:2", "second:2", "second:1"));
}

TEST_F(EventTest, ListenerThatRemovesItselfAndRaisesAgainIsNotCalledByTheNestedRaise) {
    ListenerId once;
    once = event.Add([&](int value) {
        journal.push_back("once:" + std::to_string(value));
        // Removing before raising is what ends the recursion: had the nested raise still found
        // this listener, it would raise again with a higher value without end. The outer raise
        // then goes on to "other" with 1.
        event.Remove(once);
        event.Raise(value + 1);
    });
    event.Add(Writes("other"));

    event.Raise(1);

    EXPECT_THAT(journal, ElementsAre("once:1", "other:2", "other:1"));
    EXPECT_EQ(event.Count(), 1u);
}

// Under the address sanitizer this shows that a running listener is never moved: the nested
// raises add many listeners, which would reallocate a vector that grew in place.
TEST_F(EventTest, ManyAddsDuringNestedRaisesAreAllMergedAfterTheOutermostRaise) {
    int depth = 0;
    event.Add([&](int) {
        ++depth;
        for (int i = 0; i < 50; ++i) {
            event.Add(Writes("added"));
        }
        // The listener enters itself twice, at depths 1 and 2, so it runs three times and adds 50
        // listeners each time. None of those is called by the nested raises.
        if (depth < 3) {
            event.Raise(depth);
        }
        // It reads its captures after the adds and nested raises, so its own storage must still be
        // valid here. All three runs print 3, since they share one counter and the innermost run
        // has finished counting.
        journal.push_back("still-here:" + std::to_string(depth));
    });

    event.Raise(0);

    EXPECT_THAT(journal, ElementsAre("still-here:3", "still-here:3", "still-here:3"));
    // The original listener plus 3 times 50 added ones.
    EXPECT_EQ(event.Count(), 151u);
}

TEST_F(EventTest, ListenersWhoseOwnerIsGoneAreSkippedAndDropped) {
    auto kept = MakeListener("kept");
    auto gone = MakeListener("gone");
    event.Add(gone.get(), &Listener::OnValue);
    event.Add(Ref<Object>(gone.get()), Writes("gone-lambda"));
    event.Add(kept.get(), &Listener::OnValue);
    EXPECT_EQ(event.Count(), 3u);

    gone.reset();
    // Count leaves out listeners with a dead owner even before a raise runs. Both kinds go, the
    // method and the function that was merely tied to the owner.
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(1);

    EXPECT_THAT(journal, ElementsAre("kept.OnValue:1"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, OwnerDestroyedByAnEarlierListenerIsSkippedInTheSameRaise) {
    auto victim = MakeListener("victim");
    // The victim is alive when the raise starts, so the owner has to be checked right before its
    // call. Checking once at the start would call a method on a destroyed object.
    event.Add([&](int) { victim.reset(); });
    event.Add(victim.get(), &Listener::OnValue);

    event.Raise(1);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, RemoveByOwnerAndMethodTakesOnlyTheFirstExactMatch) {
    auto a = MakeListener("a");
    auto b = MakeListener("b");
    event.Add(a.get(), &Listener::OnValue);
    event.Add(b.get(), &Listener::OnValue);
    event.Add(a.get(), &Listener::OnOther);
    event.Add(a.get(), &Listener::OnValue);

    // Owner and method must both match, so b.OnValue and a.OnOther are passed over. The first of
    // the two equal entries goes and the last stays, as the next raise shows.
    EXPECT_TRUE(event.Remove(a.get(), &Listener::OnValue));
    event.Raise(1);
    EXPECT_THAT(journal, ElementsAre("b.OnValue:1", "a.OnOther:1", "a.OnValue:1"));

    EXPECT_TRUE(event.Remove(a.get(), &Listener::OnValue));
    // Both equal entries are used up, so this finds nothing and says so. What remains is b.OnValue
    // and a.OnOther.
    EXPECT_FALSE(event.Remove(a.get(), &Listener::OnValue));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, RemoveByOwnerAndMethodAlsoFindsAListenerAddedDuringTheRaise) {
    auto a = MakeListener("a");
    event.Add([&](int) {
        event.Add(a.get(), &Listener::OnValue);
        // At this point the listener is still waiting to be merged, so the removal has to search
        // the waiting ones too. Otherwise the second raise would call it.
        EXPECT_TRUE(event.Remove(a.get(), &Listener::OnValue));
    });

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(EventTest, RemoveAllTakesEveryListenerOfThatOwnerAndNoOther) {
    auto a = MakeListener("a");
    auto b = MakeListener("b");
    event.Add(a.get(), &Listener::OnValue);
    event.Add(Ref<Object>(a.get()), Writes("a-lambda"));
    event.Add(b.get(), &Listener::OnValue);
    event.Add(Writes("free"));

    // The result is the number taken: the method and the function tied to the same owner. The
    // listener without an owner is not matched.
    EXPECT_EQ(event.RemoveAll(a.get()), 2u);
    event.Raise(1);

    EXPECT_THAT(journal, ElementsAre("b.OnValue:1", "free:1"));
}

TEST_F(EventTest, RemoveByIdOnlyAffectsTheListenerItNames) {
    Event<int> other;
    const ListenerId foreign = other.Add(Writes("foreign"));
    const ListenerId mine = event.Add(Writes("mine"));

    // Both ids name the first listener of their own event, so an id must also tell events apart,
    // or this call would remove "mine".
    EXPECT_FALSE(event.Remove(foreign));
    // A default id names no listener.
    EXPECT_FALSE(event.Remove(ListenerId()));
    EXPECT_TRUE(event.Remove(mine));
    EXPECT_FALSE(event.Remove(mine));
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(other.Count(), 1u);
}

TEST_F(EventTest, ListenerExceptionReachesTheCallerAndLeavesTheEventUsable) {
    ListenerId removed;
    event.Add([&](int value) {
        event.Add(Writes("added-before-throw"));
        // The removal and the waiting add both happen before the throw and must survive it. The
        // throw also ends the raise, so "removed" is not called in it.
        event.Remove(removed);
        if (value == 1) {
            throw std::runtime_error("boom");
        }
    });
    removed = event.Add(Writes("removed"));

    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_THAT(journal, IsEmpty());

    // Had the raise left the event thinking it was still running, this add would never be merged.
    event.Add(Writes("added-after-throw"));
    event.Raise(2);
    // The second raise hears what was added during the failed one, then what was added after it.
    // Another "added-before-throw" joins during this raise and is not heard yet.
    EXPECT_THAT(journal, ElementsAre("added-before-throw:2", "added-after-throw:2"));
}

TEST_F(EventTest, ReferenceArgumentsReachEveryListener) {
    // With a reference as the argument type, the string made from "ho" has to last until the last
    // listener has run.
    Event<const std::string&> said;
    std::string heard;
    said.Add([&](const std::string& text) { heard += text; });
    said.Add([&](const std::string& text) { heard += text; });
    // An event may also carry no arguments at all.
    Event<> pinged;
    int pings = 0;
    pinged.Add([&] { ++pings; });

    said.Raise("ho");
    pinged();

    EXPECT_EQ(heard, "hoho");
    EXPECT_EQ(pings, 1);
}

TEST_F(EventTest, AddingWithoutAFunctionOrOwnerIsAProgrammerError) {
    auto a = MakeListener("a");
    EXPECT_THROW(event.Add(Event<int>::Function()), std::logic_error);
    EXPECT_THROW(event.Add(Ref<Object>(), Writes("x")), std::logic_error);
    // The cast gives the null a type, so that the overload for an owner and a method is chosen.
    EXPECT_THROW(event.Add(static_cast<Listener*>(nullptr), &Listener::OnValue), std::logic_error);
    EXPECT_THROW(event.Add(a.get(), static_cast<void (Listener::*)(int)>(nullptr)), std::logic_error);
    // A refused add leaves nothing behind in the list.
    EXPECT_TRUE(event.Empty());
}

}  // namespace
