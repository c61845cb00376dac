/*
 * Plays the story dialog frame by frame from its real scene file and checks when lines appear,
 * when the dialog closes and what it leaves in the save. The fixture installs empty settings, a
 * new save and a screen manager, and records each posted line with its frame number. Tests open a
 * dialog, advance it with Step and answer it with Tap, so timing is expressed in frames of 1/60 s.
 */
#include "meta_screens/story/start_reverie_screen.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/blured_background_image.h"
#include "hud/hud_test_support.h"
#include "meta_screens/story/chat_log.h"
#include "meta_screens/story/chat_message.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/graphics.h"
#include "platform/engine/object.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/production_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The shipped dialog scene, a new save and the frame each line was posted in.
class StartReverieScreenTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    StartReverieScreenTest() {
        // The component types come before any scene is loaded, because the scene file names them.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterStoryComponentTypes();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        std::ifstream file(SourceTree::Assets() / "scenes/StartReverieScreen.json");
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const Engine::SceneFile> scene =
            Engine::SceneFile::Parse("StartReverieScreen.json", text.str());
        Engine::SceneManager::AddSceneToApplication(
            StartReverieScreen::SceneName, [scene](Engine::Scene loaded) {
                static_cast<void>(scene->Instantiate(loaded, nullptr));
            });
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        _posted =
            StartReverieScreen::MessagePosted().Subscribe([this](const StartReverieMessage& line) {
                // An entry is the line's key and its frame, such as "first@12".
                posted.push_back(line.Text() + "@" + std::to_string(frame));
            });
    }

    ~StartReverieScreenTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    void Step(int count = 1) {
        for (int index = 0; index < count; ++index) {
            // Counted before the frame runs, so a line posted during a step carries that step's
            // number.
            ++frame;
            StepFrame(1.0f / 60);
        }
    }

    static Engine::Ref<StartReverieScreen> Screen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<StartReverieScreen>();
    }

    static void Tap() {
        // Raises the click directly on the button with this name; with no dialog open it does
        // nothing.
        for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>()) {
            if (button->SceneObject()->Name() == "StoryDialogButton") {
                button->OnClick.Raise();
            }
        }
    }

    // Two lines, so a test can tell going on to the next line from closing after the last.
    static StartReverieParameters Lines(float delay) {
        using enum ChatMessageOrientation;
        return {delay,
                {{"first", AINPCType::Settler_02, Left}, {"second", AINPCType::Player, Right}}};
    }

    int frame = 0;
    std::vector<std::string> posted;

private:
    // The event is static and outlives the fixture, while the handler captures the fixture, so the
    // subscription has to end with it.
    Runtime::ScopedSubscription _posted;
};

// The delay of 0.5 s is 30 frames, so a tap after 3 frames falls inside it. The flag it sets is
// still up when the first line is posted, and the second line follows one frame later. That line
// then waits for a tap of its own.
TEST_F(StartReverieScreenTest, ATapDuringTheDelayDismissesTheFirstLineAFrameAfterItShows) {
    int closed = 0;
    StartReverieScreen::Show(Lines(0.5f), [&closed] { ++closed; });
    Step(3);
    ASSERT_TRUE(Screen());
    Tap();
    Step(60);
    ASSERT_EQ(posted.size(), 2u);
    const auto frameOf = [](const std::string& entry) {
        return std::stoi(entry.substr(entry.find('@') + 1));
    };
    EXPECT_EQ(frameOf(posted[1]), frameOf(posted[0]) + 1);
    Tap();
    // 120 frames are 2 s, more than the 1.3 s of the pause after the last line (0.2 s), the wait
    // (0.6 s) and the fade (0.5 s).
    Step(120);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Screen());
}

TEST_F(StartReverieScreenTest, TheGameBehindTheDialogIsDrawnBlurredOnceTheDelayIsOver) {
    Engine::Screen::SetSize(1080, 1920);
    const Engine::Ref<GameplayCamera> rig =
        GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
    StartReverieScreen::Show(Lines(0.5f), {});
    Step(3);
    ASSERT_TRUE(Screen());
    const Engine::Ref<BluredBackgroundImage> background = Screen()->Background();
    ASSERT_TRUE(background);
    const auto image = background->SceneObject()->GetComponent<Engine::UI::RawImage>();
    ASSERT_TRUE(image);
    // After 3 of the delay's 30 frames there is no picture yet and the image is switched off.
    EXPECT_FALSE(background->RenderTexture());
    EXPECT_FALSE(image->Enabled());
    // Drops the blits recorded so far, so that the count below covers only the dialog's own
    // drawing.
    static_cast<void>(Engine::Graphics::TakeMaterialBlits());

    Step(40);
    ASSERT_EQ(posted.size(), 1u);
    // 540 x 960 is half of the 1080 x 1920 screen set above in each direction.
    EXPECT_EQ(Testing::BlurredPicture(*background, *rig->Camera()),
              "540 x 960 from the camera, shown, 5 blits");
    // The camera must not be left drawing into the blur's texture once the picture is taken.
    EXPECT_FALSE(rig->Camera()->TargetTexture());

    Tap();
    Step(5);
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_TRUE(Engine::Graphics::TakeMaterialBlits().empty());  // drawn once per dialog
    const int temporaries = Engine::RenderTexture::TemporaryCount();
    Tap();
    Step(120);
    EXPECT_FALSE(Screen());
    // Closing the dialog gives back the one temporary texture that held its picture.
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), temporaries - 1);
}

