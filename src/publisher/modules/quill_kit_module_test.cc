#include "publisher/modules/quill_kit_module.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/i_service_provider.h"
#include "liveops/app_review/app_review_service.h"
#include "platform/engine/end_user_consent.h"
#include "platform/engine/scene_test_support.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/modules/quill_kit_ads_service_module.h"
#include "publisher/modules/quill_kit_app_review_module.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace Loomwork::QuillKit {
namespace {

class QuillKitModuleTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    std::vector<std::string> AdMethods() const {
        std::vector<std::string> methods;
        for (const std::string& method : QuillKitInternal::Testing::NativeMethods()) {
            // Matches on part of the name, so availability queries and show calls both count as ad
            // methods.
            if (method.find("Interstitial") != std::string::npos
                || method.find("Rewarded") != std::string::npos) {
                methods.push_back(method);
            }
        }
        return methods;
    }

    static std::string Text(const AdsImpressionResult& result) { return result.ToString(); }
};

TEST_F(QuillKitModuleTest, TheHostWaitsForTheSdkAndThenGrantsConsent) {
    Sdk::QuillKitNative::Install();
    auto builder = Halden::AppHost::CreateDefault();
    QuillKitModuleExtensions::AddQuillKit(*builder);
    bool commonServicesRan = false;
    // Stands for the services that come after the module; the flag stays false as long as the
    // module's run step holds the host.
    Halden::AppHostActionExtensions::AddRunAction(
        *builder, Halden::AppHostAction::Callback("Tests.CommonServices", [&](Halden::IAppHost&) {
            commonServicesRan = true;
        }));
    const auto host = builder->Build();
    const Runtime::Task<> run = host->RunAsync({});
    // Without init, no number of frames may let the host through; five are enough to show that it
    // is waiting.
    for (int frame = 0; frame < 5; ++frame) {
        StepFrame();
    }
    EXPECT_FALSE(commonServicesRan);
    EXPECT_EQ(Engine::EndUserConsent::GetConsentRecord(), Engine::ConsentRecord{});

    QuillKitInternal::QuillKit::init({});
    // The frame limit turns a host that never finishes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 12 && !run.IsCompleted(); ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(commonServicesRan);
    EXPECT_EQ(
        Engine::EndUserConsent::GetConsentRecord(),
        (Engine::ConsentRecord{Engine::ConsentStatus::Granted, Engine::ConsentStatus::Granted}));
    const auto interstitials =
        Halden::Ioc::GetService<IInterstitialAdsServiceModule>(host->ServiceContainer());
    const auto rewarded =
        Halden::Ioc::GetService<IRewardedVideoAdsServiceModule>(host->ServiceContainer());
    const auto banner = Halden::Ioc::GetService<IBannerAdsServiceModule>(host->ServiceContainer());
    ASSERT_NE(interstitials, nullptr);
    // The interfaces are separate bases of one class, so their pointers can differ even for the
    // same object. A dynamic_cast to void* gives the address of the whole object, which can be
    // compared.
    EXPECT_EQ(dynamic_cast<void*>(interstitials.get()), dynamic_cast<void*>(rewarded.get()));
    EXPECT_EQ(dynamic_cast<void*>(interstitials.get()), dynamic_cast<void*>(banner.get()));
}

