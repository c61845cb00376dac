/*
 * Runs whole services against a content system with test hooks and compares their answers, error
 * texts and log lines. A typical test arms a failure or a setting, starts a task, steps frames by
 * hand and then reads the task. The fixture's helpers start a service and turn errors, whether
 * thrown or kept in a task, into plain text. Checks that LiveOperationCount is 0 reveal operations
 * that were started and not released. The closing tests need no running service and cover the key
 * cache, the exception texts and the state with nothing registered.
 */
#include "content/service/common_addressable_service.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "content/service/addressable_service.h"
#include "content/service/asset_not_available_exception.h"
#include "content/service/common_addressable_service_dev.h"
#include "content/service/common_addressable_service_runtime.h"
#include "content/service/content_service_test_support.h"
#include "content/service/downloaded_assets_cache.h"
#include "content/service/repeat_policy.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/internet_reachability.h"

namespace Loomwork::Addressable {
namespace {

using Content::Addressables;
using Content::AddressablesTesting;
using Testing::Message;
using Testing::RecordingProgress;
using Strings = std::vector<std::string>;

class CommonAddressableServiceTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    // Configures the service, then runs it, and returns it once start-up has ended. EXPECT is used
    // because googletest's ASSERT macros cannot stand in a function that returns a value; a failed
    // start is recorded and the test goes on.
    template <class Service = CommonAddressableService_Runtime>
    std::shared_ptr<Service> Start(const AddressableServiceConfig& config = {}) {
        auto service = std::make_shared<Service>();
        service->Configure(config);
        Runtime::Task<> run = service->RunAsync(config, {});
        StepFrames(3);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return service;
    }

    // Has to be called before Start, as the group test does, so that the file is there when the
    // service starts.
    static void WriteRegistry(const std::string& json) {
        const auto folder =
            std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "Resources";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, destroyed at the end of this statement, which writes the text
        // out and closes the file.
        std::ofstream(folder / "_AddressableRegistry.json") << json;
    }

    // The error of a finished task, or "" when it succeeded.
    static std::string ErrorOf(const Runtime::Task<>& task) {
        // A task that has not ended gets a text of its own, so stepping too few frames cannot be
        // mistaken for success, which is "".
        if (!task.IsCompleted()) {
            return "(running)";
        }
        // Tested before the fault, so a cancelled task gives this fixed text whatever message the
        // cancellation carried.
        if (task.IsCanceled()) {
            return "(canceled)";
        }
        return task.IsFaulted() ? Message(task.Exception()) : "";
    }

