/*
 * Runs a RewardedVideoButtonModule against a scripted ads service and checks the button's look,
 * the service's recorded queries and shows, and the order of the module's events. A test scripts
 * availability, calls Start to run the host and activate the button, then steps frames, clicks or
 * finishes the video and compares the results. The first poll happens inside Start, so
 * availability set before it is seen at once, while a later change needs another poll. The event
 * log belongs to the fixture, so it can still be read after the module is destroyed.
 */
#include "ui/widgets/rewarded_video_button_module.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/time.h"
#include "publisher/ads_service_test_support.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

// The scripted service exists from construction, before any host runs, so a test can set its
// availability ahead of Start. The button, module and view references are filled by Start alone.
class RewardedVideoTest : public Testing::WidgetTest {
protected:
    // A host with the scripted ads service (or none), and a rewarded button for "ad_rewarded_x"
    // with both views; the log records the module's events.
    void Start(bool withAds = true) {
        RunHost([this, withAds](Halden::IAppHostBuilder& builder) {
            if (!withAds) {
                return;
            }
            Halden::AppHostActionExtensions::AddConfigureAction(
                builder, Halden::AppHostLayer::CommonServiceModules,
                Halden::AppHostAction::Callback("Tests.Ads", [this](Halden::IAppHost& host) {
                    Halden::Ioc::CreateService(host.ServiceContainer(), _ads)
                        .ExclusivelyBindTo<IAdsService>()
                        .AsSingleton();
                }));
        });
        auto object = Element("Rewarded");
        // The object stays inactive while it is assembled, so the module is first enabled by the
        // SetActive(true) below, with its placement, views and listeners in place. Otherwise it
        // could poll before Configure has named the placement.
        object->SetActive(false);
        _button = object->AddComponent<LoomButton>();
        _module = object->AddComponent<RewardedVideoButtonModule>();
        _loading = Element("Loading", object.Get());
        _ready = Element("Ready", object.Get());
        _module->Configure({_loading, _ready, "ad_rewarded_x"});
        _module->AdsImpressionStarting.Add(
            [this](RewardedVideoButtonModule&) { _log.push_back("starting"); });
        _module->AdImpressionCompleted.Add([this](RewardedVideoButtonModule&,
                                                  const AdsImpressionResult& result) {
            // The code is logged as its number: Aborted reads "completed 3", a result built from
            // true "completed 1".
            _log.push_back("completed " + std::to_string(static_cast<int>(result.ResultCode())));
        });
        _module->AdImpressionComplete.Add([this](RewardedVideoButtonModule&, bool watched) {
            _log.push_back(std::string("complete ") + (watched ? "watched" : "unwatched"));
        });
        object->SetActive(true);
    }

    // ShowsReady and ShowsLoading each check the button and both views, so a half-switched state
    // satisfies neither.
    bool ShowsReady() const {
        return _button->Interactable() && _ready->ActiveSelf() && !_loading->ActiveSelf();
    }

    bool ShowsLoading() const {
        return !_button->Interactable() && !_ready->ActiveSelf() && _loading->ActiveSelf();
    }

    void Click() { _button->OnPointerClick(Pointer()); }

    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> _ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Engine::Ref<LoomButton> _button;
    Engine::Ref<RewardedVideoButtonModule> _module;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::SceneObject> _ready;
    std::vector<std::string> _log;
};

TEST_F(RewardedVideoTest, AnAdBecomingAvailableShowsWithinHalfASecondOfRealTime) {
    Start();
    EXPECT_TRUE(ShowsLoading());
    EXPECT_EQ(_ads->availabilityQueries, (std::vector<std::string>{"ad_rewarded_x"}));
    // With game time stopped, only a wait on real time can bring the next poll.
    Engine::Time::SetTimeScale(0);
    _ads->available["ad_rewarded_x"] = true;
    // 0.25 s is short of the 0.5 s interval; the next step brings the total to 0.55 s, past it.
    StepFrame(0.25f);
    EXPECT_TRUE(ShowsLoading());
    StepFrame(0.3f);
    EXPECT_TRUE(ShowsReady());
    EXPECT_TRUE(_module->IsAdsAvailable());
}

