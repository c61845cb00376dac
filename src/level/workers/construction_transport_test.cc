/*
 * Drives a conveyor over a small construction grid by frames, pauses and direct catch-up calls,
 * then checks where its batches stand, what the two storages hold and what the save records. A
 * test that needs a certain target fill or saved belt prepares it before it calls Level, because
 * Level starts the controller and the belt at once. After that, batches move either with StepFrame
 * or with the catch-up. The expected distances rest on a belt that covers 1 unit a second. The
 * clock and the current pickups are shared beyond the fixture, so the constructor sets both for
 * each test.
 */
#include "level/workers/construction_transport.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "level/workers/workers_component_types.h"
#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "production/emitters_test_support.h"
#include "production/production_test_support.h"
#include "production/resource_pickups.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "save/world_object_containers.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using F = ConstructionFunction;
using ::testing::ElementsAre;
using ::testing::FloatNear;

constexpr long long kStart = 1'800'000'000;

// A straight stone belt of conveyor pieces along +z: its start at z 0, then one piece every 2.
class TransportTest : public Testing::ProductionTest {
protected:
    TransportTest() {
        RegisterConstructionComponentTypes();
        RegisterWorkersComponentTypes();
        // The clock is set before anything is built, so a belt started by Level sees kStart and
        // not the time another test left behind.
        SetClock(kStart);
        pickups = std::make_shared<Testing::RecordingPickups>();
        ResourcePickups::SetCurrent(pickups);
        auto factoryObject = Engine::SceneObject::Create("ConstructionFactory");
        auto factory = factoryObject->AddComponent<ConstructionFactory>();
        auto unitObject = Engine::SceneObject::Create("ConveyorUnit", factoryObject->Transform());
        auto unit = unitObject->AddComponent<ConstructionUnit>();
        unit->SetType(ConstructionVisualType::ConveyorForward);
        auto piece = unitObject->AddComponent<Construction>();
        piece->SetType(ConstructionType::ConveyorForward);
        piece->SetParts({{0, 0, Construction::Size}, Engine::Quaternion::Identity()}, false, {}, {},
                        0, {});
        unit->SetConstruction(piece);
        // The unit serves only as a template for the factory, so it stays inactive and takes no
        // part in the scene itself.
        unitObject->SetActive(false);
        factory->SetTemplates({unit});
        source = NewStorage("Source");
        target = NewStorage("Target");
        // The limit is raised before the stone goes in, so that all 100 fit. The tests count what
        // the belt took in as the difference from 100.
        source->SetResourceLimit(1000);
        (void)source->AddResource(ResourceType::Stone, 100);
    }

    // Clears the current pickups, so that the recorder of a finished test does not stay in use for
    // the next one.
    ~TransportTest() override { ResourcePickups::SetCurrent(nullptr); }

    // Moves the game's clock by saving a time and loading it back, with no real waiting. A test
    // jumps ahead by calling it again with a later value.
    static void SetClock(long long unixSeconds) {
        TimeManager::SaveTime(Runtime::FromUnixTimeSeconds(unixSeconds));
        TimeManager::LoadSavedTime();
    }

    // Neighbours are linked by id in both directions, and an empty id means there is none. A
    // record with no next piece and no End function leaves the chain open.
    static ConstructionContainer Piece(std::string id, float z, std::string previous,
                                       std::string next, F function = F::Default) {
        ConstructionContainer record;
        record.id = std::move(id);
        record.type = ConstructionType::ConveyorForward;
        record.visualType = ConstructionVisualType::ConveyorForward;
        record.color = ConstructionColor::Red;
        record.position = {0, 0, z};
        record.previousId = std::move(previous);
        record.nextId = std::move(next);
        record.function = function;
        return record;
    }

    // Start, middle and end: three pieces, finished.
    static std::vector<ConstructionContainer> Finished() {
        return {Piece("s", 0, "", "m", F::Start), Piece("m", 2, "s", "e"),
                Piece("e", 4, "m", "", F::End)};
    }

