#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "game/play/play_test_support.h"
#include "game/play/social_login_screen.h"
#include "game/play/start_logo_screen.h"
#include "game/play/start_screen.h"
#include "host/app_host/app_host.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/save_test_support.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Records the calls as text, so that one comparison checks their number, order and direction.
class TutorialServices final : public GameManagerServices {
public:
    bool AnyTutorialActive() const override { return active; }

    void SetTutorialsVisible(bool visible) override {
        calls.push_back(visible ? "tutorials shown" : "tutorials hidden");
    }

    // To be set before the screen opens, as the screen asks for it while loading.
    bool active = false;
    std::vector<std::string> calls;
};

class StartScreensTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The setup sits in Start because the first test repeats it between its cases, and because
    // ASSERT_TRUE returns from its function and cannot be used in a constructor.
    StartScreensTest() {
        Start();
        GameManagerServices::SetCurrent(_services);
    }

    // A fresh process with the screen manager and an application host of no services.
    void Start() {
        // The old host goes first, before the state it ran on is restarted.
        _host.reset();
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        _host = Halden::AppHost::CreateDefault()->Build();
        Runtime::Task<> run = _host->RunAsync({});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    // The current services and the time scale outlive the fixture, so both are put back for the
    // next test.
    ~StartScreensTest() override {
        GameManagerServices::SetCurrent(nullptr);
        Engine::Time::SetTimeScale(1);
    }

    // The screen's scene: a root with the screen and the parts its views name.
    template <class TScreen, class Build>
    void AddScreenScene(Build build) {
        // The scene takes the screen's runtime type name, such as "Game.StartScreen".
        Loomwork::UI::Testing::AddQuietScreenScene<TScreen>(
            std::string(Runtime::TypeOf<TScreen>()->Name()), build);
    }

    // Makes a child object of the root that carries the wanted component, for a view that needs
    // nothing more.
    template <class TPart>
    static Engine::Ref<TPart> Part(Engine::SceneObject& root, const char* name) {
        return Engine::SceneObject::Create(name, root.Transform())->AddComponent<TPart>();
    }

    // The tests take a set result to mean that the screen is still open.
    template <class TScreen>
    static Engine::Ref<TScreen> Open() {
        return Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<Halden::IAppHost> _host;
    std::shared_ptr<TutorialServices> _services = std::make_shared<TutorialServices>();
    int _closed = 0;
};

// Pins the closing pause from both sides, and that the opening scales run while game time stands
// still.
TEST_F(StartScreensTest, TheStartScreenClosesAfterItsPauseLongerWithACaption) {
    struct Case {
        int level;
        bool caption;
        int closingFrames;  // of 0.1 s, after the press
    };

    // Level 0 hides the caption and closes after 0.5 s, five frames of 0.1 s; level 3 shows it and
    // needs 0.6 s, six frames.
    for (const Case c : {Case{0, false, 5}, Case{3, true, 6}}) {
        SCOPED_TRACE(c.level);
        // Declared outside the builder, which fills it by reference, so that the test can reach
        // the parts after opening.
        StartScreen::Views views;
        AddScreenScene<StartScreen>([&views](StartScreen& screen, Engine::SceneObject& root) {
            views.rootGroup = root.GetComponent<Engine::UI::CanvasGroup>();
            views.caption = Part<Engine::UI::CanvasGroup>(root, "Caption");
            auto level = Engine::SceneObject::Create("Level", root.Transform());
            level->AddComponent<Engine::UI::UIText>();
            views.level = level->AddComponent<Loomwork::Localization::LocalizedTextModule>();
            views.startButton = Part<Loomwork::UI::LoomButton>(root, "Start");
            views.startButtonText = Part<Engine::UI::UIText>(root, "StartText");
            screen.SetViews(views);
        });
        StartScreen::Show(StartScreen::Input{c.level}, [this](const auto&) { ++_closed; });
        StepFrames(2);
        const auto screen = Open<StartScreen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(views.caption->SceneObject()->ActiveSelf(), c.caption);
        // A null culture will do, since the screen's formatter ignores that argument.
        EXPECT_EQ((*views.level->Formatter())(nullptr, "Level {0}"),
                  "Level " + std::to_string(c.level));
        Engine::Time::SetTimeScale(0);  // the scales run on unscaled time
        // 5 x 0.1 s = 0.5 s is enough for the slower case, a 0.1 s lead and a 0.4 s scale. The
        // text is compared loosely because its pulse may have begun.
        StepFrames(5, 0.1f);
        EXPECT_GT(views.startButtonText->Transform().LocalScale().x, 0.99f);
        if (c.caption) {
            EXPECT_FLOAT_EQ(views.caption->Transform().LocalScale().x, 1);
        }

        // The closing pause runs on game time and would not pass at scale 0.
        Engine::Time::SetTimeScale(1);
        views.startButton->OnClick.Raise();
        EXPECT_FALSE(views.rootGroup->Interactable());
        // One frame short of the pause: 0.4 s without the caption, 0.5 s with it.
        StepFrames(c.closingFrames - 1, 0.1f);
        EXPECT_EQ(_closed, 0);
        StepFrames(3, 0.1f);  // the pause, then the unload
        EXPECT_EQ(_closed, 1);
        _closed = 0;
        // A fresh process for the next case, which adds a scene for the same screen again.
        Start();
    }
}

// Shows that a load of another scene leaves the screen open and that the saved location's scene
// starts the closing.
TEST_F(StartScreensTest, TheLogoScreenClosesOnTheFirstLoadOfTheCurrentLocationOnly) {
    Engine::Ref<Engine::UI::Image> background;
    AddScreenScene<StartLogoScreen>(
        [&background](StartLogoScreen& screen, Engine::SceneObject& root) {
            background = Part<Engine::UI::Image>(root, "Background");
            screen.SetViews({background, Part<Engine::UI::Image>(root, "Logo")});
        });
    // Both scenes are registered by name here so that they can be loaded by that name below.
    Engine::SceneManager::AddSceneToApplication("OtherScreen");
    Engine::SceneManager::AddSceneToApplication("Island_2");
    // Makes "Island_2" the level name that the screen compares loaded scenes with.
    CurrentSaveArea<LocationArea>()->SetCurrentLocation("Island_2", TravelType::ForceTravel);

    StartLogoScreen::Show([this](const auto&) { ++_closed; });
    StepFrames(2);
    ASSERT_TRUE(Open<StartLogoScreen>());
    StepFrames(3);  // 0.75 s: faded in
    EXPECT_FLOAT_EQ(background->Color().a, 1);
    static_cast<void>(
        Engine::SceneManager::LoadSceneAsync("OtherScreen", Engine::LoadSceneMode::Additive));
    // 8 x 0.25 s = 2 s, well beyond the 0.8 s a closing takes, so a wrongly started one would have
    // finished.
    StepFrames(8);
    EXPECT_EQ(_closed, 0);
    EXPECT_TRUE(Open<StartLogoScreen>());

    static_cast<void>(
        Engine::SceneManager::LoadSceneAsync("Island_2", Engine::LoadSceneMode::Additive));
    StepFrames(3);  // the load, then 0.5 s of the 0.8 s closing
    EXPECT_EQ(_closed, 0);
    // At 0.5 s the 0.3 s pause is over and the fade-out is 0.2 s in.
    EXPECT_LT(background->Color().a, 1);
    // Another 0.75 s covers the remaining 0.3 s of the fade and the unload.
    StepFrames(3);
    EXPECT_EQ(_closed, 1);
}

// Covers both ways to close as well: the pass with tutorials uses the overlay event, the other the
// close button.
TEST_F(StartScreensTest, TheSignInScreenHoldsTheBackButtonAndRestoresOnlyActiveTutorials) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        _services->active = active;
        _services->calls.clear();
        Engine::Ref<CloudSavesSocialButtonController> social;
        Engine::Ref<Engine::UI::Button> close;
        AddScreenScene<SocialLoginScreen>(
            [&](SocialLoginScreen& screen, Engine::SceneObject& root) {
                social = Part<CloudSavesSocialButtonController>(root, "Social");
                close = Part<Engine::UI::Button>(root, "Close");
                screen.SetViews({root.GetComponent<Engine::UI::CanvasGroup>(),
                                 Part<Engine::UI::Image>(root, "Shade"),
                                 Part<Engine::UI::Image>(root, "Back"), social, close});
            });
        SocialLoginScreen::Show([this](const auto&) { ++_closed; });
        // One second, more than the 0.3 s opening; input comes on only when the back panel's scale
        // completes.
        StepFrames(4);
        const auto screen = Open<SocialLoginScreen>();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->Interactable());

        Loomwork::BackButtonPressedEventArgs press;
        screen->OnBackButtonPressed(press);
        StepFrames(4);
        EXPECT_EQ(_closed, 0);
        EXPECT_TRUE(Open<SocialLoginScreen>());

        (active ? social->OverlayClosed.Raise() : close->OnClick.Raise());
        // Again one second, for the 0.3 s closing and the unload after it.
        StepFrames(4);
        EXPECT_EQ(_closed, 1);
        // Hidden first, shown last, once each; without an active tutorial the screen must not
        // touch their visibility.
        EXPECT_EQ(_services->calls,
                  active ? (std::vector<std::string>{"tutorials hidden", "tutorials shown"})
                         : std::vector<std::string>{});
        // The count would otherwise carry over, as both passes share one fixture.
        _closed = 0;
    }
}

}  // namespace
}  // namespace Game
