/*
 * Drives text and image timer views from a tween controller with frames stepped by hand, and
 * checks text, fill, period and visibility. The fixture installs the tweens and starts a host with
 * the localization service before a test body runs; a test then starts a countdown and attaches
 * its views.
 */
#include "ui/widgets/text_timer_view.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "ui/widgets/image_timer_view.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"
#include "ui/widgets/timer_formatter.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Loomwork::Timer {
namespace {

using Runtime::TimeSpan;

// Views over the shipped English texts, countdowns on unscaled time with the time scale at 0.
class TextTimerViewTest : public Localization::Testing::LocalizationTest {
protected:
    TextTimerViewTest() {
        Engine::Tweens::Install();
        Engine::Time::SetTimeScale(0);
        // The service has to be registered before a text view wakes, because Awake fetches the
        // shared instance and calls into it at once.
        RunHost([](Halden::IAppHostBuilder& builder) {
            Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
                builder, [](Localization::ILocalizationServiceConfig& config) {
                    config.SetLocalizationProvider(
                        Localization::QuillKitCsvLocalizationProvider::LoadBuiltIn());
                });
        });
    }

    // TText has to be the text type that TView writes to. The format is set before the caller
    // attaches the view, so the first text already uses it.
    template <class TView, class TText>
    Engine::Ref<TView> AddView(TimerFormat format) {
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Timer");
        Engine::Ref<TText> text = object->AddComponent<TText>();
        Engine::Ref<TView> view = object->AddComponent<TView>();
        view->SetTimerText(text);
        view->SetFormat(format);
        return view;
    }

    std::shared_ptr<TweenTimerController> _controller = std::make_shared<TweenTimerController>();
};

TEST_F(TextTimerViewTest, AViewWritesItsFormatAndSetsThePeriodUnlessToldNotTo) {
    // The arguments are days, hours, minutes and seconds, so this is 5 * 3600 + 30 * 60 = 19800
    // seconds.
    _controller->Start(TimeSpan(0, 5, 30, 0).TotalSeconds());
    auto view = AddView<TextTimerView, Engine::UI::RichTextLabel>(TimerFormat::Standard);
    view->Attach(_controller);
    EXPECT_EQ(view->TimerText()->Text(), "5h 30m");
    EXPECT_EQ(_controller->UpdatePeriod(), TimerFormatter::EverySecond);

    auto other = std::make_shared<TweenTimerController>();
    other->Start(TimeSpan(2, 0, 0, 0).TotalSeconds());
    auto legacy = AddView<LegacyTextTimerView, Engine::UI::UIText>(TimerFormat::Short);
    // Has to come before Attach, which already updates the view and would change the period.
    legacy->SetDoNotControlUpdatePeriod(true);
    legacy->Attach(other);
    EXPECT_EQ(legacy->TimerText()->Text(), "2 days");
    EXPECT_EQ(other->UpdatePeriod(), TimerFormatter::EveryFrame);
}

TEST_F(TextTimerViewTest, ACultureChangeRewritesTheTextAtOnce) {
    _controller->Start(90.0);
    auto view = AddView<TextTimerView, Engine::UI::RichTextLabel>(TimerFormat::Full);
    view->Attach(_controller);
    EXPECT_EQ(view->TimerText()->Text(), "1 minute 30 seconds");
    ASSERT_TRUE(Service().SetCurrentCulture("ar"));
    // No frame is stepped after the culture change, so the new text has to be written during
    // SetCurrentCulture.
    EXPECT_EQ(view->TimerText()->Text(), "1 دقيقة 30 ثانية");
}

TEST_F(TextTimerViewTest, TwoViewsAskingDifferentPeriodsTickTheirControllerEveryFrame) {
    _controller->Start(TimeSpan(2, 0, 0, 0).TotalSeconds());
    auto days = AddView<TextTimerView, Engine::UI::RichTextLabel>(TimerFormat::Standard);
    auto seconds = AddView<TextTimerView, Engine::UI::RichTextLabel>(TimerFormat::Seconds);
    days->Attach(_controller);
    seconds->Attach(_controller);
    int ticks = 0;
    _controller->Updated().Add([&](TimeSpan, float) { ++ticks; });
    StepFrames(10, 1.0f);
    EXPECT_GE(ticks, 10) << "each tick restarts the ticking, so the hour-long period never holds";
    // Two days are 172800 seconds, and ten frames of one second leave 172790.
    EXPECT_EQ(seconds->TimerText()->Text(), "172790");
}

TEST_F(TextTimerViewTest, AnImageViewFillsByTheProgressPlainOrInverted) {
    // Starts with 30 of 120 seconds left, so the plain bar fills 30 / 120 = 0.25 and the inverted
    // one 1 - 0.25 = 0.75.
    _controller->Start(30.0, TimeSpan::FromSeconds(120));
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Bar");
    auto plain = object->AddComponent<ImageTimerView>();
    auto inverted = object->AddComponent<ImageTimerView>();
    plain->SetImage(object->AddComponent<Engine::UI::Image>());
    // A second image, since both views would otherwise write their fill into the same one.
    inverted->SetImage(Engine::SceneObject::Create("Other")->AddComponent<Engine::UI::Image>());
    inverted->SetIsInverted(true);
    plain->Attach(_controller);
    inverted->Attach(_controller);
    EXPECT_FLOAT_EQ(plain->Image()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(inverted->Image()->FillAmount(), 0.75f);
}

TEST_F(TextTimerViewTest, SyncedViewsShowAndHideWithTheirCountdownAndOutliveIt) {
    auto view = AddView<TextTimerView, Engine::UI::RichTextLabel>(TimerFormat::Seconds);
    view->SetSyncVisibility(true);
    // Hidden by hand first, so that being visible after Start has to come from the sync.
    view->SetIsVisible(false);
    view->Attach(_controller);
    _controller->Start(1.0);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(view->IsRunning());
    // Three frames of 0.5 make 1.5 seconds, which is past the end of the 1 second countdown.
    StepFrames(3, 0.5f);
    EXPECT_FALSE(view->IsVisible());

    // Drops the fixture's reference while the view is still attached. The view must then report
    // that nothing runs, and a forced update, a detach and a null attach must all pass without a
    // controller.
    _controller.reset();
    EXPECT_FALSE(view->IsRunning());
    view->UpdateTimerForce();
    view->Detach(nullptr);
    view->Attach(nullptr);
}

}  // namespace
}  // namespace Loomwork::Timer
