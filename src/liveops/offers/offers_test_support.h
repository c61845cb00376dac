#pragma once

// For the offers tests: a plain offer whose validity the test sets, a provider whose offers and
// failures the test sets and which records what it was asked, and a fixture that runs a host
// with the offers service in its own folders, on a manual clock, with a recording logger.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/i_app_host.h"
#include "host/framework/logger_test_support.h"
#include "liveops/offers/offer.h"
#include "liveops/offers/offers_provider.h"
#include "liveops/offers/offers_service_module.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"

namespace Loomwork::Offers::Testing {

class TestOffer final : public Offer {
public:
    TestOffer(OfferContent content, bool valid) : Offer(std::move(content)), _valid(valid) {}

    bool IsValid() const override { return _valid; }

private:
    bool _valid;
};

OfferPtr MakeOffer(const std::string& id, const std::string& hash, bool valid = true);

// Ids and statuses of a result, "a:Added".
std::vector<std::string> Describe(const SyncOffersResult& result);

class FakeOffersProvider final : public IOffersProvider, public IOffersServiceEventsHandler {
public:
    explicit FakeOffersProvider(std::string id, std::vector<OfferPtr> offers = {});

    const std::string& Id() const override { return _id; }

    OffersPtr Offers() const override { return _offers; }

    Runtime::Event<IOffersProvider&>& SyncOffersStarted() override { return _started; }

    Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&>& SyncOffersCompleted() override {
        return _completed;
    }

    Runtime::Task<> ConfigureAsync(OffersServiceData& serviceData,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> RunAsync(Runtime::CancellationToken token) override;
    // Publishes nextOffers (compared with the current ones) between its own pair of events.
    Runtime::Task<SyncOffersResultPtr> SyncOffersAsync(Runtime::CancellationToken token) override;
    void ResetLocalState(OffersServiceData& serviceData) override;
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) override;

    void OnConsumeOffer(const std::string& id) override { calls.push_back("consume " + id); }

    void OnDismissOffer(const std::string& id) override { calls.push_back("dismiss " + id); }

    void OnApplicationResume(float inactiveTime) override;

    std::vector<OfferPtr> nextOffers;
    // The next sync fails with this message.
    std::optional<std::string> syncFailure;
    std::optional<std::string> remoteResetFailure;
    // Its run syncs, before the service is ready.
    bool syncOnRun = false;
    std::vector<std::string> calls;

private:
    std::string _id;
    OffersPtr _offers;
    Runtime::Event<IOffersProvider&> _started;
    Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&> _completed;
};

class OffersTest : public ::testing::Test {
protected:
    OffersTest();
    ~OffersTest() override;

    // Runs a host with the offers service configured with the providers and the logger.
    void StartService(std::vector<std::shared_ptr<IOffersProvider>> providers);

    // Moves the manual clock on in 10 ms steps, running the main thread's work after each.
    static void Advance(int milliseconds);

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger;
    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Loomwork::Offers::Testing
