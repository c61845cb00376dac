/*
 * Follows resource pickups through their life: creation one by one, in sets, in rings and over
 * time, then readiness, collection, transfer between storages, timeout and reuse. The tests
 * register a template for a type, create pickups through the static functions of Resource, step
 * frames of a chosen length and read the factory's active products or the save's storage. Tests
 * that loop over a table of cases call Restart first in each round, so templates are added again
 * every time. Expected positions and scales follow from the stepped time, so changing a frame
 * length means recomputing them.
 */
#include "level/objects/resource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "level/objects/level_factory_set.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/random_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using Testing::TestMotion;
using Testing::WorldObjectsTest;

class ResourceTest : public WorldObjectsTest {
protected:
    // The amounts of the pickups in use, in the order they were handed out.
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const auto& each : factory->ActiveProducts()) {
            amounts.push_back(each->BaseAmount());
        }
        return amounts;
    }

    // The compass angle of each pickup in use around `centre`, in degrees from +z towards +x.
    std::vector<float> Angles(const Engine::Vector3& centre) const {
        std::vector<float> angles;
        for (const auto& each : factory->ActiveProducts()) {
            const Engine::Vector3 offset = each->Transform().Position() - centre;
            // Passing x before z puts 0 degrees at +z: an offset of (2, 0, 0) gives 90.
            float angle = std::atan2(offset.x, offset.z) * Engine::Mathf::Rad2Deg;
            // The arc tangent yields -180 to 180, so a pickup at 234 degrees arrives as -126 and
            // gets 360 added. The small tolerance keeps an angle that rounding pushed just below 0
            // from becoming almost 360.
            angles.push_back(angle < -0.01f ? angle + 360 : angle);
        }
        return angles;
    }
};

// Records the save's storage updates as "<type> <new> <previous> <placement>".
struct UpdateLog {
    std::vector<std::string> lines;

    // The parameters match what the save's subscription calls. Adding 3 wood to an empty storage
    // under "tree_drop" logs "Wood 3 0 tree_drop".
    void OnUpdated(ResourceType type, int count, int previous, const std::string& placement) {
        lines.push_back(Runtime::EnumName(type) + " " + std::to_string(count) + " "
                        + std::to_string(previous) + " " + placement);
    }
};

TEST_F(ResourceTest, FlagsDecideWhenAPickupIsReady) {
    struct Case {
        const char* name;
        ResourceBehaviourType flags;
        bool readyAtOnce;
        bool readyAfterLanding;
        float height;
    };

    const Case cases[] = {
        {"default: ready when the bounce ends", ResourceBehaviourType::Default, false, true, 0},
        {"static: ready at once, raised", ResourceBehaviourType::Static, true, true, 0.2f},
        {"not to be collected by itself", ResourceBehaviourType::DontCollect, false, false, 0},
        {"static wins over not to be collected",
         ResourceBehaviourType::Static | ResourceBehaviourType::DontCollect, true, true, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddTemplate(ResourceType::Wood, TestMotion::Bounce);
        // Dropped at height 0, so the height column is exactly what the flags add.
        auto pickup = Resource::CreateDrop(ResourceType::Wood, {1, 0, 2}, 3, c.flags, "drop");
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->IsReadyToCollect(), c.readyAtOnce);
        EXPECT_NEAR(pickup->Transform().Position().y, c.height, 1e-5f);
        // These 0.6 s outlast the bounce, so a pickup that is still not ready is held back by its
        // flag and not by its motion.
        StepFrames(3, 0.2f);
        EXPECT_EQ(pickup->IsReadyToCollect(), c.readyAfterLanding);
        // The explicit call overrides even DontCollect, the one row that time alone does not make
        // ready.
        pickup->SetReadyToCollect();
        EXPECT_TRUE(pickup->IsReadyToCollect());
    }
}

