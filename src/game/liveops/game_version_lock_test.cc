/*
 * Tests the version lock through the client unit and the shipped scene: the version rule alone,
 * the mission that delays it, and the screen's opening, buttons and closing. The fixture registers
 * the component types and adds the scene before a test shows the screen. Loads and tweens move on
 * only as a test steps frames, which lets a test act before the screen has arrived. The running
 * version is application-wide, so the tests of the rule set it before they ask.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/buildings_test_support.h"
#include "game/liveops/game_client_unit.h"
#include "game/liveops/game_liveops_component_types.h"
#include "game/liveops/game_version_lock_screen.h"
#include "host/framework/build_info.h"
#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Gives the raw form that SetData takes. Malformed JSON throws from the parse, so a typing error
// in a record does not pass as an empty one.
Runtime::RawValue Record(const std::string& text) {
    return Runtime::ToRawValue(nlohmann::ordered_json::parse(text));
}

// The shipped lock screen over English texts, on a save of the game's settings.
class GameVersionLockTest : public Testing::BuildingsTest {
protected:
    GameVersionLockTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        // The shipped scene contains the game's own component as well as engine and widget ones,
        // so all these types have to be registered by the time the callback below instantiates it.
        RegisterGameLiveopsComponentTypes();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The message text holds {0} so that a test can see the version filled in.
        StartEnglishTexts({{GameVersionLockScreen::kMessageKey, "Version {0} is out."},
                           {GameVersionLockScreen::kStoreButtonKey, "Update"}});
        QuillKitInternal::Testing::StartQuillKit();
        Engine::SceneManager::AddSceneToApplication(
            "GameVersionLockScreen", [](Engine::Scene scene) {
                for (const auto& root :
                     Engine::SceneFile::Read(
                         (SourceTree::Assets() / "scenes/GameVersionLockScreen.json").string())
                         ->Instantiate(scene, nullptr)) {
                    // No opening sound or haptics in a test; the scene's canvas and group stay.
                    root->GetComponent<GameVersionLockScreen>()->SetParts(
                        Loomwork::UI::Testing::QuietScreenParts(*root));
                }
            });
    }

    // Looks the screen up anew on each call, so an empty reference means that no lock screen is
    // open at that moment.
    static Engine::Ref<GameVersionLockScreen> Open() {
        return Loomwork::UI::UIScreenLayout::FindScreen<GameVersionLockScreen>();
    }

    // The first component of type T on the screen's object or below it whose object has this name,
    // or an empty reference. It reads through Open() directly, so call it only while the screen is
    // open.
    template <class T>
    static Engine::Ref<T> Part(const std::string& name) {
        Engine::Ref<GameVersionLockScreen> screen = Open();
        for (const auto& component : screen->SceneObject()->GetComponentsInChildren<T>()) {
            if (component->SceneObject()->Name() == name) {
                return component;
            }
        }
        return {};
    }

    // GoogleTest builds a new fixture for each test, so no record carries over from one test to
    // the next.
    GameClientUnit unit;
};

TEST_F(GameVersionLockTest, TheRuleComparesMajorMinorAndBuildOnly) {
    struct Case {
        const char* running;
        const char* record;
        bool locked;
    };

    // Without a minimum, the actual version is the limit: 1.2.3 is below 1.3.0 and locks. With a
    // minimum, that one decides: 1.2.0 leaves 1.2.3 open, 1.2.5 locks it. A missing build counts
    // as 0, so 1.2.0 meets 1.2; the fourth number is ignored, so 45 against 99 stays open. Equal
    // versions stay open, and a null mission reads without an error.
    for (const Case& c : {
             Case{"1.2.3", R"({"ActualVersion": "1.3.0"})", true},
             Case{"1.2.3", R"({"ActualVersion": "1.3.0", "MinAcceptableVersion": "1.2.0"})", false},
             Case{"1.2.3", R"({"ActualVersion": "1.3.0", "MinAcceptableVersion": "1.2.5"})", true},
             Case{"1.2.0", R"({"ActualVersion": "1.2"})", false},
             Case{"1.2.3.45", R"({"ActualVersion": "1.2.3.99"})", false},
             Case{"1.3.0", R"({"ActualVersion": "1.3.0", "MissionId": null})", false},
         }) {
        Engine::ApplicationInfo::SetVersion(c.running);
        Loomwork::BuildInfo::Edit().SetRevision(0);
        unit.SetData(Record(c.record));
        EXPECT_EQ(unit.ShouldBeLocked(), c.locked) << c.running << " against " << c.record;
    }
    // No running version: the rule fails (the service counts that as open).
    Engine::ApplicationInfo::SetVersion("not a version");
    Loomwork::BuildInfo::Edit().SetRevision(0);
    EXPECT_THROW((void)unit.ShouldBeLocked(), Runtime::Exception);

    // A record that does not read leaves the data as it was.
    Engine::ApplicationInfo::SetVersion("1.2.3");
    Loomwork::BuildInfo::Edit().SetRevision(0);
    unit.SetData(Record(R"({"ActualVersion": "2.0"})"));
    // The first record lacks the actual version and the second has one that is no version. Both
    // throw, and the lock that follows still comes from 2.0 against 1.2.3.
    EXPECT_THROW(unit.SetData(Record(R"({"MinAcceptableVersion": "2.0"})")), Runtime::Exception);
    EXPECT_THROW(unit.SetData(Record(R"({"ActualVersion": "two"})")), Runtime::Exception);
    EXPECT_TRUE(unit.ShouldBeLocked());
    // An empty value clears the record, and without a record nothing is locked.
    unit.SetData({});
    EXPECT_FALSE(unit.ShouldBeLocked());
}

TEST_F(GameVersionLockTest, ANamedMissionHoldsTheLockUntilItIsCompleted) {
    Engine::ApplicationInfo::SetVersion("1.2.3");
    Loomwork::BuildInfo::Edit().SetRevision(0);
    // 1.2.3 is below 1.4.0, so only the open mission holds the lock back. Completing it changes
    // the answer with no new SetData, which shows that the save is read at each question.
    unit.SetData(Record(R"({"ActualVersion": "1.4.0", "MissionId": "Level_Sell_Wood"})"));
    EXPECT_FALSE(unit.ShouldBeLocked());
    CurrentSaveArea<MissionsArea>()->SetMissionCompleted("Level_Sell_Wood");
    EXPECT_TRUE(unit.ShouldBeLocked());
}

TEST_F(GameVersionLockTest, TheScreenNamesTheVersionKeepsTheBackButtonAndOpensTheStore) {
    unit.SetData(Record(R"({"ActualVersion": "1.4.0"})"));
    // The test shows the screen itself instead of asking the rule, so it sets no running version.
    unit.ShowLockScreen();
    // Five steps of 0.1 s make 0.5 s, enough for the load, the 0.24 s fade and the 0.3 s bounce.
    StepFrames(5, 0.1f);
    ASSERT_TRUE(Open());
    // 1000 is the input's default sorting order, which OnLoaded hands to the screen.
    EXPECT_EQ(Open()->Order(), 1000);
    EXPECT_EQ(Part<Loomwork::Localization::LocalizedTextModule>("Message")->Text(),
              "Version 1.4.0 is out.");
    const auto opened = QuillKitInternal::Testing::TrackedEvents("game_version_look_screen_open");
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].extra2, "1.4.0");

    Loomwork::BackButtonPressedEventArgs back;
    Open()->OnBackButtonPressed(back);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    const auto store = Part<Loomwork::UI::LoomButton>("StoreButton");
    // Two presses must open two pages: the button works again after its first use, because a
    // player may come back from the store without updating.
    store->OnClick.Raise();
    store->OnClick.Raise();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 2U);
    StepFrames(5, 0.1f);
    // Another 0.5 s has passed since the presses, so a close started by the button would have
    // finished by now.
    ASSERT_TRUE(Open());

    // Closing: the hide bounce and the shade's fade, then the screen is gone.
    unit.HideLockScreen();
    // Both closing tweens take 0.3 s, so 0.5 s also covers the base close that follows the shade's
    // fade.
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Open());
}

TEST_F(GameVersionLockTest, AHideDuringTheLoadLeavesNoScreen) {
    unit.SetData(Record(R"({"ActualVersion": "1.4.0"})"));
    unit.ShowLockScreen();
    // No frame has been stepped since the show, so the hide meets a load still under way. The ten
    // steps after it give a late screen a full second to appear and fail the check.
    unit.HideLockScreen();  // before the screen has arrived
    StepFrames(10, 0.1f);
    EXPECT_FALSE(Open());

    // Shown, hidden and shown again while loading: one screen stays, and one hide closes it.
    unit.ShowLockScreen();
    unit.HideLockScreen();
    // The last call wins. A second screen left from the first show would outlive the single hide
    // below and fail the final check.
    unit.ShowLockScreen();
    StepFrames(10, 0.1f);
    ASSERT_TRUE(Open());
    unit.HideLockScreen();
    StepFrames(10, 0.1f);
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace Game
