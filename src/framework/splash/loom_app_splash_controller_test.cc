/*
 * Drives the splash code in frames of a chosen length, from the controller's timing and its choice
 * of splash to the fades and the glow's sweep. SplashTest supplies the frame loop and a ready
 * controller; the fixtures derived from it build a wired DefaultAppSplash and a progress bar of
 * known sizes. Both create their object inactive and activate it last, so that Awake finds the
 * parts in place. Expected values follow from the durations, widths and pivots used here and in
 * the splash code, so a change to one of those means working the numbers out again.
 */
#include "framework/splash/loom_app_splash_controller.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/splash/app_splash_progress_bar.h"
#include "framework/splash/default_app_splash.h"
#include "framework/splash/loom_app_splash_extensions.h"
#include "host/app_host/app_host.h"
#include "platform/engine/application.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/screens/ui_camera.h"

namespace Loomwork {
namespace {

using Engine::Ref;
using Engine::SceneObject;

// Counts what the controller asks of it.
class CountingSplash final : public LoomAppSplash {
public:
    int shows = 0;
    int hides = 0;

    void Show() override { ++shows; }

    // Counts without destroying anything, so the tests can still read the counters after the
    // controller has let go of the splash.
    void HideAndDestroy() override { ++hides; }
};

}  // namespace

// The prefab text in the template test refers to the component by this name, so the two strings
// have to agree.
RUNTIME_TYPE_NAME(CountingSplash, "Game.CountingSplash")

namespace {

class SplashTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // Runs `task` frame by frame (0.1 s each); returns the frames it took, or -1.
    static int FramesUntilDone(const Runtime::Task<>& task, int limit = 100) {
        // Completion is checked before each step, so a task that finished without waiting gives 0
        // and one that needs three frames gives 3.
        for (int frame = 0; frame <= limit; ++frame) {
            if (task.IsCompleted()) {
                return frame;
            }
            StepFrame(0.1f);
        }
        return -1;
    }

