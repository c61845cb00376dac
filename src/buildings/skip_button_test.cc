/*
 * Walks a collector in and out of a trigger zone and checks when the skip button appears, how it
 * hides, and what a click leads to. The fixture builds the zone, its handler and a running timer,
 * and records the handler's two callbacks in order. Positions are moved directly, and frames are
 * then stepped so that physics reports the change.
 */
#include "buildings/skip_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/skip_time_test_support.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "save/time_container.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class SkipButtonTest : public Testing::SkipScreensTest {
protected:
    SkipButtonTest() {
        StartScreens();
        SaveArea<ExperienceArea>(save)->SetSkipTimeTutorialCompleted();
        Engine::Physics::RegisterComponentTypes();
        AddButtonFactory();
        auto zone = Engine::SceneObject::Create("Farm");
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // The zone spans x from 8 to 12, so the tests use 10 as inside and -10 as well outside.
        sphere->SetRadius(2);
        handler = zone->AddComponent<SkipButtonHandler>();
        handler->SetPlacement("farm_skip");
        handler->OnShowSkipScreen = [this] {
            calls.push_back("shown");
        };
        handler->OnCloseSkipScreen = [this](bool full) {
            calls.push_back(full ? "closed full" : "closed");
        };
        collector = Testing::CreateZoneWalker();
        // A 600-second timer started 60 seconds ago leaves 540 seconds, the 9 minutes seen in the
        // screen's trace entry. It is a fixture member because the handler keeps only a pointer to
        // it.
        timer = TimeContainer(600, services->now.AddSeconds(-60));
        StepFrame();
    }

    // Authored as a level lays it out: the factory reads its template from the scene.
    static void AddButtonFactory() {
        // Numbers in the fields refer to ids in the same text: the factory's template is component
        // 14, whose panel and button are 12 and 13. The template's parent is inactive, so the
        // template itself is never shown.
        Engine::SceneFile::Parse("SkipButtons", R"({"objects": [
          {"id": 1, "name": "SkipButtons", "components": [
            {"id": 2, "type": "Game.SkipButtonFactory", "fields": {"_template": 14}}]},
          {"id": 3, "name": "Templates", "parent": 1, "active": false},
          {"id": 10, "name": "SkipButton", "parent": 3, "components": [
            {"id": 11, "type": "Engine.UI.RectTransform"},
            {"id": 12, "type": "Engine.UI.CanvasGroup"},
            {"id": 13, "type": "Engine.UI.Button"},
            {"id": 14, "type": "Game.SkipButton", "fields": {"_canvasGroup": 12, "_button": 13}}]}]})")
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    }

    void Walk(float x) {
        collector->Transform().SetPosition({x, 0, 0});
        StepFrames(2);
    }

    Engine::Ref<SkipButtonHandler> handler;
    Engine::Ref<ResourceCollector> collector;
    TimeContainer timer;
    std::vector<std::string> calls;
};

TEST_F(SkipButtonTest, TheButtonShowsWhileTheHeroStandsInAnInitialisedZone) {
    Walk(10);
    ASSERT_EQ(handler->Targets().size(), 1u);
    EXPECT_FALSE(handler->Button());  // not initialised: the zone is ignored

    handler->Initialize(timer);
    ASSERT_TRUE(handler->Button());  // at once, the hero being inside
    StepFrames(2);
    const Engine::UI::CanvasGroup& root = *handler->Button()->VisualRoot();
    EXPECT_FLOAT_EQ(root.Alpha(), 1);
    EXPECT_EQ(root.Transform().LocalPosition(), (Engine::Vector3{10, 0, 0}));  // over the zone

    Walk(-10);
    EXPECT_FALSE(handler->Button());
    Walk(10);
    EXPECT_TRUE(handler->Button());
    handler->Deinitialize();
    EXPECT_FALSE(handler->Button());
    // Leaves and enters again, because a fresh entry is what would bring the button back if the
    // zone were still listened to.
    Walk(-10);
    Walk(10);
    EXPECT_FALSE(handler->Button());
}

TEST_F(SkipButtonTest, AHideDuringThePopInStopsIt) {
    handler->Initialize(timer);
    Walk(10);
    // The test keeps its own reference, as the handler drops its one on hiding.
    Engine::Ref<SkipButton> button = handler->Button();
    ASSERT_TRUE(button);
    handler->HideButton();
    StepFrames(4);
    // A pop-in left running would scale the button up again; the scale must stay at zero.
    EXPECT_FLOAT_EQ(button->VisualRoot()->Transform().LocalScale().x, 0);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());  // back in its pool
}

TEST_F(SkipButtonTest, AClickOpensTheScreenAndAFullSkipPlaysTheEffectAtTheRoot) {
    auto root = Engine::SceneObject::Create("Effects");
    // Placed at 12, away from the handler at 10, so the traced position shows which of the two the
    // effect used.
    root->Transform().SetPosition({12, 0, 0});
    handler->SetVfxRoot(root);
    handler->Initialize(timer);
    Walk(10);
    handler->Button()->Processed.Raise();
    StepFrames(3);
    EXPECT_THAT(calls, ElementsAre("shown"));
    EXPECT_THAT(*trace, Contains("skip_time_screen 9 farm_skip"));
    ASSERT_TRUE(Open<SkipTimeScreen>());
    EXPECT_TRUE(handler->Button());  // stays shown

    // Closing with time left reports no full skip, so the callback runs but no effect is played.
    views.closeButton->OnClick.Raise();
    StepFrames(3);
    EXPECT_THAT(calls, ElementsAre("shown", "closed"));
    EXPECT_THAT(*trace, Not(Contains("vfx 74 at 12")));

    handler->Button()->Processed.Raise();
    StepFrames(3);
    // Moves the clock past the 540 seconds left. A timer that runs out under the open screen
    // closes it and counts as fully skipped.
    services->now = services->now.AddSeconds(600);  // the timer ends while the screen is open
    StepFrames(3);
    EXPECT_THAT(calls, ElementsAre("shown", "closed", "shown", "closed full"));
    EXPECT_THAT(*trace, Contains("vfx 74 at 12"));
}

}  // namespace
}  // namespace Game
