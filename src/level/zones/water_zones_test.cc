/*
 * Moves a hero through trigger zones frame by frame and checks the walking state, the ridden pet
 * and what the test services were asked to show. The hero starts far away at x = 50, and the zones
 * sit at x = 0, so moving between the two gives one entry and one exit. The timer tests need no
 * hero and step the clock instead.
 */
#include "level/zones/water_zones.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/zones/zones_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const CharacterPetSpawnPointId kHorse = CharacterPetSpawnPointId::Create(CharacterPetType::Wolf, 0);

class WaterZonesTest : public Testing::ZonesTest {
protected:
    // Gives every test empty settings to start from; the cooldown test installs its own over them.
    WaterZonesTest() { Testing::InstallSettings("{}"); }

    // A trigger box of size 2 at x = 0 holding `T`.
    template <class T>
    static Engine::Ref<T> Zone() {
        auto object = Object("Zone");
        auto box = object->AddComponent<Engine::BoxCollider>();
        // Centred on x = 0, the box reaches from -1 to 1.
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return object->AddComponent<T>();
    }

    // The hero: a kinematic body with `colliders` spheres spread along x, away from the zones.
    Engine::Ref<PlayerCharacter> Hero(int colliders = 1) {
        auto object = Object("Hero");
        object->Transform().SetPosition({50, 0, 0});
        // The body sits on the parent, so the sphere colliders on the child parts all lead back to
        // the one PlayerCharacter.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        for (int i = 0; i < colliders; ++i) {
            auto part = Object("Part" + std::to_string(i), object.Get());
            // Spheres of radius 0.4 placed 1.5 apart do not touch, so they can leave a zone at
            // different moments.
            part->Transform().SetLocalPosition({1.5f * static_cast<float>(i), 0, 0});
            part->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        }
        return object->AddComponent<PlayerCharacter>();
    }

    static void MoveTo(PlayerCharacter& hero, float x) {
        hero.Transform().SetPosition({x, 0, 0});
        // Trigger messages come from the physics step, so a new position has no effect on the
        // zones until a frame has run.
        StepFrame(0.02f);
    }

    std::vector<std::string>& Shown() { return zoneServices->shown; }
};

TEST_F(WaterZonesTest, WithoutTheSwimmingToolTheWaterIsBlockedAndHintsAtItsEdge) {
    // Must exist before the water is enabled, because Water looks the instance up in OnEnable and
    // does not try again.
    auto values = Object("GameplayData")->AddComponent<GameplayData>();
    values->SwimmingTool().SetValue(0);
    auto water = Zone<Water>();
    auto obstacle = Object("Obstacle")->AddComponent<Engine::NavMeshObstacle>();
    // Zone() returns water that is already enabled. Turning it off and on again runs OnEnable with
    // the obstacle in place.
    water->SceneObject()->SetActive(false);
    water->SetObstacle(obstacle);
    water->SceneObject()->SetActive(true);
    EXPECT_TRUE(water->Locked());

    auto hero = Hero();
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    EXPECT_THAT(Shown(), ElementsAre("hint on", "hint off"));
    EXPECT_EQ(hero->WalkingState(), PlayerWalkingState::Default);

    values->SwimmingTool().SetValue(1);  // bought: open at once
    EXPECT_FALSE(water->Locked());
    EXPECT_FALSE(obstacle->Enabled());
}

TEST_F(WaterZonesTest, WadingInDismountsAndWadingOutRemountsAStillActivePet) {
    for (bool stillActive : {true, false}) {
        SCOPED_TRACE(stillActive);
        NextRun();
        Shown().clear();
        zoneServices->ridden = kHorse;
        // The pet is ridden in both passes; only the list of active pets differs, and it decides
        // whether wading out restores kHorse or leaves the hero on foot.
        zoneServices->activePets =
            stillActive ? std::vector{kHorse} : std::vector<CharacterPetSpawnPointId>{};
        auto water = Zone<Water>();  // no obstacle: open water
        auto hero = Hero();
        MoveTo(*hero, 0);
        EXPECT_EQ(hero->WalkingState(), PlayerWalkingState::Fisher);
        EXPECT_TRUE(zoneServices->ridden.IsNone());
        MoveTo(*hero, 50);
        EXPECT_EQ(hero->WalkingState(), PlayerWalkingState::Default);
        EXPECT_EQ(zoneServices->ridden, stillActive ? kHorse : CharacterPetSpawnPointId::None());
    }
}