TEST_F(QuillKitModuleTest, AWithheldPrivacyStatusLeavesTheConsentRecordAlone) {
    Sdk::QuillKitNative::Install();
    // Set before init, so the SDK never reports a given status in this test.
    Sdk::QuillKitNative::Scripted().gdprStatus = false;
    QuillKitInternal::QuillKit::init({});
    auto builder = Halden::AppHost::CreateDefault();
    QuillKitModuleExtensions::AddQuillKit(*builder);
    const auto host = builder->Build();
    const Runtime::Task<> run = host->RunAsync({});
    for (int frame = 0; frame < 12 && !run.IsCompleted(); ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // A default record shows that nothing was written, neither a grant nor a denial.
    EXPECT_EQ(Engine::EndUserConsent::GetConsentRecord(), Engine::ConsentRecord{});
}

TEST_F(QuillKitModuleTest, TheAdModulesAnswerFromTheSdk) {
    QuillKitInternal::Testing::StartQuillKit();
    QuillKitAdsServiceModule ads;
    EXPECT_FALSE(ads.IsInterstitialAvailable(""));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable(""));
    // Both queries returned false without a native ad call, so the empty placement was rejected
    // before the SDK was reached.
    EXPECT_TRUE(AdMethods().empty());

    std::vector<std::string> results;
    const auto record = [&results](const AdsImpressionResult& result) {
        results.push_back(result.ToString());
    };
    // A refused interstitial reports Failed inside the call, which puts it first in the results.
    Sdk::QuillKitNative::Scripted().showAccepted = false;
    ads.ShowInterstitial("ad_interstitial_a", record);
    Sdk::QuillKitNative::Scripted().showAccepted = true;
    // Accepted ads now close one frame after they are shown, so their results arrive while frames
    // are stepped below.
    Sdk::QuillKitNative::Scripted().closeAfterFrames = 1;
    ads.ShowInterstitial("ad_interstitial_a", record);
    // Affects only the rewarded video. The close callback of an interstitial carries no watched
    // flag, and the module always reports it as watched.
    Sdk::QuillKitNative::Scripted().rewardedWatched = false;
    ads.ShowRewardedVideo("ad_rewarded_b", record);
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame();
    }
    EXPECT_EQ(results, (std::vector<std::string>{
                           "AdsImpressionResult: ResultCode = Failed, IsWatched = False",
                           "AdsImpressionResult: ResultCode = Ok, IsWatched = True",
                           "AdsImpressionResult: ResultCode = Ok, IsWatched = False"}));
}

TEST_F(QuillKitModuleTest, TheReviewModuleRemembersTheSdksRecordUntilARequest) {
    QuillKitInternal::Testing::StartQuillKit();
    // Counts how often the native side was asked for the rate status, which tells a remembered
    // answer from a fresh one.
    const auto asks = [] {
        int count = 0;
        for (const std::string& method : QuillKitInternal::Testing::NativeMethods()) {
            count += method == "getRateAppStatus" ? 1 : 0;
        }
        return count;
    };
    AppReviewServiceModule review;
    EXPECT_FALSE(review.HasReviewRequests());
    EXPECT_FALSE(review.HasReviewRequests());
    // Two queries, one native ask: the second answer came from the remembered flag, even though
    // that flag is false.
    EXPECT_EQ(asks(), 1);
    EXPECT_TRUE(review.TryRequestReview());
    EXPECT_TRUE(review.HasReviewRequests());  // the SDK showed its popup
    // The request cleared the flag, so the query after it had to ask a second time.
    EXPECT_EQ(asks(), 2);

    // A new module has nothing remembered, so its true can only come from SetReviewed; the ask
    // count staying at 2 confirms it.
    AppReviewServiceModule fresh;
    fresh.SetReviewed();
    EXPECT_TRUE(fresh.HasReviewRequests());
    EXPECT_EQ(asks(), 2);
}

TEST_F(QuillKitModuleTest, TheReviewServiceRunsWithTheSdksModule) {
    QuillKitInternal::Testing::StartQuillKit();
    auto builder = Halden::AppHost::CreateDefault();
    QuillKitModuleExtensions::AddQuillKit(*builder);
    AppReviewServiceModuleExtensions::AddAppReviewService(*builder, nullptr);
    const auto host = builder->Build();
    const Runtime::Task<> run = host->RunAsync({});
    // The SDK was started before the host was built, so three frames suffice where the first test
    // allows twelve.
    for (int frame = 0; frame < 3 && !run.IsCompleted(); ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Goes through the service's instance instead of the module, which shows that the service
    // picked up the module bound by the host.
    EXPECT_TRUE(AppReviewService::Instance()->TryRequestReview());
    EXPECT_TRUE(AppReviewService::Instance()->HasReviewRequests());
}

}  // namespace
}  // namespace Loomwork::QuillKit
