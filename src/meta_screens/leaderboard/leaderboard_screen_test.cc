/*
 * Runs the table from its real scene file, with an in-memory save setup and hand-stepped frames in
 * place of a running game. The fixture registers the component types, installs settings and a
 * save, parses the scene and hands it to the scene manager under the screen's name. Each test then
 * goes through Show, StepFrames and FindScreen, so that it sees the screen as a caller would. Time
 * moves only in StepFrames, which is why a close is checked after enough steps for its fade.
 */
#include "meta_screens/leaderboard/leaderboard_screen.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "hud/header/hud_header_component_types.h"
#include "meta_screens/leaderboard/leaderboard_slot.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Game {
namespace {

// The shipped table over a save whose player is "Tester".
class LeaderboardScreenTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    LeaderboardScreenTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::UI::UIIntTextValue>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHudHeaderComponentTypes();
        // The component types are registered before the scene is instantiated, since its objects
        // name them.
        RegisterLeaderboardScreenComponentTypes();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // The save provider has to be installed by now, because the name is written into the
        // current save's area.
        CurrentSaveArea<CoreSaveArea>()->SetPlayerName("Tester");
        std::ifstream file(SourceTree::Assets() / "scenes"
                           / (std::string(LeaderboardScreen::SceneName) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const Engine::SceneFile> scene =
            Engine::SceneFile::Parse(LeaderboardScreen::SceneName, text.str());
        // The callback holds the parsed scene by shared pointer, so the file is read once per test
        // and can be instantiated again for each opening.
        Engine::SceneManager::AddSceneToApplication(
            LeaderboardScreen::SceneName, [scene](Engine::Scene loaded) {
                for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                    if (const auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                        screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                    }
                }
            });
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The manager is set through a static call and would outlive the fixture; clearing it keeps
    // one test's screens out of the next.
    ~LeaderboardScreenTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    static Engine::Ref<LeaderboardScreen> Open() {
        LeaderboardScreen::Show();
        // Three steps of 0.1 make 0.3 seconds for the load to finish before the lookup.
        StepFrames(3, 0.1f);
        return Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>();
    }

    template <class T>
    static Engine::Ref<T> Part(const LeaderboardSlot& row, const std::string& path) {
        // The path must exist below the row: the found transform is used without a check.
        return row.SceneObject()->Transform().Find(path)->SceneObject()->GetComponent<T>();
    }
};

// Every opening builds 101 places: the player first in the player's colours, generated names
// below, one point less a place; the first three places colour their number only.
TEST_F(LeaderboardScreenTest, TheTableHasOneHundredAndOnePlacesThePlayersFirstInItsColours) {
    // The second round shows that closing leaves nothing behind that would add rows or change
    // names on the next opening.
    for (int opening = 0; opening < 2; ++opening) {
        const auto screen = Open();
        ASSERT_TRUE(screen);
        const auto& rows = screen->Rows();
        ASSERT_EQ(rows.size(), 101U);

        // The index is one below the place, and the score is 150 less the place: index 100 is
        // place 101 with 150 - 101 = 49.
        const struct {
            std::size_t index;
            std::string name;
            int score;
        } expected[] = {{0, "Tester", 149}, {1, "Player_2", 148}, {100, "Player_101", 49}};

        for (const auto& each : expected) {
            const LeaderboardSlot& row = *rows[each.index];
            EXPECT_EQ(row.Place(), static_cast<int>(each.index) + 1);
            EXPECT_EQ(row.IsPlayer(), each.index == 0);
            EXPECT_EQ(Part<Engine::UI::UIText>(row, "SlotName")->Text(), each.name);
            EXPECT_EQ(Part<Loomwork::UI::UIIntTextValue>(row, "SlotScore/SlotScoreValue")->Value(),
                      each.score);
        }
        // Index 0 is the player's row; the rows at 1, 2 and 100 keep the template's background and
        // so match each other.
        const auto background = [&rows](std::size_t index) {
            return rows[index]->SceneObject()->GetComponent<Engine::UI::Image>()->Color();
        };
        EXPECT_FALSE(background(0) == background(1));
        EXPECT_TRUE(background(1) == background(2));
        EXPECT_TRUE(background(1) == background(100));
        const auto placeColour = [&rows](std::size_t index) {
            return Part<Engine::UI::UIText>(*rows[index], "SlotPlace")->Color();
        };
        // Indices 1, 2 and 3 are places 2, 3 and 4. Place 4 is the first without a colour of its
        // own, so it must match place 101.
        EXPECT_FALSE(placeColour(1) == placeColour(2));
        EXPECT_FALSE(placeColour(2) == placeColour(3));
        EXPECT_TRUE(placeColour(3) == placeColour(100));
        screen->Close();
        // Five steps make 0.5 seconds, well past the 0.2 second fade.
        StepFrames(5, 0.1f);
        EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>());
    }
}

// The device's back closes it only while it takes taps; its back button closes it.
TEST_F(LeaderboardScreenTest, BackClosesItWhileItTakesTaps) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    screen->SetInteractable(false);
    Loomwork::BackButtonPressedEventArgs ignored;
    screen->OnBackButtonPressed(ignored);
    EXPECT_EQ(ignored.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    // As much time as a real close gets, so a screen still found here means that no close was
    // started.
    StepFrames(5, 0.1f);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>());
    screen->SetInteractable(true);
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>());

    // The first screen is gone, so the button is tried on a new one. Raising the click on the
    // scene's button also covers the subscription made in Awake.
    screen = Open();
    ASSERT_TRUE(screen);
    screen->SceneObject()
        ->Transform()
        .Find("LeaderboardBackButton")
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>());
}

}  // namespace
}  // namespace Game
