/*
 * Runs the process-wide offers service against fake providers, a recording logger and a controlled
 * clock, and checks its readiness, syncs, decisions, pauses and resets. Most tests start the
 * service through the base fixture, act on it, then compare the fake's list of calls, the raised
 * events, the log lines or the data file. Asynchronous work moves only when a test runs the main
 * thread's pending work or advances time, so a task's result is read after that. `Watch()` has to
 * be called before the sync whose events are counted.
 */
#include "liveops/offers/offers_service.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/offers/offers_service_events_handler.h"
#include "liveops/offers/offers_service_module.h"
#include "liveops/offers/offers_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Offers {
namespace {

using Testing::Describe;
using Testing::FakeOffersProvider;
using Testing::MakeOffer;

// Gives the message of a framework exception, or an empty string when the action does not throw;
// other exception types pass through and fail the test.
template <class Action>
std::string ErrorOf(Action&& action) {
    try {
        action();
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "";
}

std::filesystem::path DataFile() {
    return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
           / "offers-service.json";
}

std::string ReadDataFile() {
    std::ifstream in(DataFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class OffersServiceTest : public Testing::OffersTest {
protected:
    static OffersService& Service() { return OffersService::Instance(); }

    // Counts the service's events and keeps the last result.
    void Watch() {
        // Calling this again replaces both subscriptions but leaves the counts alone, so a test
        // that watches twice has to reset the counts it checks.
        _started = Service().SyncOffersStarted().Subscribe([this] { ++startedCount; });
        _completed =
            Service().SyncOffersCompleted().Subscribe([this](const SyncOffersResultPtr& r) {
                ++completedCount;
                lastResult = r;
            });
    }

    // The whole line must match, level prefix included, so rewording a log text in the service
    // breaks these tests.
    bool Logged(const std::string& line) const {
        return std::find(_logger->lines.begin(), _logger->lines.end(), line)
               != _logger->lines.end();
    }

    // The events handler under the host's object.
    Engine::Ref<OffersServiceEventsHandler> EventsHandler() {
        auto& hostObject = dynamic_cast<Engine::Component&>(_host->SceneObject());
        Engine::Transform* child = hostObject.Transform().Find(OffersService::kEventsHandlerName);
        // The empty reference for a missing child lets a test check that no handler was created.
        return child != nullptr ? child->SceneObject()->GetComponent<OffersServiceEventsHandler>()
                                : Engine::Ref<OffersServiceEventsHandler>();
    }

    int startedCount = 0;
    int completedCount = 0;
    SyncOffersResultPtr lastResult;
    // Declared after the counters and the last result, so the subscriptions are destroyed before
    // what their callbacks write to.
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _completed;
};

TEST_F(OffersServiceTest, DecisionsWaitForTheDataAndOffersForTheRun) {
    OffersService& service = Service();
    EXPECT_EQ(ErrorOf([&] { static_cast<void>(service.IsOfferConsumed("a")); }),
              "Service is not configured.");
    OffersServiceConfig config;
    config.Providers().push_back(std::make_shared<FakeOffersProvider>("p"));
    Runtime::Task<> configure = service.ConfigureAsync(config, {});
    // Drives the configure task to its end; `Result()` then rethrows a failure, if there was one.
    Runtime::MainThreadContext::RunPending();
    configure.Result();
    EXPECT_TRUE(service.IsConfigured());
    EXPECT_FALSE(service.IsOfferConsumed("a"));
    EXPECT_THROW(static_cast<void>(service.IsOfferDismissed("")), Runtime::ArgumentNullException);
    EXPECT_THROW(service.ConsumeOffer(OfferPtr()), Runtime::ArgumentNullException);
    EXPECT_EQ(ErrorOf([&] { static_cast<void>(service.Offers()); }), "Service is not ready.");
    EXPECT_EQ(ErrorOf([&] { service.ResetLocalState(); }), "Service is not ready.");
    // Unlike the offers and the reset above, which throw at the call, a sync that comes too early
    // fails through its task, so the error shows only at `Result()`.
    Runtime::Task<SyncOffersResultPtr> sync = service.SyncOffersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(ErrorOf([&] { static_cast<void>(sync.Result()); }), "Service is not ready.");
}

TEST_F(OffersServiceTest, WithoutProvidersTheServiceIsReadyDisabledEmptyAndHasNoData) {
    StartService({});
    OffersService& service = Service();
    EXPECT_EQ(_logger->lines.front(), "Warning: No offer providers. Disable service.");
    EXPECT_TRUE(Logged("Information: Service configured."));
    EXPECT_TRUE(Logged("Information: Service started."));
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(service.Offers(), OffersCollection::Empty());
    Runtime::Task<SyncOffersResultPtr> sync = service.SyncOffersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(sync.Result(), SyncOffersResult::Empty());
    const std::size_t timers = Runtime::MainThreadContext::PendingTimerCount();
    service.SyncOffers(3.0F);
    // A separate, never configured instance, not the process-wide one under test.
    OffersService().SyncOffers(3.0F);
    EXPECT_EQ(Runtime::MainThreadContext::PendingTimerCount(), timers)
        << "neither a disabled nor an unconfigured inbox leaves a wait behind";
    // A disabled service is ready yet holds no data, so a decision fails just as it does before
    // configuring.
    EXPECT_EQ(ErrorOf([&] { service.ConsumeOffer("a"); }), "Service is not configured.");
    EXPECT_FALSE(std::filesystem::exists(DataFile()));
    EXPECT_FALSE(EventsHandler());
}

TEST_F(OffersServiceTest, AJoiningRequestKeepsTheWaitAndTheLongestDelayStaysTheFloor) {
    auto provider = std::make_shared<FakeOffersProvider>("p");
    StartService({provider});
    Service().SyncOffers(3.0F);
    Advance(500);
    Service().SyncOffers(1.0F);  // joins: no earlier start
    // Now at 2980 ms, just short of the 3000 asked first. Had the joining request's one second
    // counted, the sync would have run at 1500 ms; the next 40 ms carry the clock past 3000.
    Advance(2480);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"configure", "run"}));
    Advance(40);
    EXPECT_EQ(provider->calls.back(), "sync");
    // Asks for no delay but still waits the 3 seconds, as the floor set by the first sync never
    // falls: nothing at 2980 ms, the sync by 3020 ms.
    Service().SyncOffers();
    Advance(2980);
    EXPECT_EQ(provider->calls.size(), 3U);
    Advance(40);
    EXPECT_EQ(provider->calls.size(), 4U);
}

TEST_F(OffersServiceTest, ConsumingTwiceRaisesTwiceStoresOnceAndIsWrittenAtOnce) {
    // Written before the start so that the service loads it; the consumed ids are left out on
    // purpose, as a file may lack them.
    std::ofstream(DataFile()) << R"({"ProvidersData": {}, "DismissedOfferIds": ["old"]})";
    auto provider = std::make_shared<FakeOffersProvider>("p", std::vector{MakeOffer("a", "1")});
    StartService({provider});
    std::vector<std::string> events;
    auto consumed = Service().OfferConsumed().Subscribe([&](const OfferPtr& offer) {
        events.push_back(offer->Id());
        // The failing subscriber must stop neither the consumption nor the later calls.
        throw Runtime::InvalidOperationException("a subscriber fails");
    });
    Service().ConsumeOffer("a");
    // No time passes and no pending work runs in between, so the text can only come from the write
    // made during the call.
    EXPECT_EQ(ReadDataFile(), R"({"ProvidersData":{},"ConsumedOfferIds":["a"],)"
                              R"("DismissedOfferIds":["old"]})");
    // Matched by id: another object with id "a" raises the event and reaches the provider again.
    // The unknown id after it only logs a warning.
    Service().ConsumeOffer(MakeOffer("a", "other"));
    Service().ConsumeOffer("missing");
    EXPECT_EQ(events, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(provider->calls,
              (std::vector<std::string>{"configure", "run", "consume a", "consume a"}));
    EXPECT_TRUE(Service().IsOfferConsumed("a"));
    EXPECT_TRUE(Service().IsOfferDismissed("old"));
    EXPECT_TRUE(Logged("Warning: Failed to consume offer missing. Offer not found."));
    Service().DismissOffer("a");
    EXPECT_TRUE(Service().IsOfferDismissed("a"));
}

TEST_F(OffersServiceTest, OneProvidersResultIsRaisedAndTwoGiveTheComparison) {
    auto single = std::make_shared<FakeOffersProvider>("p", std::vector{MakeOffer("x", "1")});
    single->nextOffers = {MakeOffer("y", "1")};
    StartService({single});
    Watch();
    Runtime::Task<SyncOffersResultPtr> sync = Service().SyncOffersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    // With one provider the event and the task carry the very same result object.
    EXPECT_EQ(sync.Result(), lastResult);
    EXPECT_EQ(Describe(*lastResult), (std::vector<std::string>{"y:Added", "x:Removed"}));
    EXPECT_TRUE(Service().ContainsOffer("y"));
    EXPECT_EQ(Service().FindOffer("x"), nullptr);
    EXPECT_THROW(static_cast<void>(Service().GetOffer("x")), Runtime::KeyNotFoundException);
    EXPECT_TRUE(Logged("Information: Offers synchronization started by OffersService."));
    EXPECT_TRUE(Logged("Information: p: Offers synchronization completed (has changes = True)."));

    Engine::Testing::SceneTest::Restart();
    Runtime::Clock::UseManualTime();
    // Drops the first half's lines, so the error looked for at the end belongs to the two-provider
    // run.
    _logger->lines.clear();
    auto first = std::make_shared<FakeOffersProvider>("a", std::vector{MakeOffer("x", "1")});
    auto second = std::make_shared<FakeOffersProvider>("b", std::vector{MakeOffer("y", "1")});
    first->nextOffers = {MakeOffer("x", "2")};
    // The second provider's failure must not fail the inbox-wide sync: its offer stays and is
    // reported as unchanged beside the first one's change.
    second->syncFailure = "offline";
    StartService({first, second});
    completedCount = 0;
    Watch();
    sync = Service().SyncOffersAsync({});
    Runtime::MainThreadContext::RunPending();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(Describe(*sync.Result()), (std::vector<std::string>{"x:Changed", "y:Unchanged"}));
    EXPECT_EQ(Describe(*lastResult), (std::vector<std::string>{"x:Changed", "y:Unchanged"}));
    // With two providers the event and the task hold separate objects with equal contents, so
    // callers must not compare them by pointer.
    EXPECT_NE(lastResult, sync.Result());
    EXPECT_EQ(completedCount, 1);
    EXPECT_FALSE(Service().IsSyncInProgerss());
    EXPECT_TRUE(std::any_of(_logger->lines.begin(), _logger->lines.end(), [](const auto& line) {
        return line.starts_with("Error: b: Failed to synchronize offers.\n");
    }));
}

TEST_F(OffersServiceTest, AProviderSyncBeforeTheServiceIsReadyIsNotCounted) {
    auto provider = std::make_shared<FakeOffersProvider>("p");
    provider->nextOffers = {MakeOffer("x", "1")};
    provider->syncOnRun = true;
    StartService({provider});
    EXPECT_FALSE(Service().IsSyncInProgerss());
    EXPECT_TRUE(Service().ContainsOffer("x"));  // what it published before is read afresh
    // Subscribed only after the start, so the counts below cover just the requested sync. The
    // provider's early sync must leave the progress state balanced, or the service would not be
    // idle again afterwards.
    Watch();
    Runtime::Task<SyncOffersResultPtr> sync = Service().SyncOffersAsync({});
    Runtime::MainThreadContext::RunPending();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    EXPECT_FALSE(Service().IsSyncInProgerss());
}

TEST_F(OffersServiceTest, AResumeReportsTheRealTimeSinceThePauseOrSinceStartUp) {
    auto provider = std::make_shared<FakeOffersProvider>("p");
    StartService({provider});
    Engine::Ref<OffersServiceEventsHandler> handler = EventsHandler();
    ASSERT_TRUE(handler);
    // A resume without a pause: the whole time since start-up.
    Runtime::Clock::Advance(5'000'000'000);
    // Adding a half before the cast rounds to the nearest second: 5.4 gives 5 and 5.5 gives 6.
    const int sinceStart = static_cast<int>(Engine::Time::RealtimeSinceStartup() + 0.5F);
    // Raised on the event directly, because the handler starts as not paused and would drop a
    // resume message as no change.
    handler->ApplicationPause().Raise(false);
    EXPECT_EQ(provider->calls.back(), "resume " + std::to_string(sinceStart));
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(true);  // no change: not raised
    Runtime::Clock::Advance(42'000'000'000);
    Engine::ApplicationMessages::SendPause(false);
    // The clock counts nanoseconds, so 42'000'000'000 is 42 seconds, measured from the pause and
    // no longer from start-up.
    EXPECT_EQ(provider->calls.back(), "resume 42");
    EXPECT_EQ(std::count_if(provider->calls.begin(), provider->calls.end(),
                            [](const auto& call) { return call.starts_with("resume"); }),
              2);

    std::vector<bool> pauses;
    auto heard =
        handler->ApplicationPause().Subscribe([&](bool paused) { pauses.push_back(paused); });
    // The last message was a resume, so the handler is not paused and its destruction raises a
    // single `true`.
    Engine::Object::Destroy(handler->SceneObject().Get());
    Engine::Testing::SceneTest::StepFrame();
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(OffersServiceTest, ResetsLogTheirTextsAndARemoteFailureFailsAfterEveryProvider) {
    auto first = std::make_shared<FakeOffersProvider>("a", std::vector{MakeOffer("x", "1")});
    auto second = std::make_shared<FakeOffersProvider>("b");
    StartService({first, second});
    // Gives the local reset a stored decision to clear.
    Service().ConsumeOffer("x");
    Service().ResetLocalState();
    EXPECT_FALSE(Service().IsOfferConsumed("x"));
    EXPECT_EQ(first->calls.back(), "reset local");
    EXPECT_EQ(second->calls.back(), "reset local");
    EXPECT_TRUE(Logged("Information: Offers service local state was resetted."));

    Runtime::Task<bool> reset = Service().TryResetRemoteStateAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(reset.Result());
    EXPECT_TRUE(Logged("Information: Offers service remote state resetting."));
    EXPECT_TRUE(Logged("Information: Offers service remote state was sucessfully resetted."));
    // The failure comes back as `false` with a logged error; the task itself still completes, so
    // `Result()` does not throw.
    first->remoteResetFailure = "server down";
    reset = Service().TryResetRemoteStateAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_FALSE(reset.Result());
    EXPECT_EQ(second->calls.back(), "reset remote");
    EXPECT_TRUE(
        _logger->lines.back().starts_with("Error: Failed to reset offers service remote state.\n"))
        << _logger->lines.back();
}

}  // namespace
}  // namespace Loomwork::Offers
