/*
 * Builds small production graphs from real mines, mills and elements plus a stub conveyor, credits
 * ten hours away, and checks who ends up with the goods. The fixture's New... helpers each make a
 * component with its storages and wrap it in a graph element. NewGraph then starts the graph,
 * dates the mills' saved timers back and runs the offline pass by hand. Results are read in two
 * places: the save, for what the storages hold, and the elements' OutputCount, for what nobody
 * downstream took.
 */
#include "level/workers/resource_processing_graph.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "level/workers/workers_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/runtime/console.h"
#include "production/resource_processing_factory.h"
#include "save/current_save.h"
#include "save/resource_mine_container.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

// 36000 s are 600 minutes: a mine at one a minute offers 600 wood, and a mill at 120 s a batch has
// time for 300 batches.
constexpr double kTenHours = 10 * 3600;

// A conveyor that is built or not and carries wood.
class TestConveyor final : public ConstructionTransportBase {
public:
    // An unbuilt conveyor makes its graph element inactive, so it offers 0 whatever its input
    // holds.
    bool constructed = true;

    ResourceType TransportResourceType() const override { return ResourceType::Wood; }

    bool IsConstructed() const override { return constructed; }

    // Together with the empty ForceLoadResources this keeps the conveyor from moving anything
    // itself, so the wood the tests count passes through the graph alone.
    bool ShouldMoveOffline() const override { return false; }

    void ForceLoadResources(double) override {}

    double DistanceOffset() const override { return 0; }
};

class ProcessingGraphTest : public WorkersTest {
protected:
    // Wood mines give one a minute; the mill makes a plank of 2 wood every 120 s.
    ProcessingGraphTest() { UseSettings(); }

    static void UseSettings() {
        // The plank rate of 0.5 a minute is what gives the 120 s batch, and the 2 is the wood each
        // plank takes. Changing either changes the expected counts below.
        SetProductionSettings(R"({"_resourceMineSettings": [)" + MineEntry("Wood", 1) + ", "
                              + MineEntry("WoodenPlank", 0.5, 2) + "]}");
    }

    // Applies the rates again after the base restart, so that each case of a looped test begins
    // with the same production settings.
    void Restart() {
        WorkersTest::Restart();
        UseSettings();
    }

    template <class T>
    static Engine::Ref<T>
    NewElement(const std::string& name,
               std::vector<Engine::Ref<ResourceProcessingGraphElement>> inputs) {
        auto element = Engine::SceneObject::Create(name)->AddComponent<T>();
        element->SetInputs(std::move(inputs));
        return element;
    }

    // A wood mine over "<name>Store" (limit 10) with a saved cycle of 60 s (wood has no mine
    // capacity value, so the mine keeps its saved timer's parameters).
    Engine::Ref<MineProcessingGraphElement> NewMine(const std::string& name) {
        auto object = NewZoneObject(name);
        auto mine = object->AddComponent<ResourceMine>();
        mine->SetResourceType(ResourceType::Wood);
        mine->SetStorage(NewStorage(name + "Store", &object->Transform()));
        object->SetActive(true);
        // One unit per 60 s cycle, so the 36000 s of kTenHours come to 600 wood.
        Timer(name + "Store").SetInterval(60);
        Timer(name + "Store").SetMultiplier(1);
        auto element = NewElement<MineProcessingGraphElement>(name + "Element", {});
        element->SetMine(mine);
        mines.push_back(mine);
        return element;
    }

