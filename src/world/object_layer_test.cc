/*
 * Checks the layer getters against the engine's own lookup, the area getters against fixed
 * numbers, and both kinds of layer getter against a table that lacks the name. The fixture loads
 * the project's layer file before each test body. The last test resets the process state first,
 * which drops both that file's layers and the numbers the getters have cached.
 */
#include "world/object_layer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/layers.h"
#include "platform/runtime/process_resets.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

class ObjectLayerTest : public ::testing::Test {
protected:
    ObjectLayerTest() {
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    }

    // As a member it is constructed before the constructor body, so its scope is already open when
    // the layer table is loaded and ends only when the fixture is destroyed.
    Runtime::ScopedProcessReset _reset;
};

TEST_F(ObjectLayerTest, LayersAndMasksResolveThroughTheLayerTable) {
    // Plain function pointers suffice because the getters are static; each row ties a table name
    // to its two getters.
    struct Case {
        const char* name;
        int (*layer)();
        int (*mask)();
    };

    const Case cases[] = {
        {"Default", &ObjectLayer::Default, &ObjectLayerMask::Default},
        {"Water", &ObjectLayer::Water, &ObjectLayerMask::Water},
        {"Player", &ObjectLayer::Player, &ObjectLayerMask::Player},
        {"PlayerTrigger", &ObjectLayer::PlayerTrigger, &ObjectLayerMask::PlayerTrigger},
        {"Resource", &ObjectLayer::Resource, &ObjectLayerMask::Resource},
        {"ResourceTrigger", &ObjectLayer::ResourceTrigger, &ObjectLayerMask::ResourceTrigger},
        {"DefaultTrigger", &ObjectLayer::DefaultTrigger, &ObjectLayerMask::DefaultTrigger},
        {"Projectile", &ObjectLayer::Projectile, &ObjectLayerMask::Projectile},
        {"InreriorObject", &ObjectLayer::InreriorObject, &ObjectLayerMask::InreriorObject},
        {"Sand", &ObjectLayer::Sand, &ObjectLayerMask::Sand},
        {"SandTrigger", &ObjectLayer::SandTrigger, &ObjectLayerMask::SandTrigger},
        {"3D to 2D 2nd", &ObjectLayer::Render3Dto2DSecond, &ObjectLayerMask::Render3Dto2DSecond},
        {"3D to 2D", &ObjectLayer::Render3Dto2D, &ObjectLayerMask::Render3Dto2D},
        {"UI", &ObjectLayer::UI, &ObjectLayerMask::UI},
        {"Construction", &ObjectLayer::Construction, &ObjectLayerMask::Construction},
        {"ConstructionTrigger", &ObjectLayer::ConstructionTrigger,
         &ObjectLayerMask::ConstructionTrigger},
        {"LiquidZone", &ObjectLayer::LiquidZone, &ObjectLayerMask::LiquidZone},
        {"LiquidZoneTrigger", &ObjectLayer::LiquidZoneTrigger, &ObjectLayerMask::LiquidZoneTrigger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int layer = Engine::Layers::NameToLayer(c.name);
        // Stops here for a name the file lacks: the getter would return the same -1 and pass the
        // comparison, and 1 << -1 below is undefined.
        ASSERT_GE(layer, 0);
        EXPECT_EQ(c.layer(), layer);
        EXPECT_EQ(c.mask(), 1 << layer);
    }
    EXPECT_EQ(ObjectLayerMask::ProjectileTarget(),
              ObjectLayerMask::Default() | ObjectLayerMask::Player());
    EXPECT_EQ(ObjectLayerMask::ConstructionObstacle(),
              ObjectLayerMask::Construction() | ObjectLayerMask::Default());
    // Pins one number from the data file itself, since the loop above would follow the file if its
    // layers were renumbered.
    EXPECT_EQ(ObjectLayer::InreriorObject(), 14);
}

TEST_F(ObjectLayerTest, AreasResolveThroughTheNavigationTable) {
    struct Case {
        int (*area)();
        int (*mask)();
        // Written out rather than looked up, so a renumbered area fails here instead of changing
        // both sides of the comparison.
        int expected;
    };

    const Case cases[] = {
        {&NavMeshLayer::Walkable, &NavMeshLayerMask::Walkable, 0},
        {&NavMeshLayer::NotWalkable, &NavMeshLayerMask::NotWalkable, 1},
        {&NavMeshLayer::Jump, &NavMeshLayerMask::Jump, 2},
        {&NavMeshLayer::Water, &NavMeshLayerMask::Water, 3},
        {&NavMeshLayer::EnemyGround, &NavMeshLayerMask::EnemyGround, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.area(), c.expected);
        EXPECT_EQ(c.mask(), 1 << c.expected);
    }
    EXPECT_EQ(NavMeshLayerMask::Mask(33), 2);  // the area number is taken modulo 32
}

TEST_F(ObjectLayerTest, ALayerTheTableLacksAddsNoBit) {
    Runtime::ResetProcessState();  // the built-in table: no "Player"
    EXPECT_EQ(ObjectLayer::Player(), -1);
    EXPECT_EQ(ObjectLayerMask::Player(), 0);
    // Default is layer 0 in the built-in table, so its bit is 1 << 0 = 1; Player adds 0, and 1 | 0
    // = 1.
    EXPECT_EQ(ObjectLayerMask::ProjectileTarget(), 1);
}

}  // namespace
}  // namespace Game
