/*
 * Tests the swimming and the catch on dropped pickups, stepping frames by hand. DropFish builds a
 * template, drops a pickup from it and keeps the pickup's behaviour in a field; the catch tests
 * then call BeginFishing and EndFishing directly instead of going through a trigger. Results are
 * read from the pickup's readiness, CatchLeft and the statistics log, or from where the fish swam.
 * Tests that loop over cases call Restart to begin each one afresh.
 */
#include "level/objects/fish_resource_behaviour.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random_test_support.h"

namespace Game {
namespace {

using Testing::TestMotion;
using Testing::WorldObjectsTest;

class FishResourceBehaviourTest : public WorldObjectsTest {
protected:
    // A health-bar factory whose fish bar is the built-in player bar's template.
    static void AddCatchBars() {
        auto templates = Engine::SceneObject::Create("BarTemplates");
        templates->SetActive(false);
        auto bar = Engine::Prefab::Load("HealthBars/PlayerHealthBar")
                       ->Instantiate(&templates->Transform())
                       ->GetComponent<BaseHealthBar>();
        bar->SetType(HealthBarType::Fish);
        auto object = Engine::SceneObject::Create("HUD");
        // The object stays inactive until the templates are set, so the factory does not come
        // alive without them.
        object->SetActive(false);
        object->AddComponent<HealthBarFactory>()->SetTemplates({bar});
        object->SetActive(true);
    }

    // A fish template (its alternative motion) swimming at height -0.5; its pickup dropped at
    // `position` with the alternative behaviour.
    Engine::Ref<Resource> DropFish(const Engine::Vector3& position, bool stationary = false) {
        auto fishTemplate = AddTemplate(ResourceType::Fish, TestMotion::Bounce);
        auto* object = fishTemplate->SceneObject().Get();
        auto model = Engine::SceneObject::Create("FishModel", object->Transform());
        auto fish = object->AddComponent<FishResourceBehaviour>();
        fish->SetMesh(model);
        fish->SetResource(fishTemplate, FishResourceType::Fish1);
        fish->SetHeight(-0.5f);
        fish->SetStationary(stationary);
        // The fish behaviour takes the second place, which the AlternativeBehavior flag of the
        // drop selects.
        fishTemplate->SetBehaviours(fishTemplate->MainBehaviour(), fish);
        // A scripted 0 sets the starting phase of the swim, t = 0 * PI, so the course is the same
        // in each run.
        Engine::Testing::ScriptedRandom::Install()->Floats({0});
        auto pickup = Resource::CreateDrop(ResourceType::Fish, position, 1,
                                           ResourceBehaviourType::AlternativeBehavior
                                               | ResourceBehaviourType::DontDestroy,
                                           "fishing");
        // Taken from the dropped pickup, not from the template built above.
        behaviour = pickup->SceneObject()->GetComponent<FishResourceBehaviour>();
        return pickup;
    }

    Engine::Ref<FishResourceBehaviour> behaviour;
};

TEST_F(FishResourceBehaviourTest, ACatchTakesItsTimeAndShowsABarOnlyWhenLongEnough) {
    struct Case {
        const char* name;
        float multiplier;
    };

    // Frames of 0.1 s; the catch time is the settings' time for the fish times the multiplier.
    const Case cases[] = {{"long catch", 0.5f}, {"short catch", 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddCatchBars();
        auto collector = NewCollector("Player", "PlayerStorage");
        collector->Transform().SetPosition({20, 0, 0});
        auto pickup = DropFish({0, 0, 0});
        // Gives InitializeRoutine time to pass its first yield and store the ready callback,
        // without which a finished catch could not make the pickup ready.
        StepFrames(2, 0.1f);
        EXPECT_FALSE(pickup->IsReadyToCollect());
        const float catchTime = behaviour->FishCatchTime() * c.multiplier;
        const bool withBar = catchTime >= FishResourceBehaviour::TimeToShowHealthBar;

        behaviour->BeginFishing(*collector, c.multiplier);
        // The small slack absorbs float error: a quotient of 5.00001 still counts as 5 frames,
        // while 5.5 rounds up to 6.
        const int frames = static_cast<int>(std::ceil(catchTime / 0.1f - 1e-4f));
        if (withBar) {
            // No frame has passed yet: BeginFishing itself runs the routine up to its first yield.
            EXPECT_FLOAT_EQ(behaviour->CatchLeft(), 1);
            StepFrames(frames - 1, 0.1f);
            EXPECT_FALSE(pickup->IsReadyToCollect());
            EXPECT_GT(behaviour->CatchLeft(), 0);
            ASSERT_TRUE(behaviour->CatchBar());
            EXPECT_NEAR(behaviour->CatchBar()->Value(), behaviour->CatchLeft(), 1e-5f);
            // Rounding may leave a sliver for one more frame.
            StepFrames(2, 0.1f);
        }
        // The short catch arrives here without a frame stepped since BeginFishing, as its routine
        // does not yield.
        EXPECT_FALSE(behaviour->CatchBar());
        EXPECT_TRUE(pickup->IsReadyToCollect());
        // Exactly one entry, so the extra frame must not count the fish twice.
        EXPECT_EQ(worldServices->log, std::vector<std::string>{"stat FishCaught 1"});
    }
}

TEST_F(FishResourceBehaviourTest, ACancelledCatchLeavesTheFishUncollectable) {
    auto collector = NewCollector("Player", "PlayerStorage");
    collector->Transform().SetPosition({20, 0, 0});
    auto pickup = DropFish({0, 0, 0});
    StepFrames(2, 0.1f);
    // The catch must still be running after one frame; the multiplier of 10 stretches it.
    behaviour->BeginFishing(*collector, 10);
    StepFrame(0.1f);
    behaviour->EndFishing(*collector);
    // Ten seconds of further frames, in which a routine that still ran would go on counting down.
    StepFrames(20, 0.5f);
    EXPECT_FALSE(pickup->IsReadyToCollect());
    EXPECT_FLOAT_EQ(behaviour->CatchLeft(), 0);
    EXPECT_TRUE(worldServices->log.empty());
}

TEST_F(FishResourceBehaviourTest, AFishSwimsAFigureOfEightUnlessStationary) {
    for (const bool stationary : {false, true}) {
        SCOPED_TRACE(stationary ? "stationary" : "swimming");
        Restart();
        auto pickup = DropFish({1, 0, 1}, stationary);
        StepFrames(10, 0.1f);
        const Engine::Vector3 position = pickup->Transform().Position();
        if (stationary) {
            // The pickup keeps its place; only the mesh below it goes to the set height.
            EXPECT_EQ(position, (Engine::Vector3{1, 0, 1}));
            EXPECT_FLOAT_EQ(behaviour->Mesh()->LocalPosition().y, -0.5f);
        } else {
            EXPECT_FLOAT_EQ(position.y, -0.5f);
            // Both points have height -0.5, so only horizontal travel counts. The bound of 3.3
            // below is the default half-extent 3 times factor 1, plus 0.3 for one frame of 0.1 s
            // at wander speed 3.
            EXPECT_GT(Engine::Vector3::Distance(position, {1, -0.5f, 1}), 0.5f);
            // Inside the figure: at most the area's half-extents around its origin, plus a step.
            EXPECT_LE(std::abs(position.x - 1), 3.3f);
            EXPECT_LE(std::abs(position.z - 1), 3.3f);
        }
    }
}

}  // namespace
}  // namespace Game
