/*
 * Runs the emitter through real pickups: a wood template carries it, a collector stands near the
 * drop, and stepped frames let the collection happen. Results are read from two places, the
 * storage amounts in the save and the list of types the production services were asked about. The
 * cases cover the size and type of the drops, a collector that is not the player's, and a pickup
 * dropped twice.
 */
#include "level/objects/game_event_relative_resource_emitter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace relative_emitter_test {

using Testing::TestMotion;
using Testing::WorldObjectsTest;

class GameEventRelativeResourceEmitterTest : public WorldObjectsTest {
protected:
    // A wood template carrying the emitter, and a balloon template for what it drops.
    void AddTemplates() {
        auto wood = AddTemplate(ResourceType::Wood, TestMotion::None);
        wood->SceneObject()->AddComponent<GameEventRelativeResourceEmitter>()->SetResource(wood);
        AddTemplate(ResourceType::EventBalloon, TestMotion::None);
        // Stone can be created too, so a count of zero stone comes from the first-type rule and
        // not from a lacking template.
        AddTemplate(ResourceType::Stone, TestMotion::None);
    }

    int Held(const std::string& storage, ResourceType type) {
        // Reads the saved amount by storage name, which keeps the hero's and the worker's holdings
        // apart.
        return SaveArea<ResourceStorageArea>(save)->GetResource(storage, type);
    }
};

TEST_F(GameEventRelativeResourceEmitterTest, ACollectedPickupBringsTheEventsDropsToItsCollector) {
    struct Case {
        const char* name;
        std::vector<ResourceType> drops;
        int balloons;
        int stone;
    };

    const Case cases[] = {
        {"no event drop", {}, 0, 0},
        {"three balloons",
         {ResourceType::EventBalloon, ResourceType::EventBalloon, ResourceType::EventBalloon},
         3,
         0},
        // As many as listed, all of the first listed type.
        {"mixed list", {ResourceType::EventBalloon, ResourceType::Stone}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below expect exact totals, such as one wood and one question asked, so each
        // case needs a fresh world; templates, drops and collector are set up again after it.
        Restart();
        AddTemplates();
        productionServices->pickupEventResources = c.drops;
        auto collector = NewCollector("Player", "PlayerStorage");
        auto pickup = Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 1,
                                           ResourceBehaviourType::Static, "tree_drop");
        ASSERT_TRUE(pickup);
        // Eight steps of 0.1 make 0.8 seconds of game time for the wood and its drops to reach
        // storage.
        StepFrames(8, 0.1f);
        // The services are asked once, with the pickup's own type, even in the case where they
        // answer with nothing.
        EXPECT_EQ(productionServices->pickupsAsked, std::vector<ResourceType>{ResourceType::Wood});
        EXPECT_EQ(Held("PlayerStorage", ResourceType::Wood), 1);
        EXPECT_EQ(Held("PlayerStorage", ResourceType::EventBalloon), c.balloons);
        EXPECT_EQ(Held("PlayerStorage", ResourceType::Stone), c.stone);
    }
}

TEST_F(GameEventRelativeResourceEmitterTest, AWorkersPickupAsksForNothing) {
    AddTemplates();
    // The rule would give a balloon, so finding none below shows that the collector check stopped
    // it.
    productionServices->pickupEventResources = {ResourceType::EventBalloon};
    auto worker = NewCollector("Worker", "WorkerStorage");
    auto pickup = Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 1,
                                       ResourceBehaviourType::Static, "tree_drop");
    ASSERT_TRUE(pickup);
    StepFrames(8, 0.1f);
    // The wood arriving proves the pickup was collected, so the absence of a question is not just
    // a missed collection.
    EXPECT_EQ(Held("WorkerStorage", ResourceType::Wood), 1);
    EXPECT_TRUE(productionServices->pickupsAsked.empty());
    EXPECT_EQ(Held("WorkerStorage", ResourceType::EventBalloon), 0);
}

TEST_F(GameEventRelativeResourceEmitterTest, EveryLifeOfThePooledPickupAsksAgain) {
    AddTemplates();
    productionServices->pickupEventResources = {ResourceType::EventBalloon};
    auto collector = NewCollector("Player", "PlayerStorage");
    // The second round fails if the emitter listens to Collected only once: there would be one
    // question and one balloon instead of two of each.
    for (int life = 0; life < 2; ++life) {
        auto pickup = Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 1,
                                           ResourceBehaviourType::Static, "tree_drop");
        ASSERT_TRUE(pickup);
        StepFrames(8, 0.1f);
    }
    EXPECT_EQ(productionServices->pickupsAsked.size(), 2u);
    EXPECT_EQ(Held("PlayerStorage", ResourceType::EventBalloon), 2);
    // The balloons themselves carry no emitter: they ask nothing.
    EXPECT_EQ(Held("PlayerStorage", ResourceType::Wood), 2);
}

}  // namespace relative_emitter_test
}  // namespace Game
