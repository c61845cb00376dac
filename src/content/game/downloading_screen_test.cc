/*
 * Drives the real screen against a running content service whose catalog and bundles are written
 * to a test folder. The fixture builds the screen's scene in code, binds the services in a host
 * and starts the content service before it installs the screen manager. Each test then calls Wait,
 * steps frames and compares the answers gathered in _results with what the views show. Download
 * speed and failures are set through the content test hooks, so the frame counts depend on those
 * settings and on the screen's animation time.
 */
#include "content/game/downloading_screen.h"

#include <gtest/gtest.h>

#include "content/service/addressable_service_screen_manager.h"
#include "content/service/common_addressable_service_runtime.h"
#include "content/service/content_service_test_support.h"
#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/file_system.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/canvas.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/screens/user_input_service.h"
#include "ui/widgets/widgets_test_support.h"

namespace {

using Loomwork::Addressable::CommonAddressableService_Runtime;

// First, as making the folders resets the process.
struct TestFolders {
    Engine::ScopedTestFolders folders;
};

// Bases are constructed from left to right, so TestFolders has to stay ahead of WidgetTest; it is
// also destroyed after it.
class DownloadingScreenTest : private TestFolders, public Loomwork::UI::Testing::WidgetTest {
protected:
    DownloadingScreenTest() {
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Content::Testing::kLoadableCatalog, Content::Testing::LoadableBundles());
        // Listing the scene as built in is what makes its key count as content that is there,
        // which the first test relies on.
        Loomwork::Addressable::Testing::ContentHostTest::WriteBuiltInScenes(
            R"(["DownloadingScreen"])");
        // Runs when the scene is loaded, not here, so _views stays empty until a test has opened
        // the screen.
        Engine::SceneManager::AddSceneToApplication("DownloadingScreen", [this](
                                                                             Engine::Scene scene) {
            auto root = Engine::SceneObject::Create("DownloadingScreen", scene);
            // Kept inactive while it is put together, because the screen's Awake reads the views
            // to subscribe to the buttons. Waking it earlier would leave the close button without
            // a handler.
            root->SetActive(false);
            root->AddComponent<Engine::UI::RectTransform>();
            root->AddComponent<Engine::UI::Canvas>();
            root->AddComponent<Engine::UI::CanvasGroup>();
            // The shade, background button, progress bar and error text are left out, so these
            // tests also run the screen's branches for missing views.
            DownloadingScreen::Views views;
            views.windowCanvasGroup =
                Element("Window", root.Get())->AddComponent<Engine::UI::CanvasGroup>();
            views.downloadingCanvasGroup =
                Element("Downloading", root.Get())->AddComponent<Engine::UI::CanvasGroup>();
            views.errorCanvasGroup =
                Element("Error", root.Get())->AddComponent<Engine::UI::CanvasGroup>();
            views.closeButton = Element("Close", root.Get())->AddComponent<Engine::UI::Button>();
            views.progressValue =
                Element("Percent", root.Get())->AddComponent<Engine::UI::UIText>();
            _views = views;
            auto screen = root->AddComponent<DownloadingScreen>();
            Loomwork::UI::UIScreenBase::Parts parts;
            parts.openedHaptic = Loomwork::HapticFeedbackType::None;
            screen->SetParts(parts);
            screen->SetViews(views);
            root->SetActive(true);
        });
        RunHost([this](Halden::IAppHostBuilder& builder) {
            Halden::AppHostActionExtensions::AddConfigureAction(
                builder, Halden::AppHostLayer::CommonServiceModules,
                Halden::AppHostAction::Callback("Tests.Services", [this](Halden::IAppHost& host) {
                    auto input = std::make_shared<Loomwork::CommonUserInputService>();
                    Loomwork::UserInputServiceConfig config;
                    config.SetBackButtonController(_chain);
                    input->Run(config);
                    Halden::Ioc::CreateService(host.ServiceContainer(), input)
                        .ExclusivelyBindTo<Loomwork::IUserInputService>()
                        .AsSingleton();
                    // The same instance that the fixture configures and runs below is bound as the
                    // addressable service.
                    Halden::Ioc::CreateService(host.ServiceContainer(), _service)
                        .ExclusivelyBindTo<Loomwork::Addressable::IAddressableService>()
                        .AsSingleton();
                }));
        });
        _service->Configure({});
        // The service must have finished starting before a test asks for content; the check after
        // three frames reports a start that is still pending or has failed.
        Runtime::Task<> run = _service->RunAsync({}, {});
        StepFrames(3);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::Addressable::AddressableServiceScreenManager>());
    }

    // Appends every answer, so comparing the whole vector also catches a callback that comes twice
    // or not at all.
    void Wait(const std::string& key) {
        DownloadingScreen::WaitForDownloadComplete(
            key, [this](bool downloaded) { _results.push_back(downloaded); });
    }

    std::shared_ptr<CommonAddressableService_Runtime> _service =
        std::make_shared<CommonAddressableService_Runtime>();
    std::shared_ptr<Loomwork::BackButtonController> _chain =
        std::make_shared<Loomwork::BackButtonController>();
    DownloadingScreen::Views _views;
    // Stays empty for as long as the screen is open.
    std::vector<bool> _results;
};

