/*
 * Checks the path from a feedback kind through the haptic service and the vibrations service to
 * the device. The fixture runs a host with the Android module and reads back the recorded Java
 * calls, while the off-Android test listens to the engine's haptic device. Expected values are the
 * presets' literal numbers, so a changed preset or mapping fails here.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/haptic_service.h"
#include "extensions/sound/haptic_service_module.h"
#include "extensions/sound/loom_vibrations_module.h"
#include "extensions/sound/loom_vibrations_service.h"
#include "extensions/sound/loom_vibrations_service_android.h"
#include "extensions/sound/vibration_preset.h"
#include "host/app_host/app_host.h"
#include "platform/engine/android_java.h"
#include "platform/engine/haptic_device.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::LoomVibrations {
namespace {

using Kind = HapticFeedbackType;
using Call = std::vector<Engine::JavaValue>;

class LoomVibrationsTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    // The Java class is defined before the host is built, since the Android service's constructor
    // asks for it by name.
    LoomVibrationsTest() {
        Engine::AndroidJavaBridge::DefineClass(LoomVibrationsService_Android::JavaClassName,
                                               {"playVibration"});
        // The module itself: AddLoomVibrations adds it for the platform the tests run on.
        auto builder = Halden::AppHost::CreateDefault();
        builder->AddModule(
            std::make_shared<LoomVibrationsModule>(LoomVibrationsModule::Platform::Android));
        HapticServiceModuleExtensions::AddHapticService(*builder);
        _host = builder->Build();
        EXPECT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    // The arguments of every "playVibration" call so far.
    static std::vector<Call> Vibrations() {
        std::vector<Call> calls;
        for (const auto& call : Engine::AndroidJavaBridge::StaticCalls()) {
            // The name is spelled out instead of using JavaClassName, so that a change to that
            // constant is noticed.
            EXPECT_EQ(call.className, "com.custom.tools.VibrationManager");
            EXPECT_EQ(call.methodName, "playVibration");
            calls.push_back(call.args);
        }
        return calls;
    }

    // The parameter types matter as well as the values: they give the JavaValues the 64-bit
    // integer, 32-bit integer and boolean that the service passes.
    static Call Preset(long long duration, int amplitude, bool low) {
        return {duration, amplitude, low};
    }

    Runtime::ConsoleCapture _console;
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(LoomVibrationsTest, HapticFeedbackVibratesWithThePresetOfItsMappedKind) {
    IHapticService& haptics = *HapticService::Instance();
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_FALSE(LoomVibrationsService::Instance()->IsEnabled());  // follows the haptic service
    haptics.DoFeedback(Kind::HeavyImpact);
    EXPECT_TRUE(Vibrations().empty());

    haptics.SetIsEnabled(true);
    for (Kind kind : {Kind::Warning, Kind::RigidImpact, Kind::HeavyImpact, Kind::Success,
                      Kind::Selection, Kind::MediumImpact}) {
        haptics.DoFeedback(kind);
    }
    // Without emphasis support the haptic service plays RigidImpact as MediumImpact.
    EXPECT_EQ(Vibrations(),
              (std::vector{Preset(10, 40, true), Preset(15, 100, false), Preset(35, 200, false),
                           Preset(15, 20, true), Preset(10, 20, true), Preset(15, 100, false)}));
}

// Calls the service directly, so the haptic service's own substitutions do not apply: RigidImpact
// gives the heavy preset 35, 200 here, not the medium one.
TEST_F(LoomVibrationsTest, TheServiceMapsEveryFeedbackKindAndPlaysOnlyWhileEnabled) {
    auto vibrations = LoomVibrationsService::Instance();
    vibrations->SetIsEnabled(true);
    vibrations->DoFeedback(Kind::RigidImpact);
    vibrations->DoFeedback(Kind::SoftLightImpact);
    vibrations->DoFeedback(Kind::Failure);
    vibrations->DoFeedback(Kind::SoftNoneImpact);
    vibrations->PlayVibration(VibrationType::None);
    vibrations->PlayVibration(VibrationType::Failed);
    // Six calls give five vibrations, because None plays nothing. SoftNoneImpact takes the default
    // case and plays ImpactLight.
    EXPECT_EQ(Vibrations(),
              (std::vector{Preset(35, 200, false), Preset(15, 40, true), Preset(15, 20, true),
                           Preset(10, 40, true), Preset(150, 70, false)}));

    vibrations->SetIsEnabled(false);
    vibrations->PlayVibration(VibrationType::Alert);
    vibrations->DoFeedback(Kind::Success);
    EXPECT_EQ(Vibrations().size(), 5u);
    // The console stays empty because PlayVibration drops None before the preset lookup, which
    // would have logged it.
    EXPECT_TRUE(_console.Entries().empty());
}

#if !defined(__ANDROID__)
// Off Android the haptic service vibrates the engine's haptic device: one pulse a feedback, named
// after the vibration kind it maps to, with that kind's preset, and none while disabled.
TEST(LoomVibrationsModuleExtensionsTest, OffAndroidTheFeedbackPulsesTheEnginesHapticDevice) {
    Runtime::ScopedProcessReset reset;
    using Pulse = std::tuple<std::string, long long, int, bool>;
    // Declared before the subscription, whose handler refers to it, so that it is destroyed after
    // the handler is gone.
    std::vector<Pulse> pulses;
    Runtime::ScopedSubscription played =
        Engine::HapticDevice::Played().Subscribe([&pulses](const Engine::HapticPulse& pulse) {
            pulses.emplace_back(pulse.Pattern, pulse.DurationMilliseconds, pulse.Amplitude,
                                pulse.IsLowAmplitude);
        });
    auto builder = Halden::AppHost::CreateDefault();
    LoomVibrationsModuleExtensions::AddLoomVibrations(*builder);
    HapticServiceModuleExtensions::AddHapticService(*builder);
    auto host = builder->Build();
    ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());
    IHapticService& haptics = *HapticService::Instance();
    ASSERT_TRUE(haptics.IsSupported());
    // Sent before the service is enabled, so it must leave no pulse.
    haptics.DoFeedback(Kind::Success);
    haptics.SetIsEnabled(true);
    for (Kind kind : {Kind::RigidImpact, Kind::SoftLightImpact, Kind::Success, Kind::HeavyImpact,
                      Kind::SoftNoneImpact, Kind::None}) {
        haptics.DoFeedback(kind);
    }
    // Six feedbacks give four pulses. Through the haptic service RigidImpact arrives as
    // ImpactMedium and SoftLightImpact as ImpactLight, while SoftNoneImpact and None give no
    // pulse.
    EXPECT_EQ(pulses, (std::vector<Pulse>{{"ImpactMedium", 15, 100, false},
                                          {"ImpactLight", 10, 40, true},
                                          {"NotificationSuccess", 15, 20, true},
                                          {"ImpactHeavy", 35, 200, false}}));
}
#endif

// The value 3 belongs to no implemented kind. Each failed lookup logs one entry, the one for None
// included, which makes two.
TEST(VibrationPresetTest, AKindWithoutAPresetIsReportedAndPlaysNothing) {
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(FindVibrationPreset(static_cast<VibrationType>(3)).has_value());
    EXPECT_FALSE(FindVibrationPreset(VibrationType::None).has_value());
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].message,
              "Internal error. Vibration type '3' is not implemented.");
}

}  // namespace
}  // namespace Loomwork::LoomVibrations