    // A wood-to-plank mill over "<name>In", "<name>Out" (limit `room`) and "<name>Buffer".
    Engine::Ref<FactoryProcessingGraphElement>
    NewMill(const std::string& name,
            std::vector<Engine::Ref<ResourceProcessingGraphElement>> inputs, int room) {
        auto object = Engine::SceneObject::Create(name);
        // The object stays inactive until the factory has its resources and storages, so that it
        // does not start up half configured.
        object->SetActive(false);
        auto factory = object->AddComponent<ResourceProcessingFactory>();
        factory->SetResources(ResourceType::Wood, ResourceType::WoodenPlank);
        auto out = NewStorage(name + "Out", &object->Transform());
        factory->SetStorages({NewStorage(name + "In", &object->Transform()), out,
                              NewStorage(name + "Buffer", &object->Transform())});
        factory->SetDisableCapacityError(true);
        object->SetActive(true);
        StepFrame(0.01f);
        // The room is set after a frame has run with the factory active, which makes it the last
        // limit the helper writes before the graph runs.
        out->SetResourceLimit(room);
        auto element =
            NewElement<FactoryProcessingGraphElement>(name + "Element", std::move(inputs));
        element->SetFactory(factory);
        return element;
    }

    Engine::Ref<ConveyorProcessingGraphElement>
    NewConveyor(std::vector<Engine::Ref<ResourceProcessingGraphElement>> inputs,
                bool constructed = true) {
        auto transport = Engine::SceneObject::Create("Belt")->AddComponent<TestConveyor>();
        transport->constructed = constructed;
        auto element = NewElement<ConveyorProcessingGraphElement>("BeltElement", std::move(inputs));
        element->SetTransport(transport);
        return element;
    }

    // The graph over `endpoints`, started; then the mills' timers are dated `away` seconds back
    // and the graph credits that time, as on a return from the background.
    Engine::Ref<ResourceProcessingGraph>
    NewGraph(std::vector<Engine::Ref<ResourceProcessingGraphElement>> endpoints,
             const std::vector<std::string>& mills, double away) {
        auto object = Engine::SceneObject::Create("Graph");
        // The graph orders its chains when it starts, so the endpoints have to be in place before
        // the object becomes active.
        object->SetActive(false);
        auto graph = object->AddComponent<ResourceProcessingGraph>();
        graph->SetEndpoints(std::move(endpoints));
        object->SetActive(true);
        // This frame lets the graph start, with its first run, while no time away has been set up.
        // The time is dated back only afterwards, so the explicit call below is the run that
        // credits it.
        StepFrame(0);
        for (const auto& mill : mills) {
            // An endpoint's time away comes from its factory's timer, which is kept under the
            // output storage's name. A mill left out of `mills` therefore has no ten hours to
            // credit.
            Timer(mill + "Out").UpdateLastIterationTime(away);
        }
        graph->DoOfflineProcessing();
        return graph;
    }

    int Held(const std::string& storage, ResourceType type) {
        return SaveArea<ResourceStorageArea>(save)->GetResource(storage, type);
    }

    std::vector<Engine::Ref<ResourceMine>> mines;
};

