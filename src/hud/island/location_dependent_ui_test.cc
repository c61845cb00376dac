/*
 * Tests the choice of a state as a plain function first, then the component in scenes. The fixture
 * loads a level as a scene holding a Location and builds the element in the kept-objects scene, so
 * the element survives the change of level. The tests differ in whether a GameManager exists
 * before the element wakes, since Awake both subscribes and checks only then.
 */
#include "hud/island/location_dependent_ui.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using State = LocationDependentUI::StateData;

TEST(LocationDependentUIChoiceTest, TheNamedLevelWinsThenTheFirstEmptyStateElseNone) {
    const std::vector<State> states = {
        {"", false, {}, true}, {"Hub", false, {}, false}, {"", true, {1, 2}, true}};

    struct Case {
        std::vector<State> states;
        std::string level;
        const State* expected;
    };

    const Case cases[] = {
        // The state naming the level, even after an empty one.
        {states, "Hub", &states[1]},
        {states, "Level", &states[0]},
        {{states[1]}, "Level", nullptr},
        {{}, "Hub", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        // Each case holds its own copy of the list, so the result points into that copy and never
        // equals the expected address; fields are compared instead.
        const State* chosen = LocationDependentUI::ChooseState(each.states, each.level);
        if (each.expected == nullptr) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->Location, each.expected->Location);
            EXPECT_EQ(chosen->IsActive, each.expected->IsActive);
        }
    }
}

class LocationDependentUITest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LocationDependentUITest() { Testing::InstallSettings("{}"); }

    // The level's root in a scene of that name, in place of the one before.
    static void Load(const std::string& level) {
        Engine::SceneManager::AddSceneToApplication(level, [](Engine::Scene scene) {
            Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
        });
        (void)Engine::SceneManager::LoadSceneAsync(level, Engine::LoadSceneMode::Additive);
        // The load is asynchronous, so frames are stepped before the test relies on the level.
        StepFrames(2, 0.1f);
    }

    // The element kept over level loads, hidden on the hub and moved on the island.
    Engine::Ref<Engine::SceneObject> CreateElement() {
        const auto object =
            Engine::SceneObject::Create("Counters", Engine::SceneManager::KeptObjectsScene());
        // Kept inactive while it is built, so that Awake does not run before the states are set;
        // activating it below triggers the first check.
        object->SetActive(false);
        _rect = object->AddComponent<Engine::UI::RectTransform>();
        object->AddComponent<LocationDependentUI>()->SetStates(
            {{"", false, {}, true}, {"Hub", false, {}, false}, {"Level", true, {30, 40}, true}});
        object->SetActive(true);
        return object;
    }

    Engine::Ref<Engine::UI::RectTransform> _rect;
};

TEST_F(LocationDependentUITest, AppliesAtWakeAndAfterEveryLevelLoadOfTheGameManager) {
    const auto manager =
        Engine::SceneObject::Create("GameManager", Engine::SceneManager::KeptObjectsScene())
            ->AddComponent<GameManager>();
    // The level is loaded before the element is made, so the check in Awake already finds "Hub"
    // and hides the element that was just activated.
    Load("Hub");
    const auto element = CreateElement();
    EXPECT_FALSE(element->ActiveSelf());

    // The hub goes first, leaving the new level's Location as the current one.
    Engine::SceneManager::UnloadScene(Engine::SceneManager::GetSceneByName("Hub"));
    Load("Level");
    // Raised by hand in place of a real load by the manager. The element is inactive by now, yet
    // its subscription still delivers, which is how a hidden element can come back.
    manager->OnLevelLoaded.Raise();
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(_rect->AnchoredPosition(), Engine::Vector2(30, 40));
}

TEST_F(LocationDependentUITest, WithoutAGameManagerTheElementStaysAsItIs) {
    Load("Hub");
    // The "Hub" state would hide the element; staying active shows that no state was applied.
    EXPECT_TRUE(CreateElement()->ActiveSelf());
}

}  // namespace
}  // namespace Game
