/*
 * Checks the review service through its process-wide instance, with a real container and a module
 * that counts requests. The helper fills the container and runs the service directly, without the
 * host's configure and run actions. The tests cover the filter, a run without a module, and the
 * order in which store addresses are tried.
 */
#include "liveops/app_review/app_review_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

class RecordingModule final : public IAppReviewServiceModule {
public:
    bool HasReviewRequests() const override { return reviewed; }

    // Does not set `reviewed`: a request and the record of it stay separate, so a test can check
    // each alone.
    bool TryRequestReview() override {
        ++requests;
        return true;
    }

    void SetReviewed() override { reviewed = true; }

    bool reviewed = false;
    int requests = 0;
};

RUNTIME_TYPE_NAME(RecordingModule, "Tests.RecordingModule")

class AppReviewServiceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The service outlives a single test, so state from an earlier one has to be dropped; the
    // first test expects a service that has not run.
    AppReviewServiceTest() { Restart(); }

    // Runs the service with the module in the container (none: without).
    static void Run(const std::shared_ptr<RecordingModule>& module,
                    std::function<bool()> filter = nullptr) {
        // Lives only during this call. The service keeps its own shared pointer to the module, so
        // the tests can go on using it afterwards.
        Halden::Ioc::ServiceContainer container;
        if (module) {
            Halden::Ioc::CreateService(container, module)
                .BindTo<IAppReviewServiceModule>()
                .AsSingleton();
        }
        AppReviewServiceConfig config;
        config.AppleAppId = "123";
        config.ReviewRequestsFilter = std::move(filter);
        AppReviewService::Instance()->Run(config, container);
    }

    std::shared_ptr<RecordingModule> _module = std::make_shared<RecordingModule>();
};

TEST_F(AppReviewServiceTest, BeforeItsRunNothingIsAskedAndWithAModuleItFollowsTheFilter) {
    AppReviewService& service = *AppReviewService::Instance();
    EXPECT_FALSE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_FALSE(service.TryRequestReview());
    // Without a module there is nothing to record, and the call must simply do nothing.
    service.SetReviewed();
    EXPECT_EQ(_module->requests, 0);

    bool allow = false;
    // The filter captures `allow` by reference, so changing it below changes the answer without
    // another run.
    Run(_module, [&allow] { return allow; });
    EXPECT_TRUE(service.IsReady());
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_EQ(service.AppleAppId(), "123");
    EXPECT_FALSE(service.IsReviewRequestAllowed());
    EXPECT_FALSE(service.TryRequestReview());
    // The refusal came from the filter, before the module was reached.
    EXPECT_EQ(_module->requests, 0);
    allow = true;
    EXPECT_TRUE(service.TryRequestReview());
    EXPECT_EQ(_module->requests, 1);
    EXPECT_TRUE(service.IsReviewRequestAllowed());  // asking once is the caller's rule
    service.SetReviewed();
    EXPECT_TRUE(service.HasReviewRequests());
}

TEST_F(AppReviewServiceTest, WithoutAModuleTheServiceRunsDisabled) {
    Run(nullptr);
    AppReviewService& service = *AppReviewService::Instance();
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    // With no filter set, the missing module alone decides the refusal.
    EXPECT_FALSE(service.IsReviewRequestAllowed());
    EXPECT_FALSE(service.TryRequestReview());
    service.SetReviewed();
    EXPECT_FALSE(service.HasReviewRequests());
}

TEST_F(AppReviewServiceTest, TheStorePageOpensInTheStoreElseOnTheWebElseTheFailureIsLogged) {
    Engine::ApplicationInfo::SetIdentifier("com.example.island");
    Runtime::ConsoleCapture console;
    AppReviewService& service = *AppReviewService::Instance();
    service.OpenApplicationPage();
    // From here the market address fails and the second call falls back to the web page. The list
    // below therefore holds one address per call, and the refused attempt is not in it.
    Engine::Application::RefuseScheme("market");
    service.OpenApplicationPage();
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{
                  "market://details?id=com.example.island",
                  "https://play.google.com/store/apps/details?id=com.example.island"}));
    // Falling back is not an error, so nothing is logged while one of the addresses still opens.
    EXPECT_TRUE(console.Entries().empty());
    // Adds to the earlier refusal, so now both addresses fail: the list stays at two and a single
    // error appears.
    Engine::Application::RefuseScheme("https");
    service.OpenApplicationPage();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 2U);
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].message, "Failed to open app store page.");
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
}

}  // namespace
}  // namespace Loomwork
