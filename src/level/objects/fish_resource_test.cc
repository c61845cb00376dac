/*
 * Checks how a fish pickup's amount follows the rod and which fish the fishing zones react to. The
 * fixture installs the settings and puts fish templates behind a factory; the tests then make fish
 * with FishResource::Create and hand their colliders straight to a zone's enter and exit handlers,
 * so no physics step is needed. Results are read from the zone's Targets(), the marker's colour or
 * the log of worldServices. The rod and the fisher level come from the save, which a test has to
 * set before a fish enters.
 */
#include "level/objects/fish_resource.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/shader.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::WorldObjectsTest;

class FishResourceTest : public WorldObjectsTest {
protected:
    // Fish1: count 3 with the rod's bonus, level 1; Fish3: count 1, level 3.
    FishResourceTest() {
        Testing::InstallSettings(R"({"_resourceEmitterParameters": {
            "_fishCountSettings": [{"_type": "Fish1", "_count": 3, "_toolBonus": "FishingRod"},
                {"_type": "Fish3", "_count": 1}],
            "_fishSettings": [{"_type": "Fish1", "_level": 1}, {"_type": "Fish3", "_level": 3}]}})");
        gameplay = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
        auto templates = Engine::SceneObject::Create("FishTemplates");
        // With the parent switched off, the templates under it are inactive in the hierarchy and
        // take no part in the scene themselves.
        templates->SetActive(false);
        std::vector<Engine::Ref<FishResource>> fish;
        for (FishResourceType type : {FishResourceType::Fish1, FishResourceType::Fish3}) {
            auto object =
                Engine::SceneObject::Create(Runtime::EnumName(type), templates->Transform());
            // Enter looks this collider up on the created fish and dereferences it, so the
            // templates need one.
            object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
            auto pickup = object->AddComponent<Resource>();
            pickup->SetType(ResourceType::Fish);
            auto each = object->AddComponent<FishResource>();
            each->SetType(type);
            each->SetParts(pickup, nullptr);
            fish.push_back(each);
        }
        Engine::SceneObject::Create("FishFactory")
            ->AddComponent<FishResourceFactory>()
            ->SetTemplates(fish);
        collector = NewCollector("Player", "PlayerStorage");
    }

    // A zone of `T` beside the collector, its trigger listener.
    template <class T>
    Engine::TriggerListener& Zone() {
        auto zone = Engine::SceneObject::Create("FishingZone")->AddComponent<T>();
        // For a T without this base the branch is not compiled, so T needs no
        // SetResourceCollector.
        if constexpr (std::is_base_of_v<BaseFishingTrigger, T>) {
            zone->SetResourceCollector(collector);
        }
        zones.push_back(zone);
        return *zone;
    }

    static void Enter(Engine::TriggerListener& zone, FishResource& fish) {
        zone.OnTriggerEnter(*fish.SceneObject()->GetComponent<Engine::SphereCollider>());
    }

    void OwnRod(bool owned) {
        // The level index counts from zero: 0 is the first level owned, -1 is none.
        SaveArea<PurchasesArea>(save)
            ->GetUpgradeLevelContainer("", UpgradeType::FishingRod)
            .SetLevelIndex(owned ? 0 : -1);
    }

    Engine::Ref<GameplayData> gameplay;
    Engine::Ref<ResourceCollector> collector;
    // Held by their common base, so zones of different types fit in one list.
    std::vector<Engine::Ref<Engine::Behaviour>> zones;
};

// Fish1 has a count of 3, and the rod adds its value less one: rod 2 gives 3 + 1 = 4, rod 3 gives
// 3 + 2 = 5. The fish is created once and no frame is stepped after the rod changes, so the new
// amount has to show at once.
TEST_F(FishResourceTest, AFishFollowsTheRodWhileItSwims) {
    gameplay->FishingRod().SetValue(2);
    auto fish = FishResource::Create(FishResourceType::Fish1, {}, "fishing");
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->Pickup()->BaseAmount(), 4);
    EXPECT_EQ(fish->Pickup()->Placement(), "fishing");
    gameplay->FishingRod().SetValue(3);
    EXPECT_EQ(fish->Pickup()->BaseAmount(), 5);
    // Without a tool bonus the count stands.
    EXPECT_EQ(FishResource::Create(FishResourceType::Fish3, {}, "fishing")->Pickup()->BaseAmount(),
              1);
}

