/*
 * Tests the haptic service through a real host: RunHost builds and runs one, feedbacks are
 * requested through the registered service, and the tests compare what reached a recording
 * platform module. Time moves only when a test steps frames, so locks and repeats can be checked
 * at exact moments. A host must have run before Service() is used, and the service must be enabled
 * before a feedback can play.
 */
#include "extensions/sound/haptic_service.h"

#include <gtest/gtest.h>

#include "extensions/sound/haptic_service_extensions.h"
#include "extensions/sound/haptic_service_module.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {
namespace {

using Kind = HapticFeedbackType;

// A platform module that records what reaches it.
class RecordingModule final : public IHapticServiceModule {
public:
    bool IsEnabled() const override { return enabled; }

    void SetIsEnabled(bool value) override { enabled = value; }

    void DoFeedback(HapticFeedbackType feedbackType) override { played.push_back(feedbackType); }

    // Mirrors the flag the service passes on, so a test can see that enabling reaches the platform
    // module.
    bool enabled = false;
    std::vector<Kind> played;
};
RUNTIME_TYPE_NAME(RecordingModule, "Loomwork.Tests.RecordingModule")

class HapticServiceTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    // Runs a host with the haptic service and, unless `withModule` is off, the recording module.
    void RunHost(float lockDuration = 0, bool withModule = true) {
        auto builder = Halden::AppHost::CreateDefault();
        if (withModule) {
            // Binds the fixture's own module object, so that the service's run step finds it in
            // the container and `_module` shows what was played.
            Halden::AppHostActionExtensions::AddConfigureAction(
                *builder, Halden::AppHostLayer::CommonServiceModules,
                Halden::AppHostAction::Callback(
                    "Tests.Platform.Configure", [this](Halden::IAppHost& host) {
                        Halden::Ioc::CreateService(host.ServiceContainer(), _module)
                            .ExclusivelyBindTo<IHapticServiceModule>()
                            .AsSingleton();
                    }));
        }
        HapticServiceModuleExtensions::AddHapticService(
            *builder, [lockDuration](HapticServiceConfig& config) {
                config.PlayingLockDuration = lockDuration;
            });
        _host = builder->Build();
        // The run has to finish at once, as no frame is stepped here. A failed ASSERT returns from
        // this helper only, not from the calling test.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    // Call it only after a host has run, since it dereferences the instance directly.
    static IHapticService& Service() { return *HapticService::Instance(); }

    std::shared_ptr<RecordingModule> _module = std::make_shared<RecordingModule>();
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(HapticServiceTest, FeedbackPlaysOnlyWhileEnabledAndMapsKindsWithoutEmphasis) {
    RunHost();
    EXPECT_TRUE(Service().IsSupported());
    EXPECT_FALSE(Service().IsEmphasisSupported());
    // The service starts disabled, so this feedback must not reach the module.
    Service().DoFeedback(Kind::HeavyImpact);
    EXPECT_TRUE(_module->played.empty());

    Service().SetIsEnabled(true);
    EXPECT_TRUE(_module->enabled);
    // RigidImpact arrives as MediumImpact, SoftLightImpact as LightImpact, SoftNoneImpact and None
    // not at all, and the last two unchanged: four entries from six calls.
    for (Kind kind : {Kind::RigidImpact, Kind::SoftLightImpact, Kind::SoftNoneImpact, Kind::None,
                      Kind::Warning, Kind::HeavyImpact}) {
        Service().DoFeedback(kind);
    }
    // With no emphasis module the custom feedback plays its fallback, Success; the skipping soft
    // impact adds nothing and the plain call adds LightImpact, which brings the list to six.
    HapticServiceExtensions::DoCustomFeedback(Service(), 0.5f, 0.5f, Kind::Success);
    HapticServiceExtensions::DoSoftImpact(Service(), true);
    HapticServiceExtensions::DoFeedback(Service());
    EXPECT_EQ(_module->played, (std::vector{Kind::MediumImpact, Kind::LightImpact, Kind::Warning,
                                            Kind::HeavyImpact, Kind::Success, Kind::LightImpact}));

    Service().SetIsEnabled(false);
    EXPECT_FALSE(_module->enabled);
}

TEST_F(HapticServiceTest, TheLockDropsFeedbackUntilItsRealTimeIsOver) {
    RunHost(0.2f);
    Service().SetIsEnabled(true);
    Service().DoFeedback(Kind::SoftNoneImpact);  // plays nothing, so it locks nothing
    // The 0.2 s lock starts here. At 0.1 s it still holds, so Success is dropped; at 0.1 + 0.15 =
    // 0.25 s it is over and Failure plays.
    Service().DoFeedback(Kind::LightImpact);
    StepFrame(0.1f);
    Service().DoFeedback(Kind::Success);
    StepFrame(0.15f);
    Service().DoFeedback(Kind::Failure);
    EXPECT_EQ(_module->played, (std::vector{Kind::LightImpact, Kind::Failure}));
}

TEST_F(HapticServiceTest, ARepeatedFeedbackPlaysItsCountAndAStopByTagEndsIt) {
    RunHost();
    Service().SetIsEnabled(true);
    HapticServiceExtensions::DoMultipleFeedback(Service(), Kind::LightImpact, 3, 0.5f, "taps");
    HapticServiceExtensions::DoMultipleFeedback(Service(), Kind::Selection, 3, 0);  // no interval
    // A frame is 0.25 s, so two frames reach 0.5 s: taps at 0 and 0.5 s have played, and the
    // Selection without an interval has added none.
    StepFrames(2);
    EXPECT_EQ(_module->played.size(), 2u);
    // Eight frames make 2 s, past the third tap at 1 s and the closing pause that ends at 1.5 s.
    StepFrames(6);
    EXPECT_EQ(_module->played, (std::vector(3, Kind::LightImpact)));
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);  // completed, and its record gone

    _module->played.clear();
    HapticServiceExtensions::DoMultipleFeedback(Service(), Kind::LightImpact, 3, 0.5f, "taps");
    StepFrames(2);
    Service().StopMultipleFeedback("other");
    Service().StopMultipleFeedback("taps");
    // Without the stop, a third tap would fall in these six frames; the count staying at 2 shows
    // that the repeat was ended.
    StepFrames(6);
    EXPECT_EQ(_module->played.size(), 2u);
}

TEST_F(HapticServiceTest, AnEndlessFeedbackRunsUntilStoppedOrDisabled) {
    RunHost();
    Service().SetIsEnabled(true);

    struct Case {
        const char* name;
        std::function<void()> stop;
    };

    // Each entry ends the same endless feedback in a different way. The cases share one host, so
    // each must leave no tween behind for the next.
    const Case cases[] = {
        {"by its tag",
         [] {
             HapticServiceExtensions::StopInfiniteFeedback(Service(), "idle");
         }},
        {"by the empty tag",
         [] {
             HapticServiceExtensions::StopInfiniteFeedback(Service());
         }},
        {"by disabling",
         [] {
             Service().SetIsEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _module->played.clear();
        // Enabled anew in each pass, so that no case depends on whether an earlier one disabled
        // the service.
        Service().SetIsEnabled(true);
        HapticServiceExtensions::DoInfiniteFeedback(Service(), Kind::Selection, 1, "idle");
        StepFrames(39);  // 9.75 s: feedbacks at 0, 1, ..., 9 s
        EXPECT_EQ(_module->played.size(), 10u);
        c.stop();
        // Eight more frames run to 11.75 s, where a repeat still alive would have added feedbacks
        // at 10 and 11 s.
        StepFrames(8);
        EXPECT_EQ(_module->played.size(), 10u);
        EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    }
}

TEST_F(HapticServiceTest, WithoutAPlatformModuleTheServiceIsUnsupportedAndSilent) {
    RunHost(0, false);
    Service().SetIsEnabled(true);
    EXPECT_FALSE(Service().IsSupported());
    Service().DoFeedback(Kind::HeavyImpact);
    // Even an enabled service must not start a repeat it cannot play: the tween count stays at 0.
    HapticServiceExtensions::DoInfiniteFeedback(Service(), Kind::Selection, 1);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(HapticServiceTest, TheFallbackStepsAsideForAServiceAlreadyRegistered) {
    auto builder = Halden::AppHost::CreateDefault();
    // The fallback is added before the regular module, so it is the queue, not the order of
    // adding, that lets the regular binding come first.
    HapticServiceModuleExtensions::AddHapticServiceFallback(*builder);
    HapticServiceModuleExtensions::AddHapticService(*builder);
    _host = builder->Build();
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    EXPECT_NE(dynamic_cast<CommonHapticService*>(HapticService::Instance().get()), nullptr);
}

}  // namespace
}  // namespace Loomwork
