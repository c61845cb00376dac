/*
 * Drives the back-button chain with recording handlers that write their name to a shared log when
 * called, set a chosen result and can run an action in the middle of a walk. A test sets up
 * handlers from oldest to newest, presses, and compares the names called, in order. A second press
 * often follows, because a held handler only shows itself by what the next press does not reach.
 */
#include "ui/screens/back_button_controller.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "ui/screens/back_button_test_support.h"

namespace Loomwork {
namespace {

using Result = BackButtonPressedEventResult;
using Testing::RecordingHandler;

// The chain holds its handlers weakly, so the fixture keeps a strong pointer to each one it makes;
// otherwise a handler would be gone as soon as a test dropped the returned pointer.
class BackButtonControllerTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // A new handler, kept by the test, added to the chain.
    std::shared_ptr<RecordingHandler> Handler(const std::string& name) {
        auto handler = std::make_shared<RecordingHandler>(name, log);
        _handlers.push_back(handler);
        _controller->Add(handler);
        return handler;
    }

    // The names of the handlers one press calls.
    std::vector<std::string> Press() {
        // Cleared first, so the returned names belong to this press alone.
        log.clear();
        _controller->PropagateBackButtonPressed();
        return log;
    }

    using Names = std::vector<std::string>;

    std::unique_ptr<BackButtonController> _controller = std::make_unique<BackButtonController>();
    std::vector<std::shared_ptr<RecordingHandler>> _handlers;
    std::vector<std::string> log;
};

TEST_F(BackButtonControllerTest, APressWalksFromTheNewestHandlerAndEachResultDecidesWhatFollows) {
    // Handlers are added as A, B, C, so each walk starts at C. The second press differs from the
    // first only where a handler held: with C passing and B holding, the first calls C and B, the
    // second calls C and stops at B uncalled.
    struct Case {
        const char* name;
        // What A (oldest), B and C (newest) set; none: nothing.
        std::optional<Result> a, b, c;
        // In the case where B sets nothing, B still sees the PassThrough that C left in the shared
        // result, so the walk goes on to A instead of holding at B.
        std::vector<std::string> firstPress, secondPress;
    };

    const std::vector<Case> cases = {
        {"nothing set: held", {}, {}, {}, {"C"}, {}},
        {"hold: held", {}, {}, Result::Hold, {"C"}, {}},
        {"suppress: answers again", {}, {}, Result::Suppress, {"C"}, {"C"}},
        {"pass-through reaches an older handler that sets nothing",
         Result::Suppress,
         {},
         Result::PassThrough,
         {"C", "B", "A"},
         {"C", "B", "A"}},
        {"pass-through to a suppressing handler",
         {},
         Result::Suppress,
         Result::PassThrough,
         {"C", "B"},
         {"C", "B"}},
        {"pass-through to a holding handler",
         {},
         Result::Hold,
         Result::PassThrough,
         {"C", "B"},
         {"C"}},
        {"everyone passes",
         Result::PassThrough,
         Result::PassThrough,
         Result::PassThrough,
         {"C", "B", "A"},
         {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case, since held marks and older handlers would otherwise
        // carry over. Handlers of earlier cases stay alive in the fixture but are in no chain that
        // is pressed.
        _controller = std::make_unique<BackButtonController>();
        Handler("A")->result = c.a;
        Handler("B")->result = c.b;
        Handler("C")->result = c.c;
        EXPECT_EQ(Press(), c.firstPress);
        EXPECT_EQ(Press(), c.secondPress);
    }
}

TEST_F(BackButtonControllerTest, AnEmptyChainCallsNothing) {
    EXPECT_EQ(Press(), Names{});
    EXPECT_EQ(_controller->Count(), 0);
}

TEST_F(BackButtonControllerTest,
       AHeldHandlerBlocksTheChainUntilItLeavesAndStartsAfreshWhenItComesBack) {
    Handler("B")->result = Result::Suppress;
    // C sets nothing, so its first press marks it held and the second calls nobody, not even B
    // behind it.
    auto c = Handler("C");
    EXPECT_EQ(Press(), Names{"C"});
    EXPECT_EQ(Press(), Names{});
    auto d = Handler("D");
    d->result = Result::PassThrough;
    EXPECT_EQ(Press(), Names{"D"});  // stops at the held C without calling it

    // Removing C takes its mark along, so the walk passes D and reaches B.
    _controller->Remove(c);
    EXPECT_EQ(Press(), (Names{"D", "B"}));
    // C returns as the newest, ahead of D, and is called again, which shows that the old mark did
    // not come back with it.
    _controller->Add(c);
    EXPECT_EQ(Press(), (Names{"C"}));
}

TEST_F(BackButtonControllerTest, AThrowingHandlerIsLoggedAndItsResultRead) {
    auto b = Handler("B");
    b->result = Result::Suppress;
    auto c = Handler("C");
    // C's PassThrough is in place when it throws, so the walk carries on to B as if C had returned
    // normally.
    c->result = Result::PassThrough;
    c->action = [] {
        throw std::runtime_error("broken");
    };
    Runtime::ConsoleCapture console;
    EXPECT_EQ(Press(), (Names{"C", "B"}));
    // One entry only: B's ordinary answer logs nothing.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);

    c->result = std::nullopt;  // throws before setting anything: held
    b->result = Result::Suppress;
    EXPECT_EQ(Press(), (Names{"C"}));
    // With no result set, the throw counts as a hold, and C blocks the following press without
    // being called.
    EXPECT_EQ(Press(), Names{});
}

TEST_F(BackButtonControllerTest,
       ASecondRegistrationIsRefusedWithAWarningAndRemovingAStrangerDoesNothing) {
    auto a = Handler("A");
    auto b = Handler("B");
    Runtime::ConsoleCapture console;
    // The refused addition leaves the count at 2, so a handler can never be called twice by one
    // press.
    _controller->Add(a);
    EXPECT_EQ(console.Messages(), Names{"The handelr A already exists in queue."});
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
    EXPECT_EQ(_controller->Count(), 2);

    // The stranger has never been added; the removal finds no entry and the count stays.
    _controller->Remove(std::make_shared<RecordingHandler>("Stranger", log));
    EXPECT_EQ(_controller->Count(), 2);
    _controller->Remove(a);
    // B passes the press on, so A would be called if it were still there. Only B in the log proves
    // that A has left.
    b->result = Result::PassThrough;
    EXPECT_EQ(Press(), Names{"B"});
}

// Starts with A, B, C and makes all changes from inside C's call, the first of the walk. The walk
// has to finish with the old chain; the changes show only afterwards.
TEST_F(BackButtonControllerTest, ChangesDuringAWalkWaitForItsEndAndKeepTheirCallOrder) {
    auto a = Handler("A");
    a->result = Result::Suppress;
    auto b = Handler("B");
    b->result = Result::PassThrough;
    auto c = Handler("C");
    c->result = Result::PassThrough;
    auto added = std::make_shared<RecordingHandler>("Added", log);
    added->result = Result::Suppress;
    // Added and removed within the same walk, this handler must never be called; its name appears
    // in no expected list.
    auto addedAndRemoved = std::make_shared<RecordingHandler>("AddedAndRemoved", log);

    auto addedRemovedAdded = std::make_shared<RecordingHandler>("AddedRemovedAdded", log);
    addedRemovedAdded->result = Result::PassThrough;

    c->action = [&] {
        _controller->Remove(b);  // still called by this walk
        _controller->Add(added);
        _controller->Add(addedAndRemoved);
        _controller->Remove(addedAndRemoved);
        _controller->Add(addedRemovedAdded);
        _controller->Remove(addedRemovedAdded);
        _controller->Add(addedRemovedAdded);  // its removal waits, not its addition: accepted
        // The count is still 3, as calls that wait are not part of the chain.
        EXPECT_EQ(_controller->Count(), 3);
    };
    Runtime::ConsoleCapture console;
    EXPECT_EQ(Press(), (Names{"C", "B", "A"}));
    // No warning was logged, so none of the additions counted as a duplicate.
    EXPECT_TRUE(console.Entries().empty());

    // The action is taken away so that later presses do not repeat the changes.
    c->action = nullptr;
    // A, B, C without B, plus the two that were added: A, C, Added, AddedRemovedAdded.
    EXPECT_EQ(_controller->Count(), 4);
    // The newest passes the press on and Added suppresses it, so C and A are not reached until
    // those two are removed.
    EXPECT_EQ(Press(), (Names{"AddedRemovedAdded", "Added"}));
    _controller->Remove(added);
    _controller->Remove(addedRemovedAdded);
    EXPECT_EQ(Press(), (Names{"C", "A"}));
}

// C is marked held when the walk ends on it, but its waiting removal is replayed right after and
// takes the marked entry out. The chain is therefore not blocked, and the next press goes to B.
TEST_F(BackButtonControllerTest, AHandlerThatRemovesItselfAndSetsNothingIsHeldThenGone) {
    Handler("B")->result = Result::Suppress;
    auto c = Handler("C");
    c->action = [&] {
        _controller->Remove(c);
    };
    EXPECT_EQ(Press(), Names{"C"});
    EXPECT_EQ(Press(), Names{"B"});
}

TEST_F(BackButtonControllerTest,
       AnAdditionDuringAWalkOfAHandlerInTheChainIsRefusedEvenAfterItsRemoval) {
    auto b = Handler("B");
    b->result = Result::Suppress;
    auto c = Handler("C");
    c->result = Result::PassThrough;
    // Only the two removals are queued. Each addition is refused on the spot with a warning, which
    // gives the three messages below: two for B and one for C.
    c->action = [&] {
        _controller->Add(b);
        _controller->Remove(b);
        _controller->Add(b);  // still in the chain, its removal waiting: refused as well
        _controller->Remove(c);
        _controller->Add(c);  // itself, the same way
    };
    Runtime::ConsoleCapture console;
    // B is still called, although its removal was asked for before the walk got to it.
    EXPECT_EQ(Press(), (Names{"C", "B"}));
    EXPECT_EQ(console.Messages(), (Names{"The handelr B already exists in queue.",
                                         "The handelr B already exists in queue.",
                                         "The handelr C already exists in queue."}));
    c->action = nullptr;
    EXPECT_EQ(_controller->Count(), 0);  // both removals stand
    EXPECT_EQ(Press(), Names{});
}

TEST_F(BackButtonControllerTest, AHandlerThatIsGoneIsSkippedAndDropped) {
    Handler("A")->result = Result::Suppress;
    // The temporary pointer is the only owner, so the handler is gone when this statement ends and
    // leaves a dead entry as the newest one.
    _controller->Add(std::make_shared<RecordingHandler>("B", log));  // nobody keeps it
    // The dead entry is not counted, and the press below steps over it to A.
    EXPECT_EQ(_controller->Count(), 1);
    EXPECT_EQ(Press(), Names{"A"});
}

TEST_F(BackButtonControllerTest, TheEnabledFlagIsOnlyAFlag) {
    auto a = Handler("A");
    a->result = Result::Suppress;
    EXPECT_TRUE(_controller->IsEnabled());
    // The flag stays off from here on, yet the addition and the press that follow work as usual:
    // testing it is left to the caller.
    _controller->SetIsEnabled(false);
    EXPECT_FALSE(_controller->IsEnabled());
    auto b = Handler("B");
    b->result = Result::PassThrough;
    EXPECT_EQ(Press(), (Names{"B", "A"}));
}

}  // namespace
}  // namespace Loomwork
