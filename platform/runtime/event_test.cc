/*
 * Exercises Event and ScopedSubscription through handlers that append to a Log, which is compared
 * after one or more raises, so each expected list shows which handlers ran and in what order. The
 * Event tests cover order, removal, snapshots and exceptions. The ScopedSubscription tests cover
 * the ways a handler's lifetime can end: scope exit, reset, assignment, moves, and the event or
 * handler going first.
 */
#include "platform/runtime/event.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Runtime {
namespace {

using Log = std::vector<std::string>;

struct Listener {
    // A pointer, so that OnConst can append through a const Listener; the Log must outlive the
    // raises that reach it.
    Log* log;
    std::string name;

    void OnValue(int value) { log->push_back(name + ".value" + std::to_string(value)); }

    void OnOther(int) { log->push_back(name + ".other"); }

    void OnConst(int) const { log->push_back(name + ".const"); }
};

TEST(Event, RaisesHandlersInOrderWithTheArguments) {
    Event<int, const std::string&> event;
    Log log;
    EXPECT_TRUE(event.Empty());
    // No handler was added yet, so the event has no list at all and the raise returns at once.
    event.Raise(0, "nobody listens");
    event.Add([&](int value, const std::string& text) {
        log.push_back("a" + std::to_string(value) + text);
    });
    event.Add([&](int value, const std::string& text) {
        log.push_back("b" + std::to_string(value) + text);
    });
    // nullptr becomes an empty std::function, which is not stored: the count below stays at 2.
    EXPECT_FALSE(event.Add(nullptr).IsValid());
    EXPECT_EQ(event.Count(), 2u);
    event(7, "!");
    EXPECT_EQ(log, (Log{"a7!", "b7!"}));
}

TEST(Event, RemovesBySubscription) {
    Event<> event;
    Log log;
    EventSubscription first = event.Add([&] { log.push_back("first"); });
    event.Add([&] { log.push_back("second"); });
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    // A default subscription has id 0, while the list numbers its handlers from 1, so it matches
    // nothing.
    EXPECT_FALSE(event.Remove(EventSubscription()));
    event.Raise();
    EXPECT_EQ(log, (Log{"second"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, OwnerAndMethodCompareAsDelegatesAndRemovalTakesTheLastOccurrence) {
    Event<int> event;
    Log log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    const Listener c{&log, "c"};
    event.Add(&a, &Listener::OnValue);
    event.Add([&](int) { log.push_back("lambda"); });
    // The same pair a second time makes a separate entry; the list does not merge duplicates.
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&c, &Listener::OnConst);

    // The search runs from the end, so the entry after the lambda goes and the one before it
    // stays. Had the first one gone, the log would start with "lambda".
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));   // the second a.OnValue
    EXPECT_FALSE(event.Remove(&b, &Listener::OnOther));  // same owner, other method: not added
    EXPECT_TRUE(event.Remove(&c, &Listener::OnConst));
    EXPECT_FALSE(event.Remove(&c, &Listener::OnConst));
    event.Raise(1);
    EXPECT_EQ(log, (Log{"a.value1", "lambda", "b.value1", "a.other"}));
}

TEST(Event, ARaiseRunsTheSnapshotTakenWhenItStarted) {
    Event<> event;
    Log log;
    // Declared before the first handler, which captures it by reference and reads the id assigned
    // further down.
    EventSubscription second;
    event.Add([&] {
        log.push_back("first");
        event.Remove(second);
        event.Add([&] { log.push_back("added"); });
    });
    second = event.Add([&] { log.push_back("second"); });

    event.Raise();
    EXPECT_EQ(log, (Log{"first", "second"}));  // removed during the raise, still called
    log.clear();
    // The first handler runs again and adds one more "added" handler, but that one would only be
    // called by a third raise, so the log holds a single "added".
    event.Raise();
    EXPECT_EQ(log, (Log{"first", "added"}));  // added during the first raise
}

TEST(Event, AHandlerExceptionEndsTheRaiseAndPropagates) {
    Event<> event;
    Log log;
    event.Add([&] { log.push_back("before"); });
    event.Add([] { throw std::runtime_error("handler failed"); });
    event.Add([&] { log.push_back("after"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(log, (Log{"before"}));
    // The exception leaves the list as it was: all three handlers are still added.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(ScopedSubscription, RemovesItsHandlerWhenDestroyedResetOrAssignedOver) {
    Event<int> event;
    Log log;
    Listener listener{&log, "owner"};
    {
        ScopedSubscription held = event.Subscribe(&listener, &Listener::OnValue);
        event.Raise(1);
    }
    event.Raise(2);  // destroyed

    ScopedSubscription reset =
        event.Subscribe([&](int value) { log.push_back("reset" + std::to_string(value)); });
    event.Raise(3);
    reset.Reset();
    // The first Reset cleared both the source and the id, so repeating it has no effect.
    reset.Reset();
    event.Raise(4);

    ScopedSubscription assigned = event.Subscribe([&](int) { log.push_back("first"); });
    // The right side is subscribed before the assignment runs, so both handlers are in the list
    // for a moment; the assignment then removes "first" and takes over the id of "second".
    assigned = event.Subscribe([&](int) { log.push_back("second"); });
    event.Raise(5);
    EXPECT_EQ(log, (Log{"owner.value1", "reset3", "second"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(ScopedSubscription, AMoveHandsTheHandlerOverAndTheEmptiedOneRemovesNothing) {
    Event<> event;
    Log log;
    ScopedSubscription from = event.Subscribe([&] { log.push_back("moved"); });
    ScopedSubscription to = std::move(from);
    // The move left this one with id 0 and no source, so neither the reset nor the assignment
    // after it touches the handler now held by "to".
    from.Reset();
    from = ScopedSubscription();
    event.Raise();

    std::vector<ScopedSubscription> held;
    held.push_back(std::move(to));
    held.push_back(event.Subscribe([&] { log.push_back("other"); }));
    // Each element is moved to the new storage before the old one is destroyed, and the emptied
    // ones remove nothing, so both handlers stay added.
    held.reserve(16);  // moved again by the reallocation
    event.Raise();
    // Erasing the front move-assigns the second element over the first, which removes "moved" and
    // keeps "other". The raises thus log "moved", then "moved" and "other", then "other", then
    // nothing after the clear.
    held.erase(held.begin());
    event.Raise();
    held.clear();
    event.Raise();
    EXPECT_EQ(log, (Log{"moved", "moved", "other", "other"}));
    EXPECT_TRUE(event.Empty());
}

TEST(ScopedSubscription, OutlivesItsEventOrAHandlerRemovedByHand) {
    Log log;
    // Declared outside the block so that it is still alive when the event in it is destroyed.
    ScopedSubscription orphan;
    {
        Event<> event;
        orphan = event.Subscribe([&] { log.push_back("gone"); });
    }
    orphan.Reset();  // the event's list is freed: nothing to touch

    Event<int> event;
    Listener listener{&log, "listener"};
    ScopedSubscription held = event.Subscribe(&listener, &Listener::OnValue);
    // Gives the list two entries with an equal pair but different ids, one scoped and one plain.
    event.Add(&listener, &Listener::OnValue);
    EXPECT_TRUE(event.Remove(&listener, &Listener::OnValue));  // the plain Add, the last one
    EXPECT_TRUE(event.Remove(&listener, &Listener::OnValue));  // the scoped one, by its pair
    // This entry has the same pair as the scoped one but a new id. Reset removes by id, so it
    // cannot take this one out by mistake.
    event.Add(&listener, &Listener::OnValue);
    held.Reset();  // its handler is gone: the other pair stays
    event.Raise(1);
    event.Clear();
    // Clear drops the entries but keeps the list and its id counter, so the event can be
    // subscribed to again without reusing an id.
    ScopedSubscription cleared = event.Subscribe(&listener, &Listener::OnOther);
    event.Clear();
    cleared.Reset();
    EXPECT_EQ(log, (Log{"listener.value1"}));
    EXPECT_TRUE(event.Empty());
}

TEST(ScopedSubscription, EndsDuringARaiseAsRemoveDoes) {
    Event<> event;
    Log log;
    ScopedSubscription first;
    ScopedSubscription second;
    ScopedSubscription third;
    first = event.Subscribe([&] {
        log.push_back("first");
        // The raise's snapshot shares ownership of the handler, so the running lambda and its
        // captures stay alive after its entry is removed.
        first.Reset();  // itself, while it runs
        second.Reset();
    });
    second = event.Subscribe([&] { log.push_back("second"); });
    third = event.Subscribe([&] { log.push_back("third"); });

    event.Raise();
    EXPECT_EQ(log, (Log{"first", "second", "third"}));  // the raise's snapshot
    log.clear();
    event.Raise();
    EXPECT_EQ(log, (Log{"third"}));
}

}  // namespace
}  // namespace Runtime