    // For errors thrown at the call, before there is a task; ErrorOf handles those kept in one.
    // Only Runtime::Exception is caught, so another type leaves the helper and fails the test.
    template <class F>
    static std::string Thrown(F&& call) {
        try {
            call();
        } catch (const Runtime::Exception& error) {
            return error.Message();
        }
        return "";
    }
};

TEST_F(CommonAddressableServiceTest, StartUpMakesTheServiceReadyAndLogsItsSteps) {
    auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
    AddressableServiceConfig config;
    config.Loggers().push_back(logger);
    config.Loggers().push_back(logger);  // counted once
    config.PerformCatalogUpdates = true;
    AddressablesTesting::SetCatalogUpdates({"remote"});
    auto service = std::make_shared<CommonAddressableService_Runtime>();
    service->Configure(config);
    EXPECT_TRUE(service->IsConfigured());
    Runtime::Task<> run = service->RunAsync(config, {});
    // Start-up is not finished when RunAsync returns; readiness comes only with the frames stepped
    // below.
    EXPECT_FALSE(service->IsReady());
    StepFrames(4);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsReady());
    EXPECT_TRUE(service->IsEnabled());
    // Compares the complete list, so a missing, repeated or reordered line fails. The logger was
    // added twice, yet each line appears once.
    EXPECT_EQ(
        logger->lines,
        (Strings{"Information: Service configured.", "Information: Initializing addressables.",
                 "Information: Addressables successfully initialized.",
                 "Information: Checking for catalog updates.",
                 "Information: Checking for catalog updates successfully completed.",
                 "Information: Updaing catalogs.",
                 "Information: Updaing catalogs successfully completed.",
                 "Information: Service ready."}));
    EXPECT_EQ(AddressablesTesting::UpdatedCatalogs(), Strings{"remote"});
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

// Covers three states: configured but never run, started while disabled, and started with a failed
// initialization. The last two count as ready but not enabled, since readiness only means that
// start-up has ended.
TEST_F(CommonAddressableServiceTest, EachStateRefusesDownloadsWithItsOwnMessage) {
    auto notReady = std::make_shared<CommonAddressableService_Runtime>();
    notReady->Configure({});
    EXPECT_EQ(ErrorOf(notReady->DownloadAsync(std::string("Level2"))), "Service is not ready.");
    EXPECT_EQ(Thrown([&] { (void)notReady->IsDownloaded(std::string("Level2")); }),
              "Service is not ready.");
    // The size query throws at the call, so Thrown is used here; the reachable query below keeps
    // the same error in its task and needs ErrorOf.
    EXPECT_EQ(Thrown([&] { (void)notReady->GetDownloadSizeAsync(std::string("Level2")); }),
              "Service is not ready.");
    Runtime::Task<bool> reachable = notReady->IsReachableAsync(std::string("Level2"));
    StepFrame();
    EXPECT_EQ(ErrorOf(reachable), "Service is not ready.");  // in the task

    AddressableServiceConfig off;
    off.Enabled = false;
    auto disabled = Start(off);
    EXPECT_TRUE(disabled->IsReady());
    EXPECT_FALSE(disabled->IsEnabled());
    // Even the Try form fails its task here and does not answer false. No frame is stepped, so the
    // refusal is already in the task when the call returns.
    EXPECT_EQ(ErrorOf(disabled->TryDownloadAsync(std::string("Level2"))),
              "Service is not enabled.");
    EXPECT_FALSE(disabled->IsDownloaded(std::string("Level2")));
    EXPECT_FALSE(disabled->IsReachable(std::string("Level2")));
    EXPECT_FALSE(disabled->IsGroupReachable("Islands"));  // before the registry is looked for
    EXPECT_EQ(disabled->GetDownloadSize(std::string("Level2")), -1);
    Runtime::Task<std::int64_t> size = disabled->GetDownloadSizeAsync(std::string("Level2"));
    EXPECT_EQ(size.Result(), -1);

    // Process-wide state is cleared before the failure is armed, so that the next Start
    // initializes anew and meets it.
    Runtime::ResetProcessState();
    AddressablesTesting::FailInitialization(Testing::Error("no catalogue"));
    // Start also expects its run to succeed: a failed initialization does not fail RunAsync but is
    // kept, and shows up as the inner exception of a refused download.
    auto failed = Start();
    EXPECT_TRUE(failed->IsReady());
    EXPECT_FALSE(failed->IsEnabled());
    Runtime::Task<> refused = failed->DownloadAsync(std::string("Level2"));
    try {
        // Result() rethrows the task's error. If it returned normally, the next line would fail
        // the test.
        refused.Result();
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Addressable is not initialized.");
        EXPECT_EQ(Message(error.InnerException()), "no catalogue");
    }
}

TEST_F(CommonAddressableServiceTest, QueriesAskTheContentSystemAndRememberWhatIsDownloaded) {
    auto service = Start();
    EXPECT_TRUE(service->IsAssetExists(std::string("islands")));
    EXPECT_FALSE(service->IsAssetExists(std::string("Level9")));
    EXPECT_EQ(service->GetDownloadSize(std::string("Level2")), 3500);
    EXPECT_FALSE(service->IsDownloaded(std::string("Level2")));
    // An unknown key is an error for this query, while IsAssetExists above just answers false for
    // it.
    EXPECT_THROW((void)service->IsDownloaded(std::string("Level9")), Content::InvalidKeyException);

    // The key is still not downloaded in both checks, so only the network setting can change the
    // answer.
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(service->IsReachable(std::string("Level2")));
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(service->IsReachable(std::string("Level2")));

    Runtime::Task<bool> downloaded = service->TryDownloadAsync(std::string("Level2"));
    StepFrames(2);
    ASSERT_TRUE(downloaded.Result());
    // Known from now on without a query: even a copy removed from the device still counts.
    std::filesystem::remove_all(Addressables::CacheFolder());
    EXPECT_TRUE(service->IsDownloaded(std::string("Level2")));
    Runtime::Task<bool> label = service->IsLabelDownloadedAsync(std::string("Level2"));
    EXPECT_TRUE(label.Result());  // the same question as the string key
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);