// No frame is stepped: both answers must arrive inside the calls themselves, in order, without the
// scene being loaded.
TEST_F(DownloadingScreenTest, ContentThatIsThereAnswersAtOnce) {
    Wait("");
    Wait("DownloadingScreen");  // a built-in screen's key
    EXPECT_EQ(_results, (std::vector<bool>{true, true}));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("DownloadingScreen").IsLoaded(), false);
}

TEST_F(DownloadingScreenTest, TheScreenShowsTheDownloadAndClosesWhenItEnds) {
    // At 100 bytes a step the 400 bytes take several steps, which leaves time to look at the
    // screen midway.
    Content::AddressablesTesting::SetDownloadBytesPerStep(100);
    Wait("Level2");
    StepFrames(2);
    ASSERT_TRUE(_results.empty());
    // An assertion rather than an expectation, since the lines below dereference views that exist
    // only once the scene has loaded.
    ASSERT_TRUE(_views.progressValue);
    EXPECT_EQ(_views.progressValue->Text(), "0%");
    EXPECT_TRUE(_views.downloadingCanvasGroup->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_views.errorCanvasGroup->SceneObject()->ActiveSelf());
    StepFrames(3);
    EXPECT_EQ(_views.progressValue->Text(), "75%");  // 300 of 400 bytes at the last report
    // Leaves room for the last 100 bytes, the closing animation and the unloading of the scene.
    StepFrames(12);
    EXPECT_EQ(_results, (std::vector<bool>{true}));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("DownloadingScreen").IsLoaded());
}

TEST_F(DownloadingScreenTest, ClosingCancelsTheDownloadAndAFailedAttemptShowsTheError) {
    // Only the first attempt fails, so the error view has to appear and then give way to the bar.
    Content::AddressablesTesting::FailDownloads(1, Loomwork::Addressable::Testing::Error("lost"));
    Wait("Level2");
    StepFrames(3);
    EXPECT_TRUE(_views.errorCanvasGroup->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_views.downloadingCanvasGroup->SceneObject()->ActiveSelf());
    // Slows the second attempt to one byte a step: 400 bytes would need 400 steps, so it is still
    // running when the button is clicked.
    Content::AddressablesTesting::SetDownloadBytesPerStep(1);
    StepFrames(22);  // the policy's 5 s pause, then the next attempt
    EXPECT_TRUE(_views.downloadingCanvasGroup->SceneObject()->ActiveSelf());

    // Takes the handler subscribed in Awake, which closes with a default Result and therefore
    // answers false.
    _views.closeButton->OnClick.Raise();
    // Enough frames for the closing animation to end, since the answer comes only after it.
    StepFrames(6);
    EXPECT_EQ(_results, (std::vector<bool>{false}));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("DownloadingScreen").IsLoaded());
    // The cancelled download gets a few more frames to wind down; a count of 0 then shows that no
    // content operation was left open.
    StepFrames(4);
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

}  // namespace