TEST_F(ResourceTest, AGoldenPickupIsWorthFiveTimesButKeptByItsBaseAmount) {
    AddTemplate(ResourceType::Wood, TestMotion::None);
    auto collector = NewCollector("Worker", "Bag");
    // With 2 of 12 taken below, 10 places stay free, which is the border that the next two pickups
    // lie on either side of.
    collector->GetResourceStorage()->SetResourceLimit(12);
    (void)collector->GetResourceStorage()->AddResource(ResourceType::Wood, 2);
    const auto flags = ResourceBehaviourType::Golden
                       | ResourceBehaviourType::DontWasteAvailablePlace
                       | ResourceBehaviourType::Static;

    // All three lie 9 units off, out of the collector's reach, so that only the one moved later is
    // taken.
    auto fits = Resource::CreateDrop(ResourceType::Wood, {9, 0, 0}, 10, flags, "drop");
    auto tooLarge = Resource::CreateDrop(ResourceType::Wood, {9, 0, 0}, 11, flags, "drop");
    auto huge = Resource::CreateDrop(ResourceType::Wood, {9, 0, 0}, 1'000'000'000, flags, "drop");

    EXPECT_EQ(fits->Amount(), 50);
    // The room is compared with the base amount: 10 fits into 10 places although the pickup is
    // worth 50, and 11 does not.
    EXPECT_TRUE(fits->DontWaste(*collector));
    EXPECT_FALSE(tooLarge->DontWaste(*collector));
    // Five times 1,000,000,000 exceeds a 32-bit integer, so the amount stops at the largest value
    // instead of wrapping to a negative one.
    EXPECT_EQ(huge->Amount(), std::numeric_limits<std::int32_t>::max());
    // The golden look swaps every slot but the outline's.
    const auto& materials = fits->MeshRenderer()->SharedMaterials();
    EXPECT_EQ(materials[0]->Name(), "Gold");
    EXPECT_EQ(materials[1]->Name(), "Object_Stroke_Wood");

    // Taken past the room, since it is not to be wasted.
    fits->Transform().SetPosition({0.5f, 0, 0});
    StepFrames(2);
    // The 2 already held plus the golden worth of 50 give 52, far above the limit of 12.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Bag", ResourceType::Wood), 52);
}

TEST_F(ResourceTest, AnUncollectedDropShrinksAwayAfterItsTimeout) {
    for (const bool dontDestroy : {false, true}) {
        SCOPED_TRACE(dontDestroy ? "kept" : "timed out");
        Restart();
        AddTemplate(ResourceType::Wood, TestMotion::None);
        const auto flags =
            dontDestroy ? ResourceBehaviourType::DontDestroy : ResourceBehaviourType::Default;
        auto pickup = Resource::CreateDrop(ResourceType::Wood, {5, 0, 0}, 1, flags, "drop");

        // 79 frames of 0.125 s make 9.875 s, one frame short of the 10 s timeout, so the scale is
        // still full.
        StepFrames(79, 0.125f);
        EXPECT_NEAR(pickup->Transform().LocalScale().x, 1, 1e-5f);
        // The wait ends in the frame at 10 s, whose time already counts for the shrink.
        StepFrame(0.125f);
        // The shrink lasts 0.3 s, so its first 0.125 s leave a scale of about 0.583.
        EXPECT_NEAR(pickup->Transform().LocalScale().x, dontDestroy ? 1 : 1 - 0.125f / 0.3f, 1e-4f);
        // Two more frames bring the shrink to 0.375 s, past its end, and the scale rests at 0.
        StepFrames(2, 0.125f);
        EXPECT_NEAR(pickup->Transform().LocalScale().x, dontDestroy ? 1 : 0, 1e-4f);
        // The pickup goes back to the factory one frame after the scale has reached 0; a kept one
        // stays active.
        StepFrame(0.125f);
        EXPECT_EQ(factory->ActiveProducts().size(), dontDestroy ? 1u : 0u);
        EXPECT_EQ(pickup->SceneObject()->ActiveSelf(), dontDestroy);
    }
}

TEST_F(ResourceTest, SetsSplitTheAmountIntoAtMostFivePickups) {
    struct Case {
        int amount;
        std::vector<int> expected;
    };

    // The remainder goes to the first pickups, one unit each: 7 is five times 1 with 2 left over,
    // giving 2, 2, 1, 1, 1. Amounts below five give fewer pickups instead of empty ones, and 0
    // gives none.
    const Case cases[] = {{7, {2, 2, 1, 1, 1}}, {3, {1, 1, 1}}, {0, {}}, {23, {5, 5, 5, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Restart();
        AddTemplate(ResourceType::Stone, TestMotion::None);
        const auto set = Resource::CreateSet(ResourceType::Stone, {1, 0, 1}, c.amount,
                                             ResourceBehaviourType::Default, "drop");
        EXPECT_EQ(set.size(), c.expected.size());
        EXPECT_EQ(Amounts(), c.expected);
        for (const auto& each : set) {
            // This overload does not scatter the pickups; they all start at the given point.
            EXPECT_EQ(each->Transform().Position(), (Engine::Vector3{1, 0, 1}));
        }
    }
}

TEST_F(ResourceTest, RingSetsSpreadEvenlyFromARandomAngle) {
    struct Case {
        int amount;
        std::vector<int> expected;
        std::vector<float> angles;
    };

    // Neighbours lie 360 divided by the number of pickups apart, starting at 90. Five are 72
    // degrees apart, so the last is at 90 + 288 = 378, which reads as 18; six are 60 apart. The
    // number is not fixed at five: 12 divides evenly into six pickups of 2, while 11 makes five
    // with the extra unit in the first.
    const Case cases[] = {
        {5, {1, 1, 1, 1, 1}, {90, 162, 234, 306, 18}},
        {12, {2, 2, 2, 2, 2, 2}, {90, 150, 210, 270, 330, 30}},
        {11, {3, 2, 2, 2, 2}, {90, 162, 234, 306, 18}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Restart();
        // Scripts the random start angle as 90, without which the expected angles could not be
        // written down.
        Engine::Testing::ScriptedRandom::Install()->Floats({90});
        AddTemplate(ResourceType::Stone, TestMotion::None);
        const Engine::Vector3 centre{2, 0, -1};
        (void)Resource::CreateSet(ResourceType::Stone, centre, c.amount, 2,
                                  ResourceBehaviourType::Default, "drop");
        EXPECT_EQ(Amounts(), c.expected);
        const auto angles = Angles(centre);
        // A wrong count has to stop the test here, since the loop below indexes both lists.
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i) {
            EXPECT_NEAR(angles[i], c.angles[i], 0.01f) << i;
            EXPECT_NEAR(Engine::Vector3::Distance(
                            factory->ActiveProducts()[i]->Transform().Position(), centre),
                        2, 1e-4f);
        }
    }
}

TEST_F(ResourceTest, DistributedSetsDropOnePickupPerPeriod) {
    struct Case {
        int amount;
        int maxAmountToSpawn;
        // The amounts in use after each second; the set is complete after the last.
        std::vector<std::vector<int>> seconds;
    };

    // One pickup appears per second and the surplus sits in the first: 11 comes out as 3 and then
    // four times 2. Each inner list repeats the earlier pickups, because DontDestroy keeps them in
    // use.
    const Case cases[] = {
        {3, 5, {{1}, {1, 1}, {1, 1, 1}}},
        {11, 4, {{3}, {3, 2}, {3, 2, 2}, {3, 2, 2, 2}, {3, 2, 2, 2, 2}}},
        {0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Restart();
        AddTemplate(ResourceType::Stone, TestMotion::None);
        auto random = Engine::Testing::ScriptedRandom::Install();
        // Each pickup draws two offsets, one for x and one for the height. No pickup holds less
        // than one unit, so one pair per unit is enough.
        for (int i = 0; i < c.amount; ++i) {
            random->Floats({0, 0});
        }
        // The set is a routine and needs a behaviour to run on; a plain one plays the chest.
        auto runner = Engine::SceneObject::Create("Chest")->AddComponent<Testing::PlainBehaviour>();
        int created = 0;
        int completed = 0;
        runner->StartRoutine(Resource::CreateDistributedSet(
            ResourceType::Stone, {0, 1, 0}, c.amount, ResourceBehaviourType::DontDestroy, "chest",
            1, c.maxAmountToSpawn, [&] { ++completed; }, [&](Resource&) { ++created; }));
        for (const auto& expected : c.seconds) {
            // Tested before each step, so completion reported ahead of the last pickup would fail
            // here.
            EXPECT_EQ(completed, 0);
            StepFrame(1);
            EXPECT_EQ(Amounts(), expected);
        }
        EXPECT_EQ(created, c.seconds.empty() ? 0 : static_cast<int>(c.seconds.back().size()));
        // For an amount of 0 no frame was stepped, so the routine has to complete within
        // StartRoutine itself.
        EXPECT_EQ(completed, 1);
        // Offsets lie in x and the height: ((1 + 0) x 0.25, 1 + (1 + 0) x 0.25, 0) here.
        if (!factory->ActiveProducts().empty()) {
            EXPECT_EQ(factory->ActiveProducts()[0]->Transform().Position(),
                      (Engine::Vector3{0.25f, 1.25f, 0}));
        }
    }
}

TEST_F(ResourceTest, ATransferFollowsBothHoldersAndPlaysFeedbackOnlyFromThePlayer) {
    // Only the sender's storage name differs between the two rounds, which ties the feedback to
    // the player's storage.
    for (const std::string sender : {"PlayerStorage", "WorkerStorage"}) {
        SCOPED_TRACE(sender);
        Restart();
        AddTemplate(ResourceType::Wood, TestMotion::Bounce);
        auto from = NewStorage(sender);
        auto to = NewStorage("Receiver");
        to->Transform().SetPosition({4, 0, 0});
        std::vector<ResourceType> arrived;
        auto pickup = Resource::CreateTransfer(ResourceType::Wood, *from, *to,
                                               [&](ResourceType type) { arrived.push_back(type); });
        ASSERT_TRUE(pickup);
        // Not ready while in flight, so that a collector on the way does not take it.
        EXPECT_FALSE(pickup->IsReadyToCollect());
        StepFrame(0.25f);
        // Half way: the middle of the line, two units up at the top of the arc.
        EXPECT_NEAR(pickup->Transform().Position().x, 2, 1e-4f);
        EXPECT_NEAR(pickup->Transform().Position().y, 2.5f, 1e-4f);
        // The receiver moves in mid-flight. Ending at z = 6 shows that the target is followed and
        // not fixed at the start.
        to->Transform().SetPosition({4, 0, 6});
        StepFrame(0.25f);
        EXPECT_NEAR(pickup->Transform().Position().z, 6, 1e-4f);
        // The pickup is at the receiver after 0.5 s, but the callback and the return to the
        // factory come one frame later.
        EXPECT_TRUE(arrived.empty());
        StepFrame(0.25f);
        EXPECT_EQ(arrived, std::vector<ResourceType>{ResourceType::Wood});
        EXPECT_TRUE(factory->ActiveProducts().empty());
        const std::vector<std::string> feedback = sender == "PlayerStorage"
                                                      ? std::vector<std::string>{"collect Wood"}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(worldServices->log, feedback);
    }
}

TEST_F(ResourceTest, TheCollectorCreditsThePickupWithItsPlacementAndItFliesToIt) {
    struct Case {
        const char* name;
        ResourceBehaviourType flags;
        bool intro;
        std::vector<std::string> updates;
    };

    // In the last two rows the pickup is still collected and still flies; only the storage update
    // is left out, so an empty list does not mean that it stayed on the ground.
    const Case cases[] = {
        {"a drop", ResourceBehaviourType::Static, false, {"Wood 3 0 tree_drop"}},
        {"paid already",
         ResourceBehaviourType::Static | ResourceBehaviourType::AlreadyCredited,
         false,
         {}},
        {"in the intro", ResourceBehaviourType::Static, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewLevel([&](Location& level) { level.SetIntroScene(c.intro); });
        AddTemplate(ResourceType::Wood, TestMotion::Bounce);
        auto collector = NewCollector("Player", "PlayerStorage");
        collector->Transform().SetPosition({0, 0, 0});
        UpdateLog updates;
        // Subscribed before the drop exists, so the log holds whatever the collection writes to
        // the storage.
        SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdatedEvent(
            "PlayerStorage", &updates, &UpdateLog::OnUpdated);
        auto pickup =
            Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 3, c.flags, "tree_drop");
        std::vector<std::string> collected;
        pickup->Collected.Add(
            [&](IBaseResource&, ResourceCollector& by) { collected.push_back(by.Id()); });

        // Queued in the frame it enters the zone, taken in the next one.
        StepFrames(2, 0.1f);
        EXPECT_EQ(collected, std::vector<std::string>{"Player"});
        EXPECT_TRUE(pickup->WasCollected());
        EXPECT_EQ(updates.lines, c.updates);
        // Half of the 0.2 s flight towards a unit above the collector.
        EXPECT_NEAR(pickup->Transform().Position().y, 0.2f + (1 - 0.2f) * 0.5f, 1e-4f);
        // The 0.2 s flight ends in this frame while the pickup is still in use; the next frame
        // releases it.
        StepFrame(0.1f);
        EXPECT_FALSE(factory->ActiveProducts().empty());
        StepFrame(0.1f);
        EXPECT_TRUE(factory->ActiveProducts().empty());
        // The subscription points at a log that dies with this round, so it has to be removed
        // before the loop goes on.
        SaveArea<ResourceStorageArea>(save)->UnsubscribeResourceUpdatedEvent(
            "PlayerStorage", &updates, &UpdateLog::OnUpdated);
    }
}

TEST_F(ResourceTest, EachLifeStartsWithoutListenersOrMask) {
    AddTemplate(ResourceType::Wood, TestMotion::None);
    auto first = Resource::CreateDrop(ResourceType::Wood, {9, 0, 0}, 1,
                                      ResourceBehaviourType::Static, "drop");
    int collected = 0;
    first->Collected.Add([&](IBaseResource&, ResourceCollector&) { ++collected; });
    // The mask admits only the named collector, which makes the player's refusal here and
    // acceptance in the second life a test of the reset.
    first->SetCollectMask({"Princess"});
    EXPECT_FALSE(first->CanCollect("Player"));
    first->Destroy();

    int initialized = 0;
    // Added between two lives, this listener is still called when the next one begins, unlike
    // those on Collected.
    first->Initialized.Add([&](IBaseResource&) { ++initialized; });
    auto second = Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 1,
                                       ResourceBehaviourType::Static, "drop");
    // The checks below mean something only if the same object came back; a new pickup would have
    // neither mask nor listeners anyway.
    ASSERT_EQ(second.Get(), first.Get());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(second->CanCollect("Player"));
    auto collector = NewCollector("Player", "PlayerStorage");
    StepFrames(2);
    // The listener of the first life must stay silent although the pickup is collected in its
    // second.
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(second->WasCollected());
}

TEST_F(ResourceTest, WithoutRoomTheHerosPickupHopsOnceAndStays) {
    AddTemplate(ResourceType::Wood, TestMotion::None);
    auto collector = NewCollector("Player", "Bag");
    // The single place is filled by the wood added next, so a pickup without
    // DontWasteAvailablePlace is refused.
    collector->GetResourceStorage()->SetResourceLimit(1);
    (void)collector->GetResourceStorage()->AddResource(ResourceType::Wood, 1);
    auto pickup = Resource::CreateDrop(ResourceType::Wood, {0.5f, 0, 0}, 2,
                                       ResourceBehaviourType::Static, "drop");
    StepFrames(2, 0.125f);
    // The exact list also shows that each message is given once, not in every frame spent in the
    // zone.
    EXPECT_EQ(worldServices->log, (std::vector<std::string>{"no place", "cant collect"}));
    StepFrame(0.125f);
    // A quarter of the hop: sin(pi / 4) units up.
    const auto& model = *pickup->MeshRoot();
    // The hop moves the mesh root in local space, so the height is read there and not from the
    // pickup's own position.
    EXPECT_NEAR(model.LocalPosition().y, std::sin(std::numbers::pi_v<float> / 4), 1e-4f);
    // These frames bring the hop's time to 0.75 s, past its 0.5 s. Had a second hop followed at
    // once, the model would now be in the air instead of at zero.
    StepFrames(5, 0.125f);
    EXPECT_EQ(model.LocalPosition(), Engine::Vector3::Zero());
    EXPECT_FALSE(pickup->WasCollected());
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Bag", ResourceType::Wood), 1);
}

TEST_F(ResourceTest, TheLevelsFactorySetHoldsTheBuiltInTemplatesWhichLandAndAreCredited) {
    RegisterBuildingsComponentTypes();  // the set's market rows
    // The fixture's factory has to be gone before the level's set brings its own, and the frame
    // stepped next lets the destruction take effect.
    Engine::Object::Destroy(factory->SceneObject().Get());
    StepFrame();
    auto builtIn = LevelFactorySet::Create();
    ASSERT_TRUE(ResourceFactory::Instance());
    auto collector = NewCollector("Player", "PlayerStorage");
    for (const ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Money}) {
        SCOPED_TRACE(Runtime::EnumName(type));
        // The types share one storage and one level without a restart, so the gain is measured
        // against the amount held before.
        const int before = SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type);
        auto pickup =
            Resource::CreateDrop(type, {0.5f, 1, 0}, 2, ResourceBehaviourType::Golden, "demo");
        ASSERT_TRUE(pickup);
        // An index of -1 would mean that the built-in template has no material slot to flash.
        EXPECT_NE(pickup->FlashMaterialIndex(), -1);
        // Within 0.8 s the pickup has to land, become ready and be taken; golden, its 2 units
        // credit 10.
        StepFrames(8, 0.1f);
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type), before + 10);
    }
}