    // Group forms need the registry.
    EXPECT_EQ(Thrown([&] { (void)service->IsGroupDownloadedAsync("Islands"); }),
              "AddressableRegistry not exists.");
}

TEST_F(CommonAddressableServiceTest, GroupFormsTurnTheRegistrysGroupsIntoKeys) {
    WriteRegistry(R"({"Groups": {"One": {"Keys": ["Level3"]},
                                 "Both": {"Keys": ["Level2", "Level3"]}}})");
    auto service = Start();
    // Both covers Level2 and Level3 in one request of 5500 bytes.
    EXPECT_EQ(service->GetGroupDownloadSize("Both"), 5500);
    EXPECT_EQ(service->GetGroupDownloadSize("Nowhere"), 0);
    EXPECT_FALSE(service->IsGroupDownloaded(Strings{"One"}, "any"));

    Runtime::Task<> one = service->DownloadGroupAsync("One");
    StepFrames(2);
    EXPECT_TRUE(one.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsDownloaded(std::string("Level3")));  // cached as that one key
    // Level2 alone was 3500 bytes in the test above. Downloading Level3 brought 500 of them along,
    // which leaves 3000.
    EXPECT_EQ(service->GetDownloadSize(std::string("Level2")), 3000);

    Runtime::Task<> both = service->DownloadGroupAsync(Strings{"Both"});
    StepFrames(2);
    EXPECT_TRUE(both.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsGroupReachable("Both"));
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(CommonAddressableServiceTest, FailedDownloadsFailTheTaskOrAnswerFalse) {
    AddressableServiceConfig config;
    config.DefaultPolicy = Policies::RepeatPolicy::CreateDefaultPolicy();
    auto service = Start(config);

    // Without a cause the failing form fails all the same.
    AddressablesTesting::FailDownloads(4, nullptr);  // three runs of one, one of the other
    Runtime::Task<> silent = service->DownloadAsync(std::string("Level2"));
    // The policy passed here replaces the default one for this call, so this download runs once.
    // With the three runs of the other, the four armed failures are used up and none is left for
    // the next part.
    Runtime::Task<bool> tried =
        service->TryDownloadAsync(std::string("Level3"), "", nullptr,
                                  std::make_shared<Policies::RepeatPolicy>(1, 0.0f, false));
    StepFrames(50, 0.25f);
    EXPECT_EQ(ErrorOf(silent), "Download failed.\nKey: Level2");
    EXPECT_FALSE(tried.Result());

    // With a cause: three runs under the default policy, then the last run's error.
    AddressablesTesting::FailDownloads(3, Testing::Error("server gone"));
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<> failing = service->DownloadAsync(std::string("Level2"), "tag", progress);
    StepFrames(50, 0.25f);
    // A known cause is reported as it is; the text naming the key, seen above, stands in when
    // there is none.
    EXPECT_EQ(ErrorOf(failing), "server gone");
    EXPECT_EQ(progress->Status(), OperationStatus::Failed);
    // The running status is written once at the start of each run, so three writes mean three
    // runs.
    EXPECT_EQ(std::count(progress->writes.begin(), progress->writes.end(), "Status=Running"), 3);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(CommonAddressableServiceTest, TheDevelopmentSwitchesRefuseFakeAndCancelDownloads) {
    auto service = Start<CommonAddressableService_Dev>();
    service->SetAllowInternetAccess(false);
    EXPECT_FALSE(service->IsInternetReachable());
    EXPECT_FALSE(service->IsReachable(std::string("Level2")));
    EXPECT_EQ(ErrorOf(service->DownloadAsync(std::string("Level2"))),
              "[DEV] No internet connection.");
    service->SetAllowInternetAccess(true);

    service->SetForceFailDownloading(true);
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<bool> tried = service->TryDownloadAsync(std::string("Level2"), "", progress);
    StepFrames(7, 0.25f);  // 1.75 s
    // The faked download grows with time at 500000 bytes a second: 1.75 s gives 875000, and 1.98 s
    // gives 990000 below.
    EXPECT_EQ(progress->DownloadedSize(), 875000);
    StepFrames(1, 0.23f);  // 1.98 s
    EXPECT_EQ(progress->DownloadedSize(), 990000);
    EXPECT_FALSE(tried.Result());
    EXPECT_EQ(Message(progress->Exception()), "[DEV] Downloading failed by service.");

    Runtime::Task<> cancelled = service->DownloadAsync(std::string("Level2"));
    StepFrame();
    service->CancelDownloading();
    StepFrame();
    EXPECT_EQ(ErrorOf(cancelled), "(canceled)");  // by "[DEV] Downloading cancelled."

    // A real download is cancelled by the switch.
    service->SetForceFailDownloading(false);
    // At 100 bytes a step the 3500 bytes of Level2 take 35 steps, so the download is still under
    // way when access is switched off after one frame.
    AddressablesTesting::SetDownloadBytesPerStep(100);
    Runtime::Task<> real = service->DownloadAsync(std::string("Level2"));
    StepFrame();
    service->SetAllowInternetAccess(false);
    StepFrames(40);
    // Either way of ending is accepted; what counts is that the download did not succeed although
    // 40 more frames were stepped.
    EXPECT_TRUE(real.IsFaulted() || real.IsCanceled());
    (void)real.Exception();
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST(DownloadedAssetsCacheTest, TheOldestKeyIsForgottenFirstAndRepeatsDoNotRefresh) {
    DownloadedAssetsCache cache(32);
    for (int key = 0; key < 32; ++key) {
        cache.Add(std::string("k") + std::to_string(key));
    }
    cache.Add(std::string("k0"));  // already there: still the oldest
    cache.Add(std::string("k32"));
    // The 32 places were filled by k0 to k31, so k32 pushes out one key. Had the second Add of k0
    // renewed its place, k1 would have gone instead, which is why both are checked.
    EXPECT_FALSE(cache.Contains(std::string("k0")));
    EXPECT_TRUE(cache.Contains(std::string("k1")));
    EXPECT_TRUE(cache.Contains(std::string("k32")));
    // Lists are compared by identity.
    auto list = Content::MakeKeySequence(Strings{"a"});
    cache.Add(list);
    EXPECT_TRUE(cache.Contains(list));
    EXPECT_FALSE(cache.Contains(Content::MakeKeySequence(Strings{"a"})));
}

TEST(AssetNotAvailableExceptionTest, MessagesNameTheKeys) {
    // The key line is present even when no key was given, and is then empty.
    EXPECT_EQ(AssetNotAvailableException("Scene not downloaded.").Message(),
              "Scene not downloaded.\nKey: ");
    // With only a key, the exception supplies its own first sentence; a list, as below, changes
    // Key to Keys and joins the names with commas.
    EXPECT_EQ(AssetNotAvailableException(Content::Key(std::string("Level2"))).Message(),
              "Asset not available.\nKey: Level2");
    EXPECT_EQ(AssetNotAvailableException("Asset not downloaded.",
                                         Content::MakeKeySequence(Strings{"a", "b", "c"}))
                  .Message(),
              "Asset not downloaded.\nKeys: a, b, c");
}

TEST(AddressableServiceTest, WithoutADevelopmentServiceTheSwitchesAreNone) {
    // This test does not use the fixture, so it resets the process state itself. The object has to
    // live through both checks, as services registered by earlier tests would otherwise be seen.
    Runtime::ScopedProcessReset reset;
    EXPECT_EQ(AddressableService::Debug(), nullptr);
    EXPECT_EQ(AddressableService::Registered(), nullptr);
}

}  // namespace
}  // namespace Loomwork::Addressable
