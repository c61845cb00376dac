/*
 * Checks the guidance queries of Nearest and MissionTarget on small islands built in code. Fake
 * gates stand on the x axis at chosen distances from a hero at the origin, and each answer is
 * compared by object name, with "none" for null. A test first calls LoadLevel, which creates the
 * catalogue, then places its objects, and calls SetGates when catalogue queries need them. Gates
 * that are placed but not given to SetGates can be found by the scene queries alone.
 */
#include "missions/guidance/nearest.h"

#include <functional>

#include <gtest/gtest.h>

#include "missions/guidance/hero_level_test_support.h"
#include "missions/guidance/island_gate.h"
#include "missions/guidance/mission_target.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game::Testing {
namespace {

// Neither a ship nor a cave gate, so the casts in MissionTarget pass it over; it can still be an
// exit or lead to a level.
class FakeGate final : public IslandGate {
public:
    const std::string& TargetLevel() const override { return targetLevel; }

    bool IsExit() const override { return exit; }

    std::string targetLevel;
    bool exit = false;
};

class FakeShipGate final : public IslandShipGate {
public:
    const std::string& TargetLevel() const override { return targetLevel; }

    bool IsExit() const override { return false; }

    bool IsRaidShip() const override { return raid; }

    std::string targetLevel;
    bool raid = false;
};

class FakeCaveGate final : public IslandCaveGate {
public:
    const std::string& TargetLevel() const override { return targetLevel; }

    bool IsExit() const override { return exit; }

    bool IsOpened() const override { return opened; }

    std::string targetLevel;
    bool exit = false;
    // Open by default, so a test that hides a cave through its scene object proves the activity
    // check and not this one.
    bool opened = true;
};

// One island: the level "<level>" with its location (an island unless a battle zone), the hero at
// the origin, and the catalogue's gates, ships, caves and receivers named by where they stand.
class NearestTest : public MissionsTest {
protected:
    // Clears the shared location services so that those of one test are not left in place for the
    // next.
    ~NearestTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // `withHero` is stored before the level starts, since the start reads the services. The ids
    // given to AddIsland become links whose camera focus is named "<id>.focus", which is what the
    // expectations compare with.
    void LoadLevel(const std::string& level, bool battleZone = false, bool withHero = true) {
        heroServices->withHero = withHero;
        StartHeroLevel(heroServices, level, battleZone);
        StepFrames(3);
        set = AddIsland(level, {"GateToHub", "HUB_PortalGate", "HUB_SpecialPortalGate",
                                "GateToUndergroundLevel", "GateToLevel"});
    }

    // Needs `set` from LoadLevel, as the object becomes its child. With the hero at the origin the
    // distance is the absolute value of `x`, so -10 and 10 tie. The order of the calls is the
    // order of enabling, on which the first-match queries depend.
    template <class T>
    Engine::Ref<T> Place(const std::string& name, float x) {
        auto object = Engine::SceneObject::Create(name, set->Transform());
        object->Transform().SetPosition({x, 0, 0});
        return object->template AddComponent<T>();
    }

