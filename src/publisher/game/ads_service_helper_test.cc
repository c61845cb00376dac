/*
 * Checks the interstitial and banner rules and the impression counters against real settings,
 * saves and a scripted ads service. NextCase builds a fresh environment: the constructor runs it
 * for each test, and the table test runs it again for each row. The tests then set thresholds,
 * missions and review state directly and ask the helper, either through the filter that Configure
 * installs or through its static methods.
 */
#include "publisher/game/ads_service_helper.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "game/play/service_configuration_helpers.h"
#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/remote_config/platforms.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "publisher/ads_service.h"
#include "publisher/ads_service_test_support.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {
namespace {

class ReviewModule final : public Loomwork::IAppReviewServiceModule {
public:
    bool HasReviewRequests() const override { return reviewed; }

    bool TryRequestReview() override { return true; }

    void SetReviewed() override { reviewed = true; }

    bool reviewed = false;
};

RUNTIME_TYPE_NAME(ReviewModule, "Tests.ReviewModule")

class AdsServiceHelperTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    AdsServiceHelperTest() { NextCase(); }

    // Restart comes first, because everything after it installs into the fresh state. It also
    // replaces _review, so a pointer to the earlier module no longer affects the rules.
    void NextCase() {
        Restart();
        _settings = Testing::TestGameSettings();
        _settings.Install();
        Testing::InstallFileSaveProvider();
        _review = std::make_shared<ReviewModule>();
        Halden::Ioc::ServiceContainer container;
        Halden::Ioc::CreateService(container, _review)
            .BindTo<Loomwork::IAppReviewServiceModule>()
            .AsSingleton();
        // The banner rule asks for the review state through the app review service, so the module
        // has to be bound and the service run before a test can steer it.
        Loomwork::AppReviewService::Instance()->Run({}, container);
        QuillKitInternal::Testing::StartQuillKit();
    }