    std::shared_ptr<LoomAppSplashController> Controller(Ref<LoomAppSplash> splash,
                                                        float minDuration = 1.2f) {
        auto config = std::make_shared<LoomAppSplashConfig>();
        // The handle is passed on as it is, so an empty or destroyed splash reaches the
        // controller's fallback to the scenes.
        config->SetSplash(std::move(splash));
        config->SetMinDuration(minDuration);
        return std::make_shared<LoomAppSplashController>(std::move(config));
    }
};

TEST_F(SplashTest, TheSplashStaysUpAtLeastItsMinimumTime) {
    struct Case {
        const char* name;
        float minDuration;
        int startUpFrames;
        int hideFrames;
    };

    // Frames last 0.1 s. Fifty of them make 5 s, well past the minimum of 1.2 s, so the second
    // case has nothing left to wait for.
    const Case cases[] = {
        {"a quick start-up waits", 1.2f, 3, 9},  // 0.3 s, then 0.9 s more
        {"a long start-up hides at once", 1.2f, 50, 0},
        {"no minimum", 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto splash = SceneObject::Create("Splash")->AddComponent<CountingSplash>();
        auto controller = Controller(Ref<LoomAppSplash>(splash), c.minDuration);
        Runtime::Task<> show = controller->ShowAsync({});
        // Checked before any frame is stepped: the task runs up to its first yield as soon as it
        // is called.
        EXPECT_EQ(splash->shows, 1);
        EXPECT_EQ(FramesUntilDone(show), 3);  // drawn before the work begins
        // The show has already used three frames, so only the rest of the start-up is stepped;
        // startUpFrames must therefore be at least 3.
        StepFrames(c.startUpFrames - 3, 0.1f);
        Runtime::Task<> hide = controller->HideAsync({});
        EXPECT_EQ(FramesUntilDone(hide), c.hideFrames);
        EXPECT_EQ(splash->hides, 1);
        // The handle is unset because the controller cleared it; the counting splash itself is
        // still alive.
        EXPECT_FALSE(controller->Splash().IsSet());
    }
}

TEST_F(SplashTest, ACancelledHideLeavesTheSplashUp) {
    auto splash = SceneObject::Create("Splash")->AddComponent<CountingSplash>();
    auto controller = Controller(Ref<LoomAppSplash>(splash));
    Runtime::CancellationTokenSource cancel;
    Runtime::Task<> show = controller->ShowAsync({});
    // The hide starts while the show is still yielding, with almost no time elapsed, so nearly the
    // whole 1.2 s is left and the cancellation lands inside the wait.
    Runtime::Task<> hide = controller->HideAsync(cancel.Token());
    StepFrame(0.1f);
    cancel.Cancel();
    StepFrame(0.1f);
    // The cancelled delay ends the coroutine before it reaches HideAndDestroy, which is why the
    // hide count stays at 0.
    EXPECT_TRUE(hide.IsCanceled());
    EXPECT_EQ(splash->hides, 0);
    // The show's frames run out before the test ends, so that no coroutine outlives it.
    for (int frame = 0; frame < 5 && !show.IsCompleted(); ++frame) {
        StepFrame(0.1f);
    }
    EXPECT_TRUE(show.IsCompleted());
}

TEST_F(SplashTest, TheSplashIsTheConfiguredOneOrOneInTheScenesOrNone) {
    auto configured = SceneObject::Create("Configured")->AddComponent<CountingSplash>();
    auto inScene = SceneObject::Create("In scene")->AddComponent<CountingSplash>();
    // Two splashes exist at this point, so the match shows that the configured one wins over the
    // scene search.
    EXPECT_EQ(Controller(Ref<LoomAppSplash>(configured))->Splash(), configured);  // not copied
    Engine::Object::Destroy(configured->SceneObject().Get());
    // Destruction takes effect at the end of a frame, so one has to pass before the handle counts
    // as dead and the search finds the other splash.
    StepFrame();
    EXPECT_EQ(Controller(Ref<LoomAppSplash>(configured))->Splash(), inScene);

    Engine::Object::Destroy(inScene->SceneObject().Get());
    StepFrame();
    // The capture must exist before the controller is made, because the error is logged in the
    // constructor.
    Runtime::ConsoleCapture console;
    auto none = Controller({});
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Failed to create application splash"}));
    Runtime::Task<> show = none->ShowAsync({});
    // With no splash to show, the three frames still go by, so the host's start keeps the same
    // rhythm.
    EXPECT_EQ(FramesUntilDone(show), 3);
}

TEST_F(SplashTest, ATemplateIsCopiedOnceAndTheSpriteFormCopiesTheDefaultTemplate) {
    Engine::ScopedTestFolders folders;  // resets the process: the tween fixture again
    Restart();
    // The prefab text names its components by type, so each type it uses is registered before a
    // template is instantiated.
    Engine::ComponentTypes::Register<CountingSplash>();
    LoomAppSplashExtensions::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Engine::UI::Image>();
    const auto write = [&](const std::string& name, const std::string& text) {
        const auto path = folders.Data() / "prefabs" / (name + ".json");
        // A name may hold a folder, as AppSplash/DefaultAppSplash does, so the parent folders are
        // made first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    write("Counting", R"({"objects": [{"id": 1, "components": [
        {"id": 2, "type": "Game.CountingSplash"}]}]})");
    auto config = std::make_shared<LoomAppSplashConfig>();
    config->SetSplash(Engine::Prefab::Load("Counting"));
    LoomAppSplashController controller(config);
    ASSERT_TRUE(controller.Splash());
    EXPECT_EQ(controller.Splash()->SceneObject()->Scene(), Engine::SceneManager::GetActiveScene());
    // The fresh copy differs from the controller's splash, so instantiating a template does not
    // hand out a shared object.
    EXPECT_NE(Engine::Prefab::Load("Counting")->Instantiate()->GetComponent<CountingSplash>(),
              controller.Splash());  // each copy is new

    // The field value 3 is the id of the image component below it. No fitter, group or button is
    // given, so this also runs the splash with those handles empty.
    write("AppSplash/DefaultAppSplash", R"({"objects": [{"id": 1, "components": [
        {"id": 2, "type": "Loomwork.DefaultAppSplash", "fields": {"_backgroundImage": 3}},
        {"id": 3, "type": "Engine.UI.Image"}]}]})");
    auto sprite = Engine::Sprite::Create("Background", {0, 0, 1920, 1080});
    auto builder = Halden::AppHost::CreateDefault();
    LoomAppSplashExtensions::SetLoomApplicationSplash(*builder, sprite);
    // The copy can be found as soon as the sprite form returns, before the builder has built a
    // host.
    const auto splash = Engine::FindAnyObjectByType<DefaultAppSplash>();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->BackgroundSprite(), sprite);
}

