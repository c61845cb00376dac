/*
 * Plays short scripts of calls against an OfferTimer and compares the line of events and reads
 * they leave with the expected one. Each table case gets a fresh recorder, whose subscriptions
 * write to the log as the timer raises its events, so the order of events is tested along with
 * their content. A separate test covers which offer counts as first.
 */
#include "offers/offer_timer.h"

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace Game {
namespace {

// A timer over its own container, writing its events and the reads a case asks for into one
// line: "+id seconds" for Created, "-id" for Expired, "id=seconds" for a read of an entry
// ("id=none" without one).
struct RecordedTimer {
    OfferTimeContainer<std::string> container;
    // The timer keeps a pointer to the container above and the subscriptions below capture `this`,
    // so a recorder has to stay where it was built.
    OfferTimer<std::string> timer{container};
    std::string log;
    Runtime::ScopedSubscription created = timer.Created.Subscribe(
        [this](const std::string& id, float time) { Write("+" + id + " " + Number(time)); });
    Runtime::ScopedSubscription expired =
        timer.Expired.Subscribe([this](const std::string& id) { Write("-" + id); });

    // Checks the three ways of reading an entry against each other before logging. Starting from
    // -1 shows up a TryGetValue that leaves `time` unwritten, since GetTime gives 0 for an absent
    // entry.
    void Read(const std::string& id) {
        float time = -1;  // written also without an entry
        const bool running = timer.TryGetValue(id, time);
        EXPECT_EQ(running, timer.HasActive(id)) << id;
        EXPECT_FLOAT_EQ(time, timer.GetTime(id)) << id;
        Write(id + "=" + (running ? Number(time) : std::string("none")));
    }

    void Write(const std::string& entry) { log += log.empty() ? entry : " " + entry; }

    static std::string Number(float value) {
        char text[32];
        // %g drops trailing zeros and rounds to six digits, so 5.0f is logged as "5" and 0.5f -
        // 0.7f as "-0.2".
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
};

TEST(OfferTimerTest, EntriesGoInTheTickAfterTheirTimeRunsOutAndClearEndsWhatTheLastTickRan) {
    struct Case {
        const char* name;
        std::function<void(RecordedTimer&)> play;
        const char* log;
    };

    const Case cases[] = {
        {"an entry at 0 goes in the next tick, never in the one that took it there",
         [](RecordedTimer& t) {
             t.timer.Create("a", 5);
             // The fifth tick still finds 1 and takes it to 0; only the sixth finds 0 and expires
             // the entry.
             for (int i = 0; i < 5; ++i) {
                 t.timer.Update(1);
             }
             t.Read("a");
             t.timer.Update(1);
             t.Read("a");
         },
         "+a 5 a=0 -a a=none"},
        {"a frame longer than the time left leaves it below 0, still running",
         [](RecordedTimer& t) {
             t.timer.Create("a", 0.5f);
             t.timer.Update(0.7f);
             t.Read("a");
             t.timer.Update(0.7f);
             t.Read("a");
         },
         "+a 0.5 a=-0.2 -a a=none"},
        {"an entry created with 0 runs until the next tick",
         [](RecordedTimer& t) {
             t.timer.Create("a", 0);
             t.Read("a");
             t.timer.Update(0.1f);
             t.Read("a");
         },
         "+a 0 a=0 -a a=none"},
        {"creating a running entry restarts it, raising Created only",
         [](RecordedTimer& t) {
             t.timer.Create("a", 5);
             t.timer.Update(2);
             // The 3 seconds left are overwritten, not added to, and no "-a" is logged for the
             // replaced run.
             t.timer.Create("a", 10);
             t.Read("a");
         },
         "+a 5 +a 10 a=10"},
        {"removing an absent entry still raises Expired",
         [](RecordedTimer& t) { t.timer.Remove("a"); }, "-a"},
        {"clear ends the entries the last tick ran and keeps one created since",
         [](RecordedTimer& t) {
             t.timer.Create("a", 5);
             t.timer.Update(1);
             // The last tick listed only "a" as running, so Clear does not know of "b".
             t.timer.Create("b", 5);
             t.timer.Clear();
             t.Read("a");
             t.Read("b");
         },
         "+a 5 +b 5 -a a=none b=5"},
        {"a loaded entry keeps its seconds however long the game was closed, and clear before "
         "the first tick removes nothing",
         [](RecordedTimer& t) {
             // Written straight into the map, as loaded data would be, so no Created is logged.
             t.container.GetActiveMap().insert_or_assign("a", 30.0f);
             t.timer.Clear();
             t.Read("a");
         },
         "a=30"},
        {"an Expired handler may create entries in the same container",
         [](RecordedTimer& t) {
             t.timer.Create("a", 0);
             // The new entry arrives after this tick's subtraction and keeps its full second. The
             // subscription ends with the script, before the timer goes.
             const Runtime::ScopedSubscription again =
                 t.timer.Expired.Subscribe([&t](const std::string& id) {
                     if (id == "a") {
                         t.timer.Create("b", 1);
                     }
                 });
             t.timer.Update(1);
             t.Read("b");
         },
         "+a 0 -a +b 1 b=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedTimer recorded;
        c.play(recorded);
        EXPECT_EQ(recorded.log, c.log);
    }
}

// The first running offer in insertion order, and the id type's empty value without one.
TEST(OfferTimerTest, TheFirstOfferIsTheEarliestStillRunning) {
    OfferTimeContainer<std::string> container;
    OfferTimer<std::string> timer(container);
    EXPECT_EQ(timer.GetFirst(), "");
    timer.Create("a", 1);
    timer.Create("b", 1);
    EXPECT_EQ(timer.GetFirst(), "a");
    // Both offers have the same seconds, so the container's order alone decides which is first.
    timer.Remove("a");
    EXPECT_EQ(timer.GetFirst(), "b");
}

}  // namespace
}  // namespace Game