    // The level's controller over `records` and a belt on the chain from "s", started together.
    void Level(std::vector<ConstructionContainer> records, float spacing = 1) {
        auto level = Engine::SceneObject::Create("Level");
        // The level stays inactive while it is put together, so that the controller and the belt
        // start only once their records, parts and spacing are set.
        level->SetActive(false);
        auto controllerObject = Engine::SceneObject::Create("Controller", level->Transform());
        controllerObject->AddComponent<ConstructionLevelData>()->SetInitialConstructions(
            std::move(records));
        controller = controllerObject->AddComponent<ConstructionController>();
        auto belt = Engine::SceneObject::Create("Belt", level->Transform());
        auto id = belt->AddComponent<EntityId>();
        id->SetId("Belt");
        auto view = Engine::SceneObject::Create("Stone", belt->Transform());
        view->SetActive(false);
        transport = belt->AddComponent<ConstructionTransport>();
        transport->SetParts("s", id, source, target, ResourceType::Stone, view);
        transport->SetAutoSaveLoad(true);
        // The spacing is filled in by its field name, as saved data would be, and must be in place
        // before the level is activated.
        Runtime::PopulateFromJsonText(
            R"({"_distanceBetweenResources": )" + std::to_string(spacing) + "}", *transport);
        level->SetActive(true);
        // One frame of zero length lets the start-up work run without moving a batch.
        StepFrame(0);
    }

    std::vector<float> Distances() const {
        std::vector<float> distances;
        for (const TransportResourceElement& element : transport->Resources()) {
            distances.push_back(element.distance);
        }
        return distances;
    }

    // Returns the belt's record in the save by reference. The key must equal the id that Level
    // gives the belt, or a test would prepare a record that the belt does not read.
    ConstructionTransportContainer& Record() {
        return AreaOf<TimersAndOffersArea>(*save).GetConstructionTransportContainer("Belt");
    }

    // The target holds `count` and has room for `room` more.
    void Target(int count, int room) {
        // The limit goes first, since the stone needs room to be added. Target(0, 1) gives an
        // empty storage with a limit of 1, and Target(10, 0) a full one.
        target->SetResourceLimit(count + room);
        (void)target->AddResource(ResourceType::Stone, count);
    }

    std::shared_ptr<Testing::RecordingPickups> pickups;
    Engine::Ref<ResourceStorage> source;
    Engine::Ref<ResourceStorage> target;
    Engine::Ref<ConstructionController> controller;
    Engine::Ref<ConstructionTransport> transport;
};

TEST_F(TransportTest, AResumeFillsTheBeltOfAFullTargetDownToItsStart) {
    // The catch-up does not ask whether the chain is finished; this one stands, so nothing but
    // the catch-up moves it.
    Target(10, 0);
    Level({Piece("s", 0, "", "m", F::Start), Piece("m", 2, "s", "b"), Piece("b", 4, "m", "")},
          0.5f);
    // An hour passes between pause and resume, while the frames that follow have zero length. Any
    // movement therefore comes from the catch-up and not from running.
    Engine::ApplicationMessages::SendPause(true);
    SetClock(kStart + 3600);
    Engine::ApplicationMessages::SendPause(false);
    StepFrames(2, 0);
    // Five batches, 0.5 apart, have left the source, which is why it falls from 100 to 95 while
    // the full target keeps its 10.
    EXPECT_THAT(Distances(), ElementsAre(2.5f, 2.0f, 1.5f, 1.0f, 0.5f));
    EXPECT_EQ(target->GetResource(ResourceType::Stone), 10);
    EXPECT_EQ(source->GetResource(ResourceType::Stone), 95);
    EXPECT_EQ(Record().LastTime(), Runtime::FromUnixTimeSeconds(kStart + 3600));
}

TEST_F(TransportTest, RoomForOneUnitStopsTheOldestShortAndTheBeltDeliversIt) {
    Target(0, 1);
    // The batch has to be in the record before Level, because the belt takes up its saved batches
    // when it starts.
    Record().Resources().push_back({ResourceType::Stone, 1});
    Level(Finished());
    transport->LoadMoveResources(100);
    EXPECT_THAT(Distances(), ElementsAre(FloatNear(2.9f, 1e-5f)));
    EXPECT_EQ(target->GetResource(ResourceType::Stone), 0);
    // The belt runs: the oldest covers its last 0.1 and arrives; a new batch is taken in behind.
    StepFrame(0.25f);
    // At 1 unit a second a frame of 0.25 covers more than the missing 0.1. The second frame leaves
    // time for the arrival and the new intake to settle, whatever their order.
    StepFrame(0.25f);
    EXPECT_EQ(target->GetResource(ResourceType::Stone), 1);
    EXPECT_EQ(transport->Resources().size(), 1u);
}