TEST_F(RewardedVideoTest, AClickShowsTheVideoAndReportsItsEnd) {
    _ads->available["ad_rewarded_x"] = true;
    Start();
    ASSERT_TRUE(ShowsReady());
    Click();
    EXPECT_EQ(_ads->shown, (std::vector<std::string>{"ad_rewarded_x"}));
    EXPECT_EQ(_log, (std::vector<std::string>{"starting"}));
    // No poll while the video shows: the button keeps its look.
    const std::size_t queries = _ads->availabilityQueries.size();
    // Availability is withdrawn so that a poll would show up twice, as an extra query and as a
    // switch to the loading view. Three steps of 0.5 s leave room for several polls.
    _ads->available["ad_rewarded_x"] = false;
    StepFrames(3, 0.5f);
    EXPECT_EQ(_ads->availabilityQueries.size(), queries);
    EXPECT_TRUE(ShowsReady());

    _ads->Finish(AdsImpressionResult(AdsImpressionResultCode::Aborted));
    // The poll restarts at once, then the two events.
    EXPECT_EQ(_ads->availabilityQueries.size(), queries + 1);
    // The restarted poll finds the availability withdrawn above, hence the loading view.
    EXPECT_TRUE(ShowsLoading());
    EXPECT_EQ(_log, (std::vector<std::string>{"starting", "completed 3", "complete unwatched"}));
}

TEST_F(RewardedVideoTest, APredicateVetoRequestsNothing) {
    _ads->available["ad_rewarded_x"] = true;
    Start();
    _module->AdsImpressionPredicate.Add(
        [](RewardedVideoButtonModule&, bool& pass) { pass = false; });
    Click();
    EXPECT_TRUE(_ads->shown.empty());
    // The empty log shows that the predicate is asked before AdsImpressionStarting is raised.
    EXPECT_TRUE(_log.empty());
}

TEST_F(RewardedVideoTest, APlacementChangePollsAtOnceWhileEnabledAndOnlyStoresWhileDisabled) {
    Start();
    _module->SetAdsPlacement("ad_rewarded_y");
    EXPECT_EQ(_ads->availabilityQueries.back(), "ad_rewarded_y");
    // Counted after the change to "ad_rewarded_y", so any poll made while disabled would raise the
    // number.
    const std::size_t queries = _ads->availabilityQueries.size();
    _module->SetEnabled(false);
    _module->SetAdsPlacement("ad_rewarded_z");
    StepFrames(2, 0.5f);
    EXPECT_EQ(_ads->availabilityQueries.size(), queries);
    EXPECT_EQ(_module->AdsPlacement(), "ad_rewarded_z");
    _module->SetEnabled(true);
    EXPECT_EQ(_ads->availabilityQueries.back(), "ad_rewarded_z");
}

TEST_F(RewardedVideoTest, WithoutAnAdsServiceTheButtonStaysLoading) {
    Start(false);
    StepFrames(3, 0.5f);
    EXPECT_TRUE(ShowsLoading());
    Click();
    EXPECT_TRUE(_log.empty());
}

// A screen built before the host runs (or in a test of a screen alone) asks for no service.
TEST_F(RewardedVideoTest, WithoutAHostTheButtonStaysLoading) {
    // Start is not called, so no host runs and the fixture's button and views stay unset; the
    // checks below therefore use the local module. Its views are left empty too.
    auto object = Element("Rewarded");
    object->AddComponent<LoomButton>();
    auto module = object->AddComponent<RewardedVideoButtonModule>();
    module->Configure({{}, {}, "ad_rewarded_x"});
    StepFrames(3, 0.5f);
    EXPECT_FALSE(module->IsAdsAvailable());
    EXPECT_FALSE(module->Button()->Interactable());
}

TEST_F(RewardedVideoTest, AModuleDestroyedDuringTheVideoStillReportsItsEnd) {
    _ads->available["ad_rewarded_x"] = true;
    Start();
    Click();
    Engine::Object::Destroy(_module->SceneObject().Get());
    // The frame lets the destruction take effect before the video finishes.
    StepFrame();
    const std::size_t queries = _ads->availabilityQueries.size();
    _ads->Finish(AdsImpressionResult(true));
    EXPECT_EQ(_ads->availabilityQueries.size(), queries);  // no poll on a destroyed module
    EXPECT_EQ(_log, (std::vector<std::string>{"starting", "completed 1", "complete watched"}));
}

}  // namespace
}  // namespace Loomwork::UI