    // Each mission gets its own id, "m0", "m1" and so on, so that each adds one to the completed
    // count. Calling it again in the same case repeats the same ids.
    static void CompleteMissions(int count) {
        for (int i = 0; i < count; ++i) {
            CurrentSaveArea<MissionsArea>()->SetMissionCompleted("m" + std::to_string(i));
        }
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<ReviewModule> _review;
};

TEST_F(AdsServiceHelperTest, InterstitialsWaitForTheirThreshold) {
    // The rows sit on both sides of the limits: 3 missions do not exceed 3, but 4 do; with
    // deferral 4 do not exceed 5, but 6 do. One watched video brings the limit back to 3, so 4
    // pass again. The intro scene refuses even 50 missions.
    struct Case {
        int completed;
        int watchedVideos;
        bool deferred;
        bool intro;
        bool allowed;
    };

    // Threshold 3; the deferred one 5.
    for (const Case c : {Case{3, 0, false, false, false}, Case{4, 0, false, false, true},
                         Case{4, 0, true, false, false}, Case{6, 0, true, false, true},
                         Case{4, 1, true, false, true}, Case{50, 1, false, true, false}}) {
        // Names the failing row by its inputs, as all rows share the same assertions.
        SCOPED_TRACE(std::to_string(c.completed) + " " + std::to_string(c.watchedVideos) + " "
                     + std::to_string(c.deferred) + " " + std::to_string(c.intro));
        // Without a fresh start, missions, watched videos and an intro location from one row would
        // carry over into the next.
        NextCase();
        GameSettings::Get().SetShowInterstitialsAfterLevel(3);
        // The first argument switches deferral on or off; the second is the threshold that
        // deferral uses.
        GameSettings::Get().SetShowInterstitialsAfterLevel2(c.deferred ? 1 : 0, 5);
        CompleteMissions(c.completed);
        CurrentSaveArea<CoreSaveArea>()->SetWatchedRewardedVideoCount(c.watchedVideos);
        // Declared outside the branch so the reference lives until the filter is asked. Rows
        // without an intro create no location, which covers the null case of the rule.
        Engine::Ref<Location> location;
        if (c.intro) {
            location = Engine::SceneObject::Create("Level")->AddComponent<Location>();
            location->SetIntroScene(true);
        }
        Loomwork::AdsServiceConfig config;
        AdsServiceHelper::Configure(config);
        ASSERT_NE(config.InterstitialFilter, nullptr);
        // Goes through the installed filter rather than the static method, so the wiring done by
        // Configure is tested too.
        EXPECT_EQ(config.InterstitialFilter->IsInterstitialAllowed("ad_interstitial_x"), c.allowed);
        EXPECT_EQ(config.RewardedVideoFilter, nullptr);
    }
}

TEST_F(AdsServiceHelperTest, PremiumRefusesInterstitialsAndTheBanner) {
    // Two missions exceed a threshold of 0, and the banner is enabled and reviewed. Both are
    // allowed first, so the refusals further down can only come from premium.
    GameSettings::Get().SetShowInterstitialsAfterLevel(0);
    GameSettings::Get().SetBannerEnabledPlatforms(Loomwork::Platforms::Player);
    CompleteMissions(2);
    _review->reviewed = true;
    EXPECT_TRUE(AdsServiceHelper::IsInterstitialAllowed());
    EXPECT_TRUE(AdsServiceHelper::IsBannerAllowed());
    QuillKitInternal::QuillKit::enablePremium();
    EXPECT_FALSE(AdsServiceHelper::IsInterstitialAllowed());
    EXPECT_FALSE(AdsServiceHelper::IsBannerAllowed());
}

TEST_F(AdsServiceHelperTest, TheBannerComesOnlyAfterAReviewPromptAndWhenEnabled) {
    // Takes away one condition at a time, first the platform and then the review, before both hold
    // and the banner is allowed.
    GameSettings::Get().SetBannerEnabledPlatforms(Loomwork::Platforms::None);
    _review->reviewed = true;
    EXPECT_FALSE(AdsServiceHelper::IsBannerAllowed());
    GameSettings::Get().SetBannerEnabledPlatforms(Loomwork::Platforms::Player);
    _review->reviewed = false;
    EXPECT_FALSE(AdsServiceHelper::IsBannerAllowed());
    _review->reviewed = true;
    EXPECT_TRUE(AdsServiceHelper::IsBannerAllowed());
}

TEST_F(AdsServiceHelperTest, WatchedImpressionsAreCountedOnceEach) {
    auto ads = std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    AdsServiceHelper::Initialize(ads);
    AdsServiceHelper::Initialize(ads);  // a second launch subscribes nothing more

    // An aborted impression is not watched. The check is for the key itself, so even writing a
    // zero would fail.
    ads->InterstitialImpressionCompleted().Raise(
        Loomwork::AdsImpressionResult(Loomwork::AdsImpressionResultCode::Aborted));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdsServiceHelper::kInterstitialImpressionsCountKey));
    ads->InterstitialImpressionCompleted().Raise(Loomwork::AdsImpressionResult(true));
    // A service subscribed twice would give 2 here.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AdsServiceHelper::kInterstitialImpressionsCountKey), 1);
    // Saved with the write.
    std::ifstream file(Engine::PlayerPrefs::FilePath());
    // Reads the prefs file itself, because GetInt would also return a value that was only in
    // memory.
    const std::string written((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("InterstitialImpressionsCount"), std::string::npos);

    // One unwatched and one watched video: only the second may count.
    ads->RewardedVideoImpressionCompleted().Raise(Loomwork::AdsImpressionResult(false));
    ads->RewardedVideoImpressionCompleted().Raise(Loomwork::AdsImpressionResult(true));
    EXPECT_EQ(CurrentSaveArea<CoreSaveArea>()->WatchedRewardedVideoCount(), 1);
}

}  // namespace
}  // namespace Game