class DefaultAppSplashTest : public SplashTest {
protected:
    // A splash with a root group, a background and a support button, and a UI camera.
    DefaultAppSplashTest() {
        // Adding the splash to an active object would run Awake before SetSupportButton, and the
        // button would stay visible.
        _object->SetActive(false);
        _splash = _object->AddComponent<DefaultAppSplash>();
        _group = _object->AddComponent<Engine::UI::CanvasGroup>();
        _background = SceneObject::Create("Background")->AddComponent<Engine::UI::Image>();
        _fitter = _background->SceneObject()->AddComponent<Engine::UI::AspectRatioFitter>();
        // The button and the background sit on objects of their own and are not made children of
        // the splash, so they outlive it. The last check of the support button test relies on
        // that.
        auto buttonObject = SceneObject::Create("Support");
        auto buttonGroup = buttonObject->AddComponent<Engine::UI::CanvasGroup>();
        _button = buttonObject->AddComponent<UI::LoomButton>();
        _button->SetGroup(buttonGroup);
        _splash->SetRootCanvasGroup(_group);
        _splash->SetBackgroundImage(_background);
        _splash->SetBackgroundFitter(_fitter);
        _splash->SetSupportButton(_button);
        _object->SetActive(true);  // created now

        auto cameraObject = SceneObject::Create("UI Camera");
        _camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->AddComponent<UICamera>()->SetCamera(_camera);
    }

    Ref<SceneObject> _object = SceneObject::Create("Splash");
    Ref<DefaultAppSplash> _splash;
    Ref<Engine::UI::CanvasGroup> _group;
    Ref<Engine::UI::Image> _background;
    Ref<Engine::UI::AspectRatioFitter> _fitter;
    Ref<UI::LoomButton> _button;
    Ref<Engine::Camera> _camera;
};

TEST_F(DefaultAppSplashTest, ShowingCoversTheScreenAndHidingFadesOutAndDestroys) {
    EXPECT_FALSE(_button->SceneObject()->ActiveSelf());  // hidden when created
    // Both flags start opposite to what the layout sets, so the later checks cannot pass on values
    // that were already right.
    _background->SetPreserveAspect(true);
    _background->SetRaycastTarget(false);
    _splash->SetBackgroundSprite(Engine::Sprite::Create("Island", {0, 0, 1920, 1080}));
    EXPECT_EQ(_fitter->Mode(), Engine::UI::AspectRatioFitter::AspectMode::EnvelopeParent);
    // 1920 / 1080 = 1.7777778, set by SetBackgroundSprite before Show is called.
    EXPECT_FLOAT_EQ(_fitter->AspectRatio(), 1.7777778f);

    _splash->Show();
    EXPECT_TRUE(_background->RaycastTarget());
    EXPECT_FALSE(_background->PreserveAspect());
    EXPECT_EQ(_camera->ClearFlags(), Engine::CameraClearFlags::SolidColor);

    _splash->HideAndDestroy();
    EXPECT_EQ(_camera->ClearFlags(), Engine::CameraClearFlags::Skybox);  // put back at once
    Engine::Time::SetTimeScale(0);                                       // the fade is real time
    // Five frames reach 0.5 s of the 0.6 s fade, so the group is still partly visible and the
    // object alive. Two more pass the end, which runs the completion callback and leaves the frame
    // end needed for the destruction.
    StepFrames(5, 0.1f);
    EXPECT_GT(_group->Alpha(), 0);
    EXPECT_FALSE(_object->IsDestroyed());
    StepFrames(2, 0.1f);
    EXPECT_EQ(_group->Alpha(), 0);
    EXPECT_TRUE(_object->IsDestroyed());
}

TEST_F(DefaultAppSplashTest, TheSupportButtonFadesInAndDestroyingTheSplashStopsIt) {
    _splash->ShowSupportButton();
    EXPECT_TRUE(_button->SceneObject()->ActiveSelf());
    EXPECT_EQ(_button->Alpha(), 0);
    // Half of the 0.3 s fade: OutSine gives sin(π/4), about 0.7071.
    StepFrame(0.15f);
    EXPECT_FLOAT_EQ(_button->Alpha(), 0.70710677f);  // OutSine half way
    EXPECT_TRUE(Engine::Tweens::IsTweening(_splash.Get()));
    Engine::Object::Destroy(_object.Get());
    StepFrame(0.05f);  // destroyed at the end of this frame
    EXPECT_FALSE(Engine::Tweens::IsTweening(_splash.Get()));
    // Read after the frame in which the splash dies, since the fade may still move during that
    // frame; from here on the alpha must not change.
    const float reached = _button->Alpha();
    StepFrame(0.05f);
    EXPECT_EQ(_button->Alpha(), reached);
}