TEST_F(ResourceTest, ATypeWithoutTemplateGivesNoPickup) {
    AddTemplate(ResourceType::Wood, TestMotion::None);
    // Captures the console so that the last check can demand a message about the missing template.
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(
        Resource::CreateDrop(ResourceType::Stone, {}, 1, ResourceBehaviourType::Default, "drop"));
    // A set gives an empty list, not one of null pickups.
    EXPECT_TRUE(
        Resource::CreateSet(ResourceType::Stone, {}, 7, ResourceBehaviourType::Default, "drop")
            .empty());
    EXPECT_FALSE(console.Entries().empty());
}

TEST_F(ResourceTest, TheSpawnPointBesideTheHeroLiesOnTheMesh) {
    struct Case {
        const char* name;
        Engine::Vector3 ground;
        Engine::Vector3 size;
        Engine::Vector3 expected;
    };

    // The hero stands at (0, 0, 0); the ground is a walkable box with its top at height 0.
    // Candidates snap within 10 units.
    const Case cases[] = {
        {"only +x near the mesh, though farthest once snapped", {12, 0, 0}, {2, 1, 2}, {11, 0, 0}},
        {"no candidate near the mesh: -z unsnapped", {40, 0, 40}, {2, 1, 2}, {0, 0, -3}},
        {"all on the mesh: the first of the nearest", {0, 0, 0}, {20, 1, 20}, {0, 0, -3}},
    };
    // With a distance of 3, the candidate at +x in the first row is 8 units from the box edge at x
    // = 11 and snaps. The one at -z is about 11.2 units from the nearest corner, (11, 0, -1), and
    // so out of range. In the last row all candidates are equally near and the first, at -z, wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddNavigationGround(c.ground, c.size);
        StartLevelWithHero({0, 0, 0});
        // The point is computed from the hero's position, so without a hero the checks below have
        // no meaning.
        ASSERT_TRUE(Location::WasPlayerSpawned());
        const Engine::Vector3 point = Resource::GetSpawnPositionAroundPlayer(3);
        // Recast keeps the mesh an agent's radius inside the box's edges.
        EXPECT_NEAR(point.x, c.expected.x, 0.75f);
        EXPECT_NEAR(point.y, c.expected.y, 0.2f);
        EXPECT_NEAR(point.z, c.expected.z, 0.75f);
    }
}

}  // namespace
}  // namespace Game