// With room for 100 planks the mill takes 100 batches, or 200 of the 600 wood; the other 400 go
// back over the belt to the mine, whose store can keep only 10. With room for 1000, time (36000 /
// 120) and wood (600 / 2) both allow 300 batches, so nothing is left over.
TEST_F(ProcessingGraphTest, AChainIsComputedProducersFirstAndCreditedWithWhatEachKeeps) {
    struct Case {
        const char* name;
        int room;
        bool beltBuilt;
        int planks;
        int beltLeft;
        int mineLeft;
    };

    // Ten hours: the mine offers 600, the belt passes 600, the mill can run 300 batches.
    const Case cases[] = {
        {"room for every batch", 1000, true, 300, 0, 0},
        {"limited by the output room", 100, true, 100, 400, 400},
        {"an unbuilt belt gives the mill nothing", 1000, false, 0, 0, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto mine = NewMine("Mine");
        auto belt = NewConveyor({mine}, c.beltBuilt);
        auto mill = NewMill("Mill", {belt}, c.room);
        NewGraph({mill}, {"Mill"}, kTenHours);
        EXPECT_EQ(Held("MillOut", ResourceType::WoodenPlank), c.planks);
        EXPECT_EQ(belt->OutputCount(), c.beltLeft);
        EXPECT_EQ(mine->OutputCount(), c.mineLeft);
        // What nobody took goes into the mine's own storage, as far as its room (10) goes.
        EXPECT_EQ(Held("MineStore", ResourceType::Wood), std::min(c.mineLeft, 10));
        // The run restarts the factory's timer, otherwise the factory would credit the same ten
        // hours a second time.
        EXPECT_NEAR(Timer("Mill" + std::string("Out")).Timer(), 0, 1e-6);
    }
}

// The return from the background runs the graph again, and the extra second gives the factory a
// chance to catch up by itself. Neither may add planks, and the empty mine store shows that the
// 600 wood were not credited to the mine as well.
TEST_F(ProcessingGraphTest, TheEndpointsOwnCatchUpAndALaterReturnFindNothingMoreToCredit) {
    auto mine = NewMine("Mine");
    auto mill = NewMill("Mill", {NewConveyor({mine})}, 1000);
    auto graph = NewGraph({mill}, {"Mill"}, kTenHours);
    ASSERT_EQ(Held("MillOut", ResourceType::WoodenPlank), 300);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    Run(1);
    EXPECT_EQ(Held("MillOut", ResourceType::WoodenPlank), 300);
    EXPECT_EQ(Held("MineStore", ResourceType::Wood), 0);
}

// Each mill alone could turn all 600 wood into 300 planks. The first has room for 200 and uses 400
// wood, which leaves 200 wood, or 100 planks, for the second.
TEST_F(ProcessingGraphTest, TwoEndpointsOnOneMineShareItsOutput) {
    auto mine = NewMine("Mine");
    auto first = NewMill("First", {mine}, 200);
    auto second = NewMill("Second", {mine}, 1000);
    NewGraph({first, second}, {"First", "Second"}, kTenHours);
    const int planks =
        Held("FirstOut", ResourceType::WoodenPlank) + Held("SecondOut", ResourceType::WoodenPlank);
    // 600 wood make at most 300 planks between the two mills, none made twice.
    EXPECT_EQ(Held("FirstOut", ResourceType::WoodenPlank), 200);
    EXPECT_EQ(planks, 300);
    EXPECT_EQ(mine->OutputCount(), 0);
}

TEST_F(ProcessingGraphTest, MisplacedElementsAreReported) {
    Runtime::ConsoleCapture console;
    auto orphan = NewConveyor({});
    auto mill = NewMill("Mill", {orphan}, 1000);
    // The conveyor is wrong in two ways here: it feeds the mill without an input of its own, and
    // it is also listed as an endpoint. Each mistake has its own error.
    NewGraph({mill, orphan}, {"Mill"}, kTenHours);
    const auto messages = console.Messages();
    auto has = [&messages](const std::string& text) {
        // Looks for the whole message text; the order and number of messages do not matter.
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    };
    EXPECT_TRUE(has("ConveyorProcessingGraphElement should have input"));
    EXPECT_TRUE(has("ConveyorProcessingGraphElement can't be end point"));
    EXPECT_EQ(Held("MillOut", ResourceType::WoodenPlank), 0);
}

TEST_F(ProcessingGraphTest, AHouseInAGraphIsLeftToTheGraph) {
    auto root = Engine::SceneObject::Create("Level");
    auto houseObject = Engine::SceneObject::Create("House", root->Transform());
    // The house is never activated, so its id has to be readable from the entity component alone.
    houseObject->SetActive(false);
    auto entity = houseObject->AddComponent<EntityId>();
    entity->SetId("House_1");
    auto house = houseObject->AddComponent<SettlementWorkersHandler>();
    house->SetEntityId(entity);
    auto element = NewElement<WorkerHouseProcessingGraphElement>("HouseElement", {});
    // CoveredHouseIds looks below the given root only, and NewElement creates its object without a
    // parent.
    element->SceneObject()->Transform().SetParent(&root->Transform());
    element->SetHouse(house);
    EXPECT_EQ(ResourceProcessingGraph::CoveredHouseIds(*root),
              (std::unordered_set<std::string>{"House_1"}));
}

}  // namespace
}  // namespace Game::Testing