TEST_F(StartReverieScreenTest, NoDelayPostsTheFirstLineAsTheDialogOpensAndWaitsForATap) {
    StartReverieScreen::Show(Lines(0), {});
    int opened = -1;
    // Finds the first frame in which the screen exists; the line must carry that same number. The
    // 30 frames after it pass without a tap, so the second line must not appear.
    for (int index = 0; index < 5 && opened < 0; ++index) {
        Step();
        if (Screen()) {
            opened = frame;
        }
    }
    ASSERT_GE(opened, 0);
    Step(30);
    EXPECT_EQ(posted, (std::vector<std::string>{"first@" + std::to_string(opened)}));
}

// The fixture's empty settings leave the switch off, so the callback runs within the call and the
// save is marked without a dialog.
TEST_F(StartReverieScreenTest, TheReverieSwitchedOffNeverShowsAndCountsAsShown) {
    int called = 0;
    StartReverieScreen::TryShowStartReverie([&called] { ++called; });
    Step(5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(CurrentSaveArea<HomeArea>()->StartReverieWasShown());
}

TEST_F(StartReverieScreenTest, TheStoryAfterTheEscapeShowsOnceOnTheFirstIslandOnly) {
    CurrentSaveArea<ProductionArea>()->SetPrincessWasEscaped(true);

    struct Case {
        const char* scene;
        bool shows;
    };

    // The order matters: "Hub" must not use up the story, the first "Level" shows it and marks the
    // save, and the second "Level" finds it already shown.
    for (const Case& each : {Case{"Hub", false}, Case{"Level", true}, Case{"Level", false}}) {
        posted.clear();
        StartReverieScreen::ShowIfRequired(each.scene);
        Step(3);
        EXPECT_EQ(static_cast<bool>(Screen()), each.shows) << each.scene;
        // Taps on every frame until the dialog is gone. The delay of 0.8 s takes 48 frames, the
        // five lines a few more and the closing about 78, so 300 leaves ample room.
        for (int index = 0; index < 300 && Screen(); ++index) {
            Tap();
            Step();
        }
        Step(120);
        EXPECT_EQ(posted.size(), each.shows ? 5u : 0u) << each.scene;
    }
    EXPECT_TRUE(CurrentSaveArea<ProductionArea>()->PrincessEscapedStoryWasShown());
}

TEST_F(StartReverieScreenTest, TheLogHugsTheTopUntilItIsFullThenTheBottom) {
    StartReverieScreen::Show(Lines(0), {});
    Step(3);
    const auto log = Engine::FindObjectsByType<ChatLog>();
    ASSERT_EQ(log.size(), 1u);
    const auto content = log[0]
                             ->SceneObject()
                             ->Transform()
                             .Find("Viewport")
                             ->Find("Content")
                             ->SceneObject()
                             ->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(content->AnchorMin().y, 1);
    // No frame passes between the posts and the checks: AutoScroll rebuilds the layout and moves
    // the anchors within each PostMessage call.
    for (int index = 0; index < 12; ++index) {
        static_cast<void>(
            log[0]->PostMessage("more", AINPCType::Player, ChatMessageOrientation::Left, false));
    }
    EXPECT_EQ(content->AnchorMin().y, 0);
    EXPECT_EQ(content->Pivot().y, 0);
}

// A line shows its speaker's portrait, the built-in picture the settings name for the character.
TEST_F(StartReverieScreenTest, ALineShowsThePortraitTheSettingsNameForItsSpeaker) {
    // Replaces the fixture's empty settings before the dialog opens, so the speaker's portrait can
    // be looked up by the path registered below.
    Testing::InstallSettings(R"({"_settlementSettings": {"_npcDescriptions": [
        {"_type": "Settler_02", "_sprite": "Icons/Characters/net_mender"}]}})");
    const auto picture = Engine::Sprite::Create("net_mender", {0, 0, 64, 64});
    Engine::Resources::Register("Icons/Characters/net_mender",
                                [picture] { return picture.Shared(); });
    StartReverieScreen::Show(Lines(0), {});
    Step(3);
    const auto log = Engine::FindObjectsByType<ChatLog>();
    ASSERT_EQ(log.size(), 1u);
    const auto line =
        log[0]->PostMessage("nets", AINPCType::Settler_02, ChatMessageOrientation::Right, false);
    ASSERT_TRUE(line);
    const auto images = line->SceneObject()->GetComponentsInChildren<Engine::UI::Image>(true);
    // The search includes inactive images, so the match also requires an active one: SetIcon
    // switches the portrait's root off when it gets no sprite.
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [&picture](const auto& image) {
        return image->Sprite() == picture && image->SceneObject()->ActiveInHierarchy();
    }));
}

// Destroying the object skips Close, so the callback can come only from OnDestroy, which raises
// the closed event itself. The further frames would show a second call.
TEST_F(StartReverieScreenTest, ADialogGoneWithoutItsCloseStillTellsItsOpenerOnce) {
    int closed = 0;
    StartReverieScreen::Show(Lines(0), [&closed] { ++closed; });
    Step(3);
    const Engine::Ref<StartReverieScreen> screen = Screen();
    ASSERT_TRUE(screen);
    Engine::Object::Destroy(screen->SceneObject().Get());
    Step(5);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Game
