/*
 * Supplies the offers, the scripted provider and the host fixture that the offers tests run on.
 * The provider notes each request in `calls` and syncs by merging its current offers with
 * `nextOffers` through the production helper, so its results have real statuses. The fixture puts
 * the clock under manual control when constructed, and a test then calls StartService before it
 * uses the service.
 */
#include "liveops/offers/offers_test_support.h"

#include <utility>

#include "host/app_host/app_host.h"
#include "liveops/offers/offers_service_utils.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Offers::Testing {

// Without start or end dates, so the offer does not expire whatever the clock says.
OfferPtr MakeOffer(const std::string& id, const std::string& hash, bool valid) {
    return std::make_shared<TestOffer>(OfferContent{id, hash, OfferType::Simple}, valid);
}

std::vector<std::string> Describe(const SyncOffersResult& result) {
    std::vector<std::string> items;
    for (const OfferSyncItem& item : result.Items()) {
        items.push_back(item.Offer->Id() + ":" + Runtime::EnumName(item.Status));
    }
    return items;
}

// `offers` fills both the current and the next set, so a sync without further setup reports
// everything Unchanged.
FakeOffersProvider::FakeOffersProvider(std::string id, std::vector<OfferPtr> offers)
    : nextOffers(offers)
    , _id(std::move(id))
    , _offers(std::make_shared<OffersCollection>(offers)) {}

Runtime::Task<> FakeOffersProvider::ConfigureAsync(OffersServiceData&, Runtime::CancellationToken) {
    calls.push_back("configure");
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> FakeOffersProvider::RunAsync(Runtime::CancellationToken token) {
    calls.push_back("run");
    if (syncOnRun) {
        // The task is not awaited; the run reports completion whatever the sync gives.
        static_cast<void>(SyncOffersAsync(token));
    }
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<SyncOffersResultPtr> FakeOffersProvider::SyncOffersAsync(Runtime::CancellationToken) {
    calls.push_back("sync");
    _started.Raise(*this);
    if (syncFailure) {
        // Taking the message also clears it, so just one sync fails and the next works again.
        const std::string message = *std::exchange(syncFailure, std::nullopt);
        // A failing sync still raises its completed event, with the current offers as Unchanged,
        // so each started event has its partner before the exception.
        auto unchanged = std::make_shared<SyncOffersResult>();
        unchanged->AddOffers(*_offers, OfferSyncStatus::Unchanged);
        _completed.Raise(*this, unchanged);
        throw Runtime::InvalidOperationException(message);
    }
    // Compared before `_offers` is replaced; afterwards both sides would be the same.
    SyncOffersResultPtr result = OffersServiceUtils::MergeOffers(_offers->ToVector(), nextOffers);
    // A fresh collection goes in before the event is raised, so handlers that read Offers() see
    // the new state while earlier holders keep the old one.
    _offers = std::make_shared<OffersCollection>(nextOffers);
    _completed.Raise(*this, result);
    co_return result;
}

void FakeOffersProvider::ResetLocalState(OffersServiceData&) {
    calls.push_back("reset local");
}

Runtime::Task<> FakeOffersProvider::ResetRemoteStateAsync(Runtime::CancellationToken) {
    calls.push_back("reset remote");
    if (remoteResetFailure) {
        // The failure travels in the task rather than being thrown from the call. Unlike
        // `syncFailure` it stays set, so later resets fail too.
        return Runtime::Task<>::FromException(
            std::make_exception_ptr(Runtime::InvalidOperationException(*remoteResetFailure)));
    }
    return Runtime::Task<>::CompletedTask();
}

void FakeOffersProvider::OnApplicationResume(float inactiveTime) {
    // Adding a half before truncating rounds to whole seconds: 2.6 becomes 3.1 and is recorded as
    // "resume 3".
    calls.push_back(Runtime::Format("resume {0}", static_cast<int>(inactiveTime + 0.5F)));
}

OffersTest::OffersTest() : _logger(std::make_shared<Loggers::Testing::RecordingLogger>()) {
    Runtime::Clock::UseManualTime();
}

OffersTest::~OffersTest() = default;

void OffersTest::StartService(std::vector<std::shared_ptr<IOffersProvider>> providers) {
    auto builder = Halden::AppHost::CreateDefault();
    OffersServiceModuleExtensions::AddOffersService(
        *builder, [this, providers = std::move(providers)](OffersServiceConfig& config) {
            config.Providers() = providers;
            config.Loggers().push_back(_logger);
        });
    _host = builder->Build();
    Runtime::Task<> run = _host->RunAsync({});
    // Work queued for the main thread runs on this same thread, so it is drained before the result
    // is read.
    Runtime::MainThreadContext::RunPending();
    run.Result();
}

void OffersTest::Advance(int milliseconds) {
    // A partial step counts as a whole one: 25 moves the clock by 30 ms, at 0, 10 and 20.
    for (int waited = 0; waited < milliseconds; waited += 10) {
        Runtime::Clock::Advance(10'000'000);
        Runtime::MainThreadContext::RunPending();
    }
}

}  // namespace Loomwork::Offers::Testing