// A fish is taken when the rod is owned and the fisher level is at least the fish's own: Fish3 has
// level 3, so level 2 refuses it and level 3 takes it. The save is shared by the cases, so their
// order matters.
TEST_F(FishResourceTest, TheTriggerTakesOneFishAtATimeWithTheRodAndTheFisherLevel) {
    struct Case {
        const char* name;
        bool rod;
        int fisherLevel;
        FishResourceType type;
        bool caught;
    };

    const std::vector<Case> cases = {
        {"a level-1 fish", true, 1, FishResourceType::Fish1, true},
        {"no rod", false, 1, FishResourceType::Fish1, false},
        {"above the fisher level", true, 2, FishResourceType::Fish3, false},
        {"at the fisher level", true, 3, FishResourceType::Fish3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnRod(c.rod);
        SaveArea<ProductionArea>(save)->UnlockFisherLevel(
            c.fisherLevel);  // the levels rise from case to case
        ASSERT_EQ(SaveArea<ProductionArea>(save)->FisherLevel(), c.fisherLevel);
        // A new zone for each case, since one still holding a fish would refuse the next whatever
        // its level.
        auto& zone = Zone<FishingTrigger>();
        auto fish = FishResource::Create(c.type, {}, "fishing");
        Enter(zone, *fish);
        EXPECT_EQ(static_cast<FishingTrigger&>(zone).Targets().size(), c.caught ? 1u : 0u);
    }

    // A second fish while one is being caught is refused.
    auto& zone = Zone<FishingTrigger>();
    // The last case left the rod owned and the fisher at level 3, so either Fish1 would be taken
    // alone; only the first one's presence can refuse the second.
    auto first = FishResource::Create(FishResourceType::Fish1, {}, "fishing");
    auto second = FishResource::Create(FishResourceType::Fish1, {}, "fishing");
    Enter(zone, *first);
    Enter(zone, *second);
    ASSERT_EQ(static_cast<FishingTrigger&>(zone).Targets().size(), 1u);
    EXPECT_EQ(static_cast<FishingTrigger&>(zone).Targets().front(), first);
}

TEST_F(FishResourceTest, AFishRefusedWhileAnotherIsCaughtIsTakenOnceThatOneIsDone) {
    OwnRod(true);
    auto& zone = Zone<FishingTrigger>();
    auto& trigger = static_cast<FishingTrigger&>(zone);
    // The zone searches its own reach here, so real positions count: with radius 3 at the origin,
    // the fish at 1 is inside and the one at 9 is outside.
    auto reach = trigger.SceneObject()->AddComponent<Engine::SphereCollider>();
    reach->SetRadius(3);
    reach->SetIsTrigger(true);
    auto first = FishResource::Create(FishResourceType::Fish1, {}, "fishing");
    auto second = FishResource::Create(FishResourceType::Fish1, {1, 0, 0}, "fishing");
    auto beyond = FishResource::Create(FishResourceType::Fish1, {9, 0, 0}, "fishing");
    Enter(zone, *first);
    Enter(zone, *second);
    ASSERT_EQ(trigger.Targets().size(), 1u);

    // The second fish never swims in again: the zone takes it from its reach once the first has
    // gone, and never a fish beyond its reach.
    first->Transform().SetPosition({20, 0, 0});
    // The fish was moved to 20 before its exit is reported; at the origin it would still lie
    // within the reach and could be found again.
    zone.OnTriggerExit(*first->SceneObject()->GetComponent<Engine::SphereCollider>());
    ASSERT_EQ(trigger.Targets().size(), 1u);
    EXPECT_EQ(trigger.Targets().front(), second);
    second->Transform().SetPosition({20, 0, 0});
    zone.OnTriggerExit(*second->SceneObject()->GetComponent<Engine::SphereCollider>());
    // The fish at 9 is still there, but out of reach, so nothing follows the second.
    EXPECT_TRUE(trigger.Targets().empty());
}

// Each pass builds its own zone and marker, so the alpha of the unforced pass cannot carry over
// into the forced one.
TEST_F(FishResourceTest, AForcedFishingZoneShowsItsMarkerWithNobodyInside) {
    const int colorId = Engine::Shader::PropertyToID("_Color");
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        auto zone = Engine::SceneObject::Create("FishingZone");
        auto marker = zone->AddComponent<Engine::MeshRenderer>();
        marker->SetSharedMaterial(Engine::Material::Create("Marker"));
        auto trigger = zone->AddComponent<FishingTrigger>();
        trigger->SetMarker(marker, Engine::Color{1, 0, 0, 1});
        trigger->SetForceShowTrigger(forced);
        StepFrame(0.1f);
        EXPECT_FLOAT_EQ(marker->Materials()[0]->GetColor(colorId).a, forced ? 1.0f : 0.0f);
    }
}

TEST_F(FishResourceTest, TheInfoTriggerLocksOnlyFishAboveTheFisherLevel) {
    SaveArea<ProductionArea>(save)->UnlockFisherLevel(2);
    auto& zone = Zone<FishingInfoTrigger>();
    Enter(zone, *FishResource::Create(FishResourceType::Fish1, {}, "fishing"));
    EXPECT_THAT(worldServices->log, IsEmpty());
    auto locked = FishResource::Create(FishResourceType::Fish3, {}, "fishing");
    // Fish3 has level 3 against a fisher level of 2, and the 3 in the log is the fish's level, not
    // the fisher's.
    Enter(zone, *locked);
    EXPECT_THAT(worldServices->log, ElementsAre("show lock 3"));
    zone.OnTriggerExit(*locked->SceneObject()->GetComponent<Engine::SphereCollider>());
    EXPECT_THAT(worldServices->log, ElementsAre("show lock 3", "hide lock button"));
}

}  // namespace
}  // namespace Game
