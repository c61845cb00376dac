/*
 * Tests the storage service through its singleton: the registration of providers, saving, the
 * autosave on a pause, and failures in providers and listeners. Recording providers, listeners and
 * callbacks write into the fixture's one log, so a check of the log covers the order as well as
 * the content. Tests that expect a save start a host with RunHost first; the others use the
 * service without one.
 */
#include "host/storage/storage_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_lifecycle_handler.h"
#include "host/storage/storage_service_extensions.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"

namespace Halden::Storage {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

class RecordingProvider : public IDataProvider<> {
public:
    RecordingProvider(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

    bool HasData() const override { return hasData; }

    void Save() override {
        // Thrown before the log line, so a failed save leaves nothing in the log.
        if (failSave) {
            throw Runtime::IOException("Disk full.");
        }
        _log.push_back("save " + _name);
    }

    void Delete() override {}

    void LoadOrCreate() override { hasData = true; }

    void Clear() override { hasData = false; }

    bool hasData = true;
    bool failSave = false;

private:
    // A reference, not a copy: the fixture's log must outlive each use of the provider.
    Log& _log;
    std::string _name;
};

class StorageServiceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    std::shared_ptr<RecordingProvider> Provider(const std::string& name) {
        return std::make_shared<RecordingProvider>(_log, name);
    }

    // Runs a host whose only module is the storage service.
    void RunHost(StorageServiceModule::ConfigAction configure = {}) {
        auto builder = AppHost::CreateDefault();
        StorageServiceExtensions::AddStorageService(*builder, std::move(configure));
        // Kept in a member so that the host outlives this call, since the tests go on to send
        // messages and save.
        _host = builder->Build();
        // The run must be complete on return, because the tests use the service right afterwards
        // without waiting.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    StorageService& Service() { return StorageService::Instance(); }

    Log _log;
    std::shared_ptr<IAppHost> _host;
};

TEST_F(StorageServiceTest, TheAutosaveComesAfterEveryOtherHandlerHeardTheBackground) {
    RunHost([this](StorageServiceConfig&) {
        _log.push_back("configure");
        Service().AddDataProvider("lw-gamesave", Provider("gamesave"),
                                  DataProviderOptions::Autosave);
    });
    // The handlers are heard by descending order, 500, 0, -9999, and not as registered, 0, -9999,
    // 500. The autosave must come after even the one at -9999.
    for (int order : {0, -9999, 500}) {
        _host->AppLifecycleDispatcher().AddHandler(
            std::make_shared<ApplicationHost::AppLifecycleHandler>(
                nullptr, nullptr, nullptr, nullptr,
                [this, order] { _log.push_back("background " + std::to_string(order)); }),
            order);
    }
    Service().AddAutoSaveStartedListener([this] { _log.push_back("autosave started"); });
    Service().SetAutoSaveCompleted([this] { _log.push_back("autosave completed"); });

    Engine::ApplicationMessages::SendPause(true);
    EXPECT_THAT(_log, ElementsAre("configure", "background 500", "background 0", "background -9999",
                                  "autosave started", "save gamesave", "autosave completed"));
}

TEST_F(StorageServiceTest, NothingIsSavedBeforeTheServiceRuns) {
    // The provider has data and is marked for autosave, so the log stays empty only because no
    // host has run the service.
    Service().AddDataProvider("a", Provider("a"), DataProviderOptions::Autosave);
    Service().AddAutoSaveStartedListener([this] { _log.push_back("autosave started"); });
    Service().SaveAll();
    EXPECT_THAT(_log, IsEmpty());
    EXPECT_FALSE(Service().IsReady());
}

TEST_F(StorageServiceTest, EachAutosaveProviderWithDataIsSavedOnceInRegistrationOrder) {
    RunHost();
    // One provider under two ids, "first" and "second", gives a single "save shared", at the place
    // of the first id.
    auto shared = Provider("shared");
    auto empty = Provider("empty");
    empty->hasData = false;
    auto failing = Provider("failing");
    failing->failSave = true;
    Service().AddDataProvider("first", shared, DataProviderOptions::Autosave);
    // Registered without the Autosave option, so no "save manual" may appear in the log.
    Service().AddDataProvider("manual", Provider("manual"));
    Service().AddDataProvider("empty", empty, DataProviderOptions::Autosave);
    Service().AddDataProvider("failing", failing, DataProviderOptions::Autosave);
    Service().AddDataProvider("last", Provider("last"), DataProviderOptions::Autosave);
    Service().AddDataProvider("second", shared, DataProviderOptions::Autosave);
    Service().SetAutoSaveCompleted([this] { _log.push_back("autosave completed"); });

    // Capturing starts after the setup, so the entry counted below comes from SaveAll.
    Runtime::ConsoleCapture console;
    Service().SaveAll();
    // Six registrations leave two saves: "manual" is not autosaved, "empty" has no data, "failing"
    // throws and "second" repeats a provider already saved. The completed callback still runs
    // after the failure.
    EXPECT_THAT(_log, ElementsAre("save shared", "save last", "autosave completed"));
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("Disk full."));
}

TEST_F(StorageServiceTest, AFailingAutosaveListenerDoesNotSilenceTheOthers) {
    RunHost();
    Service().AddDataProvider("a", Provider("a"), DataProviderOptions::Autosave);
    Service().AddAutoSaveStartedListener([this] { _log.push_back("first listener"); });
    Service().AddAutoSaveStartedListener(
        [] { throw Runtime::InvalidOperationException("Listener failed."); });
    // The returned value identifies the listener for its removal; removing it a second time finds
    // nothing and gives false.
    auto removed =
        Service().AddAutoSaveStartedListener([this] { _log.push_back("removed listener"); });
    Service().AddAutoSaveStartedListener([this] { _log.push_back("last listener"); });
    EXPECT_TRUE(Service().RemoveAutoSaveStartedListener(removed));
    EXPECT_FALSE(Service().RemoveAutoSaveStartedListener(removed));

    Runtime::ConsoleCapture console;
    Service().SaveAll();
    // The throwing listener was added between these two, so "last listener" shows that the others
    // are still called, and "save a" that the save still follows.
    EXPECT_THAT(_log, ElementsAre("first listener", "last listener", "save a"));
    ASSERT_EQ(console.Entries().size(), 1u);
    // A listener's failure is logged as an Error that names the event, while a provider's failure
    // in the test above is logged as an Exception.
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_THAT(console.Entries()[0].message,
                HasSubstr("An error occurred while processing event AutoSaveStarted\n"
                          "System.InvalidOperationException: Listener failed."));
}

TEST_F(StorageServiceTest, RegistrationsAreByIdAndRemovalsByIdOrProvider) {
    auto shared = Provider("shared");
    Service().AddDataProvider("one", shared);
    Service().AddDataProvider("two", shared);
    // An id can be taken once, even for a different provider, while one provider may stand under
    // several ids.
    EXPECT_THROW(Service().AddDataProvider("one", Provider("other")), Runtime::ArgumentException);

    // Removing by provider drops both of its ids at once, so the next two removals find nothing.
    EXPECT_TRUE(Service().RemoveDataProvider(*shared));
    EXPECT_FALSE(Service().RemoveDataProvider("one"));
    EXPECT_FALSE(Service().RemoveDataProvider(*shared));
    // A freed id can be registered again without throwing.
    Service().AddDataProvider("one", Provider("again"));
    EXPECT_TRUE(Service().RemoveDataProvider("one"));
}

}  // namespace
}  // namespace Halden::Storage