class ProgressBarTest : public SplashTest {
protected:
    // A bar 200 wide, centred; markers 20 wide with a centred pivot.
    ProgressBarTest() {
        _object->SetActive(false);
        _bar = _object->AddComponent<AppSplashProgressBar>();
        _fill = Image("Fill", 200);
        _marker = Image("Marker", 20);
        _glow = Image("Glow", 20);
        _label = _object->AddComponent<Engine::UI::UIText>();
        _bar->SetScale(_fill);
        _bar->SetScaleRightFx(_marker);
        _bar->SetScaleGlowFx(_glow);
        _bar->SetPercentsTxt(_label);
        // The glow moves by speed over target frame rate, so 60 fixes its step at 1/60 of a sweep
        // with the default speed of 1.
        Engine::Application::SetTargetFrameRate(60);
        _object->SetActive(true);
    }

    static Ref<Engine::UI::Image> Image(const char* name, float width) {
        auto object = SceneObject::Create(name);
        // Place reads its widths from this rectangle and gives up without one, so each image gets
        // a rectangle of known size.
        object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({width, 10});
        return object->AddComponent<Engine::UI::Image>();
    }

    static float X(const Ref<Engine::UI::Image>& image) {
        return image->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->AnchoredPosition()
            .x;
    }

    Ref<SceneObject> _object = SceneObject::Create("Progress");
    Ref<AppSplashProgressBar> _bar;
    Ref<Engine::UI::Image> _fill;
    Ref<Engine::UI::Image> _marker;
    Ref<Engine::UI::Image> _glow;
    Ref<Engine::UI::UIText> _label;
};

TEST_F(ProgressBarTest, ProgressFillsTheBarMovesTheMarkerAndCountsWholePercents) {
    EXPECT_EQ(_label->Text(), "0%");
    // The bar's left edge is at -100 and the glow's half width is 10, which makes -110.
    EXPECT_FLOAT_EQ(X(_glow), -110);  // fully left of the bar

    // The marker sits at -100 + progress × 200, so 0.559 gives 11.8 and 0.999 gives 99.8.
    const struct {
        float progress;
        const char* text;
        float marker;
    } cases[] = {{0.559f, "55%", 11.8f}, {0.999f, "99%", 99.8f}, {1, "100%", 100}};

    for (const auto& c : cases) {
        _bar->SetProgress(c.progress);
        EXPECT_EQ(_label->Text(), c.text);
        EXPECT_FLOAT_EQ(_fill->FillAmount(), c.progress);
        EXPECT_NEAR(X(_marker), c.marker, 1e-3);
    }
}

TEST_F(ProgressBarTest, TheGlowSweepsOncePerSecondThenWaitsItsDelay) {
    // From fully left of the bar (-110) to fully right of it (100), then a pause of one second.
    const float frame = 1.0f / 60;
    StepFrames(30, frame);
    // Thirty steps of 1/60 are half a sweep: -110 + 0.5 × 210 = -5. The tolerance absorbs the
    // rounding of the summed steps.
    EXPECT_NEAR(X(_glow), -5, 0.5f);
    int sweepEnd = 0;
    int restart = 0;
    for (int count = 31; count <= 200 && restart == 0; ++count) {
        StepFrame(frame);
        // Comparing for equality works because Place clamps the progress to 1, so the overshooting
        // last step lands on the same position as an exact one.
        if (sweepEnd == 0 && X(_glow) == 100) {
            sweepEnd = count;
        } else if (sweepEnd != 0 && X(_glow) < -100) {
            restart = count;
        }
    }
    EXPECT_NEAR(sweepEnd, 60, 1);
    // The pause takes about 60 frames. The update that ends it only resets the counters, and the
    // glow moves in the one after, hence 61.
    EXPECT_NEAR(restart - sweepEnd, 61, 2);
}

}  // namespace
}  // namespace Loomwork