TEST_F(TransportTest, ASecondPauseInTheResumesWaitKeepsTheLastTime) {
    Level(Finished());
    const Runtime::DateTime before = Record().LastTime();
    SetClock(kStart + 60);
    // The resume does its catch-up in a later frame, and the pause arrives before that frame. The
    // 60 seconds must not be marked as caught up, so the recorded time has to stay as it was.
    Engine::ApplicationMessages::SendPause(false);
    Engine::ApplicationMessages::SendPause(true);
    StepFrames(3, 0);
    EXPECT_EQ(Record().LastTime(), before);
}

TEST_F(TransportTest, AnOpenChainStandsWhileTheCatchUpMovesIt) {
    Target(0, 10);
    Record().Resources().push_back({ResourceType::Stone, 0.5f});
    Level({Piece("s", 0, "", "m", F::Start), Piece("m", 2, "s", "")});
    // Four frames of 0.25 make one second, which would carry the batch from 0.5 to 1.5 on a
    // finished chain. Here it does not move and no stone is taken in.
    StepFrames(4, 0.25f);
    EXPECT_THAT(Distances(), ElementsAre(0.5f));
    EXPECT_EQ(source->GetResource(ResourceType::Stone), 100);
    // The same second, given to the catch-up, does move the batch to 1.5. It also takes in one new
    // batch, which reaches 0.5 and costs the source one stone.
    transport->ForceLoadResources(1);
    EXPECT_THAT(Distances(), ElementsAre(1.5f, 0.5f));
    EXPECT_EQ(source->GetResource(ResourceType::Stone), 99);
}

TEST_F(TransportTest, RemovingAMiddlePieceDropsTheBatchesBeyondAsPickups) {
    Target(0, 10);
    Level({Piece("s", 0, "", "a", F::Start), Piece("a", 2, "s", "b"), Piece("b", 4, "a", "c"),
           Piece("c", 6, "b", "e"), Piece("e", 8, "c", "", F::End)});
    // Fourteen frames of 0.25 make 3.5 seconds, so the first batch stands at 3.5. The others
    // follow 1.25 apart, which is five frames, although the spacing is set to 1.
    StepFrames(14, 0.25f);
    ASSERT_THAT(Distances(), ElementsAre(3.5f, 2.25f, 1.0f));
    // Earlier drops are cleared, so that what is recorded from here on comes from removing the
    // piece.
    pickups->drops.clear();
    controller->Uninstall("b");
    EXPECT_THAT(Distances(), ElementsAre(1.0f));
    std::vector<std::string> placements;
    for (const auto& drop : pickups->drops) {
        // Only stone is looked at, so a drop of another type would not disturb the count. The
        // batches at 3.5 and 2.25 give one drop each.
        if (drop.type == ResourceType::Stone) {
            placements.push_back(drop.placement);
            EXPECT_EQ(drop.flags, ResourceBehaviourType::DontDestroy);
        }
    }
    EXPECT_THAT(placements, ElementsAre("ConstructionTransport", "ConstructionTransport"));
}

TEST_F(TransportTest, TheSavedBeltIsTakenUpSafelyAndParkedAtTheEnd) {
    // The full target keeps the batches at the end from being delivered, so their parked positions
    // can be read.
    Target(10, 0);
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_resources": [{"_resourceType": "Stone", "_distance": 7},
                           {"_resourceType": "Stone", "_distance": -5},
                           {"_resourceType": "Stone", "_distance": 1e30}],
            "_isBuilded": true})",
        Record()));
    Level(Finished());
    // The batch waiting past the end waits at it; a distance below 0 starts at 0; a huge one
    // saturates and, like the first, waits at the end.
    EXPECT_THAT(Distances(), ElementsAre(3.0f, 0.0f, 3.0f));
    // Correcting a distance must not turn a batch into a pickup: all three saved batches are still
    // on the belt, in their saved order.
    EXPECT_TRUE(pickups->drops.empty());
    const std::string text = Runtime::ToJsonText(Record());
    ConstructionTransportContainer copy;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(text, copy));
    // Writing, reading and writing again must give the same text, so a field lost or changed on
    // the way would show up here.
    EXPECT_EQ(Runtime::ToJsonText(copy), text);
    EXPECT_THAT(text, ::testing::HasSubstr(R"("_resourceType":)"));
    EXPECT_TRUE(copy.IsBuilded());
}

}  // namespace
}  // namespace Game
