/*
 * Opens the shipped teleport screen from its scene file and checks what it reports on closing,
 * when its hint shows and whose colours it wears. The fixture registers the scene with a loader,
 * which reads the file and gives the screen its parts; Open then shows the screen and steps two
 * frames before looking it up. A press on a pad or the close button ends in the result callback,
 * which fills `closed`. The hint's once-per-run memory is static and outlives a screen, so the
 * fixture clears it before each test.
 */
#include "meta_screens/fast_travel/teleport_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped screen over the home island's three pads, its network bought.
class TeleportScreenTest : public Testing::TravelTest {
protected:
    // The component types and the screen manager are set up before a test opens the screen,
    // because the loader instantiates components by type name and Show goes through the screen
    // layout.
    TeleportScreenTest() {
        Start();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterFastTravelComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            TeleportScreen::SceneName, [](Engine::Scene scene) {
                const auto file = Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "TeleportScreen.json").string());
                // The file may hold several roots; the one carrying the TeleportScreen component
                // is given its parts, as the scene loads.
                for (const auto& root : file->Instantiate(scene, nullptr)) {
                    if (const auto screen = root->GetComponent<TeleportScreen>()) {
                        screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                    }
                }
            });
        SaveArea<PurchasesArea>(save)->PurchaseProduct("Level_PlayerStorage_1_Site", true);
        // A hint shown by an earlier test in the same process would otherwise keep the hint from
        // showing here.
        TeleportScreen::ForgetHintShown();
    }

    // Clears the last result first, so a filled `closed` belongs to this opening. The two frames
    // take 0.1 s, which counts towards the hint's timing. The returned reference can be empty, so
    // callers assert it before use.
    Engine::Ref<TeleportScreen> Open(const std::string& current) {
        closed.reset();
        TeleportScreen::Show(TeleportScreen::SceneName, TeleportScreenParameters{"Level", current},
                             [this](const TeleportScreenResult& result) { closed = result; });
        StepFrames(2, 0.05f);
        return UIScreenLayout::FindScreen<TeleportScreen>();
    }

    // A tap, as the engine button reports it.
    static void Press(const TeleportScreen& screen, const std::string& name) {
        screen.ShownMap()
            ->Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    }

    // Empty until the screen reports its closing. The result's own Selected is optional as well,
    // so "not closed yet" and "closed without a choice" stay distinct.
    std::optional<TeleportScreenResult> closed;
};

// Another pad closes with its id; the pad the hero stands on, like the close button, without one,
// and a second close (the hero stepping off the pad) changes nothing.
TEST_F(TeleportScreenTest, AnotherPadIsTheChoiceAndThePadTheHeroStandsOnIsNone) {
    struct Case {
        std::string pressed;
        std::optional<std::string> selected;
    };

    for (const Case& each :
         {Case{"TeleportButtonWest", "LevelTeleportWest"},
          Case{"TeleportButtonNorth", std::nullopt}, Case{"TeleportClose", std::nullopt}}) {
        SCOPED_TRACE(each.pressed);
        // The hero stands on the north pad in every case, which is why pressing North gives no
        // selection while West gives its id.
        const auto screen = Open("LevelTeleportNorth");
        ASSERT_TRUE(screen);
        if (each.pressed == "TeleportClose") {
            screen->Transform()
                .Find("Content")
                ->Find("TeleportClose")
                ->SceneObject()
                ->GetComponent<Engine::UI::Button>()
                ->OnClick.Raise();
        } else {
            Press(*screen, each.pressed);
        }
        // The press has already begun the closing; this second close must neither replace the
        // reported choice nor clear it.
        screen->Close();
        // Half a second, enough for the screen to finish closing and be gone before the next case
        // opens another.
        StepFrames(10, 0.05f);
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->Selected, each.selected);
        EXPECT_FALSE(UIScreenLayout::FindScreen<TeleportScreen>());
    }
}

// The hint shows from 0.25 s to 6.25 s of the run's first opening only; a screen closed before
// leaves no hint tween running.
TEST_F(TeleportScreenTest, TheHintShowsOncePerRun) {
    auto screen = Open("LevelTeleportWest");
    ASSERT_TRUE(screen);
    const auto hint = screen->Hint();
    // Open has used 0.1 s, short of the 0.25 s at which the hint appears.
    EXPECT_FALSE(hint->IsShown());
    // Now at 0.1 + 0.4 = 0.5 s, inside the hint's span.
    StepFrames(4, 0.1f);
    EXPECT_TRUE(hint->IsShown());
    // 5.5 s more makes 6.0 s, still just before the end at 6.25 s.
    StepFrames(55, 0.1f);
    EXPECT_TRUE(hint->IsShown());
    // At 7.0 s the hint is over, and its object is switched off as well.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_FALSE(hint->SceneObject()->ActiveSelf());
    screen->Close();
    StepFrames(10, 0.05f);

    screen = Open("LevelTeleportWest");
    ASSERT_TRUE(screen);
    // 1.1 s after this second opening the hint would be up if it were the first, so the remembered
    // showing is what keeps it hidden.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(screen->Hint()->IsShown());
    screen->Close();
    StepFrames(10, 0.05f);

    TeleportScreen::ForgetHintShown();
    screen = Open("LevelTeleportWest");
    ASSERT_TRUE(screen);
    StepFrames(10, 0.1f);
    EXPECT_TRUE(screen->Hint()->IsShown());
    // Closes at 1.1 s with the hint still up, long before its end at 6.25 s, so the closing itself
    // has to stop what the hint still has running.
    screen->Close();
    StepFrames(10, 0.05f);
    EXPECT_FALSE(Engine::Tweens::IsTweening(screen->Hint().Get()));
}

// The side frames and the shade take the colours of the island's own panel, not the other's.
TEST_F(TeleportScreenTest, TheFramesAndTheShadeTakeTheIslandsPanelColours) {
    const auto screen = Open("LevelTeleportNorth");
    ASSERT_TRUE(screen);
    const auto level = screen->ShownMap();
    // The hub's panel is in the same scene, although the screen was opened for "Level".
    const auto hub = screen->Transform()
                         .Find("Content")
                         ->Find("HubTeleportMap")
                         ->SceneObject()
                         ->GetComponent<TeleportScreenMap>();
    ASSERT_TRUE(level && hub);
    // The two panels must differ in both colours, or the matches below could not tell whose
    // colours were taken.
    EXPECT_FALSE(level->FastTravelMapSideShadeColor() == hub->FastTravelMapSideShadeColor());
    EXPECT_FALSE(level->FastTravelMapBacgroundShadeColor()
                 == hub->FastTravelMapBacgroundShadeColor());
    // The count is asserted first: with an empty list the loop would check nothing and pass.
    ASSERT_EQ(screen->SidesFrameBorders().size(), 2u);
    for (const auto& frame : screen->SidesFrameBorders()) {
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->Color() == level->FastTravelMapSideShadeColor());
    }
    ASSERT_TRUE(screen->ShadeBackground());
    EXPECT_TRUE(screen->ShadeBackground()->Color() == level->FastTravelMapBacgroundShadeColor());
}

}  // namespace
}  // namespace Game