TEST_F(WaterZonesTest, APetFreeZoneGivesThePetBackOnlyWhenTheLastColliderLeft) {
    zoneServices->ridden = kHorse;
    zoneServices->activePets = {kHorse};
    Zone<NonePetZone>();
    auto hero = Hero(2);   // parts at x and x + 1.5
    // The spheres are centred at -0.5 and 1.0. The second spans 0.6 to 1.4 and so overlaps the
    // box, which ends at 1.
    MoveTo(*hero, -0.5f);  // both inside
    // "ride -1" is the dismount. It appears once for two entering colliders, because the second
    // finds no pet ridden.
    EXPECT_THAT(Shown(), ElementsAre("ride -1"));
    // The first sphere spans 0.8 to 1.6 and still overlaps; the second, now at 2.7, is out.
    MoveTo(*hero, 1.2f);  // the first still inside
    EXPECT_THAT(Shown(), ElementsAre("ride -1"));
    MoveTo(*hero, 50);
    EXPECT_THAT(Shown(), ElementsAre("ride -1", "ride 3"));

    Shown().clear();
    zoneServices->ridden = CharacterPetSpawnPointId::None();  // walking: nothing to give back
    // The remount cleared the remembered pet, so this second visit has none to return.
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WaterZonesTest, WaterWorkersWithTimeLeftGetATimerIcon) {
    zoneServices->waterCollectors = {"pond_1", "pond_2"};
    SaveArea<TradePortArea>(save)->AddWaterWorkerActivityTime("pond_1", 600);
    auto controller = Object("Timers")->AddComponent<WaterWorkerTimerController>();
    controller->OnLevelLoaded();
    // pond_2 has no paid time yet and gets no icon.
    EXPECT_THAT(Shown(), ElementsAre("icon 600 600"));

    // Adding time raises the save's event, so the icon appears without another OnLevelLoaded call,
    // and pond_1 is not shown again.
    SaveArea<TradePortArea>(save)->AddWaterWorkerActivityTime("pond_2", 120);
    EXPECT_THAT(Shown(), ElementsAre("icon 600 600", "icon 120 120"));
}

TEST_F(WaterZonesTest, ThePopupCooldownCountsFromTheLevelsLoad) {
    Testing::InstallSettings(R"({"_resourceCollectorSettings": {
        "_waterWorkerScreenCooldownInMinutes": 10}})");
    auto controller = Object("Timers")->AddComponent<WaterWorkerTimerController>();
    // Five frames of 60 seconds make 300, so the cooldown set next ends at 300 + 600 = 900
    // seconds.
    StepFrames(5, 60);  // five minutes after the load
    controller->AddPopupCooldown();
    StepFrames(9, 60);
    // 840 seconds is still within 900; two more minutes make 960, which is past it.
    EXPECT_TRUE(controller->HasPopupCooldown());  // 14 minutes
    StepFrames(2, 60);
    EXPECT_FALSE(controller->HasPopupCooldown());  // 16 minutes

    controller->AddPopupCooldown();
    NextRun();  // a reload forgets it
    controller = Object("Timers")->AddComponent<WaterWorkerTimerController>();
    // The new controller's cooldown is 0, and the check includes equality, so a frame must pass
    // before it reads false.
    StepFrames(1, 60);
    EXPECT_FALSE(controller->HasPopupCooldown());
}

}  // namespace
}  // namespace Game