    // Turns a missing answer into text, so that a wrong result shows up as a readable mismatch
    // instead of a null access.
    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
    Engine::Ref<IslandMissionsSet> set;
};

// The queries over one island whose candidates stand at known distances from the hero.
TEST_F(NearestTest, QueriesAnswerTheNearestFittingObject) {
    LoadLevel("Level");
    auto farCave = Place<FakeCaveGate>("FarCave", 30);
    auto nearCave = Place<FakeCaveGate>("NearCave", -10);
    auto tieCave = Place<FakeCaveGate>("TieCave", 10);
    // Would be nearest at 2, but its object is switched off, which must rule it out for the
    // catalogue's Cave query and for the scene's GetNearestGate alike.
    auto closedCave = Place<FakeCaveGate>("ClosedCave", 2);
    closedCave->SceneObject()->SetActive(false);
    // Placed before NearExit but much farther away, 50 against 1, so CaveExit shows that order
    // wins over distance.
    auto firstExit = Place<FakeGate>("FirstExit", 50);
    firstExit->exit = true;
    // Left out of SetGates below: CaveGateAny must find it among the scene's gates.
    auto nearExit = Place<FakeGate>("NearExit", 1);
    nearExit->exit = true;
    auto hubGate = Place<FakeGate>("HubGate", 20);
    hubGate->targetLevel = "Hub";
    auto nearHubGate = Place<FakeGate>("NearHubGate", 5);
    nearHubGate->targetLevel = "Hub";
    auto ship = Place<FakeShipGate>("Ship", 40);
    auto raid = Place<FakeShipGate>("RaidShip", 45);
    raid->raid = true;
    // List order matters twice. NearCave precedes TieCave at the same distance of 10 and so wins
    // the tie; HubGate at 20 precedes NearHubGate at 5, so LevelPortal gives the former and Gates
    // the latter.
    set->SetGates({farCave, nearCave, tieCave, closedCave}, {ship, raid},
                  {hubGate, nearHubGate, firstExit});
    auto lighthouse = AddReceiver(*set, "Lighthouse", "SettlementLighthouse");
    AddReceiver(*set, "FarField", "GrowEmitter_Corn")->Transform().SetPosition({30, 0, 0});
    AddReceiver(*set, "NearField", "GrowEmitter_Wheat")->Transform().SetPosition({3, 0, 0});
    auto bridge =
        AddReceiver(*set, "Bridge", "Bridge", {ResourceSet::Create(ResourceType::Wood, 30)});
    bridge->Transform().SetPosition({8, 0, 0});
    // Needs 5 wood and gets 5 stored on the next line, so it asks for nothing more. Bridge, with
    // nothing stored towards its 30, is left as the place to spend wood.
    AddReceiver(*set, "Paid", "House", {ResourceSet::Create(ResourceType::Wood, 5)});
    SaveArea<ResourceStorageArea>(save)->AddResource("Paid", ResourceType::Wood, 5, "test");
    const std::vector<ResourceType> wood{ResourceType::Wood};
    // Bridge would take the wood, so the answer none can come only from the drill in the list.
    const std::vector<ResourceType> tools{ResourceType::Wood, ResourceType::MineMiniGameToolDrill};

    struct Case {
        const char* query;
        std::function<Engine::Transform*()> ask;
        const char* expected;
    };

    // The queries are stored as functions and run in the loop below, after the whole island is in
    // place and inside the trace that names the case.
    const Case cases[] = {
        {"Cave: open and active, ties keep list order", [] { return Nearest::Cave(); }, "NearCave"},
        {"CaveExit: the first exit, not the nearest", [] { return Nearest::CaveExit(); },
         "FirstExit"},
        {"CaveGateAny", [] { return Nearest::CaveGateAny(); }, "NearExit"},
        {"Gates(Hub)", [] { return Nearest::Gates("Hub"); }, "NearHubGate"},
        {"Gates(Nowhere)", [] { return Nearest::Gates("Nowhere"); }, "none"},
        {"LevelPortal(Hub): the first", [] { return Nearest::LevelPortal("Hub"); }, "HubGate"},
        {"Ship", [] { return Nearest::Ship(); }, "Ship"},
        {"RaidShip", [] { return Nearest::RaidShip(); }, "RaidShip"},
        {"Lighthouse: not built", [] { return Nearest::Lighthouse(); }, "none"},
        {"GrowResourceEmitter", [] { return Nearest::GrowResourceEmitter(); }, "NearField"},
        {"ResourceSpendTarget(wood)", [&] { return Nearest::ResourceSpendTarget(wood); }, "Bridge"},
        {"ResourceSpendTarget(nothing)", [] { return Nearest::ResourceSpendTarget({}); }, "none"},
        {"ResourceSpendTarget(a mine tool)", [&] { return Nearest::ResourceSpendTarget(tools); },
         "none"},
        {"HubPortalGate on the home island", [] { return MissionTarget::HubPortalGate(false); },
         "GateToHub.focus"},
        {"GetFallBackCameraTarget(DistantIsland_3)",
         [] { return MissionTarget::GetFallBackCameraTarget("DistantIsland_3"); }, "Ship"},
        {"GetFallBackCameraTarget(Hub): the raid ship",
         [] { return MissionTarget::GetFallBackCameraTarget("Hub"); }, "RaidShip"},
        {"GetFallBackCameraTarget(UndergroundLevel): the portal",
         [] { return MissionTarget::GetFallBackCameraTarget("UndergroundLevel"); },
         "GateToUndergroundLevel.focus"},
        {"GetNearestGate: the nearest cave gate", [] { return MissionTarget::GetNearestGate(); },
         "NearCave"},
        {"GetNearestCave from the far side",
         [&] { return MissionTarget::GetNearestCave(farCave->Transform()); }, "FarCave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(NameOf(c.ask()), c.expected);
    }

    // Set after the loop because a case above expects none while the lighthouse is not yet full.
    lighthouse->full = true;
    EXPECT_EQ(NameOf(Nearest::Lighthouse()), "Lighthouse");
}

// The way toward the hub from each kind of level.
TEST_F(NearestTest, FallbackTargetsFollowTheCurrentLevel) {
    struct Case {
        const char* level;
        bool battleZone;
        // Whether an ordinary ship stands next to the raid ship, which is present in each case.
        bool withOrdinaryShip;
        const char* hubPortal;
    };

    // The hub answers with its own link, an island with its ship or, lacking one, the raid ship.
    // The underground level answers with its portal although ships are present, and the battle
    // zone with its first exit.
    const Case cases[] = {
        {"Hub", false, true, "HUB_PortalGate.focus"},
        {"DistantIsland_3", false, true, "Ship"},
        {"DistantIsland_3", false, false, "RaidShip"},
        {"UndergroundLevel", false, true, "GateToLevel.focus"},
        {"Cave G_Simple", true, true, "FirstExit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(c.level, c.battleZone);
        auto exit = Place<FakeGate>("FirstExit", 50);
        exit->exit = true;
        // Placed before the ordinary ship and nearer, 45 against 60, so the expected "Ship" shows
        // that the kind of ship counts before order and distance. SetGates is not called, as these
        // queries read the enabled gates.
        auto raid = Place<FakeShipGate>("RaidShip", 45);
        raid->raid = true;
        if (c.withOrdinaryShip) {
            Place<FakeShipGate>("Ship", 60);
        }
        EXPECT_EQ(NameOf(MissionTarget::HubPortalGate(false)), c.hubPortal);
        // The next pass builds another level. A ship left over from the second case would spoil
        // the third, which expects the raid ship.
        Restart();
        objects.clear();
    }
}

// GetNearestGate still answers without a hero because it falls back to the first cave gate that is
// no exit.
TEST_F(NearestTest, WithoutAHeroDistanceQueriesAnswerNone) {
    LoadLevel("Level", false, false);
    auto cave = Place<FakeCaveGate>("Cave", 10);
    auto exitCave = Place<FakeCaveGate>("ExitCave", 1);
    exitCave->exit = true;
    // The catalogue does hold a cave, so the none from Nearest::Cave comes from the missing hero
    // and not from an empty list.
    set->SetGates({cave}, {}, {});
    EXPECT_EQ(NameOf(Nearest::Cave()), "none");
    EXPECT_EQ(NameOf(MissionTarget::GetNearestGate()), "Cave");  // the first cave gate, no exit
}

}  // namespace
}  // namespace Game::Testing
