/*
 * Runs three kinds of factory, one turning wood into planks, one with several inputs and one
 * working down a queue of orders, and compares what their storages hold with worked-out numbers.
 * The tests write production settings as JSON, wire storages to an inactive object and then
 * activate it. Time passes in two ways: a test puts seconds on the timer named after the output
 * storage and calls ProcessOfflineResources, or it lets frames run so that batches start and
 * finish live.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "production/factory_test_support.h"
#include "production/resource_converting_factory.h"
#include "production/resource_group_processing_factory.h"
#include "production/resource_processing_factory.h"
#include "save/current_save.h"
#include "save/resource_mine_container.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

// 31,536,000 seconds, or 525,600 intervals of one minute: far more time than any stock or room in
// these tests can use.
constexpr double kYearSeconds = 365.0 * 24 * 3600;

class ProcessingFactoryTest : public FactoryTest {
protected:
    // One plank a minute makes an interval of 60 s, and each plank costs 2 wood. Tests that need
    // other numbers write their own settings before they build a factory.
    ProcessingFactoryTest() { UsePlankSettings(1, 2); }

    // Planks at `perMinute` a minute from `fromCount` wood each.
    static void UsePlankSettings(double perMinute, int fromCount) {
        SetProductionSettings(R"({"_resourceMineSettings": [)"
                              + MineEntry("WoodenPlank", perMinute, fromCount) + "]}");
    }

    // `from` holds the wood, `to` receives the planks, and `buffer` holds the wood of the batch
    // being worked on.
    struct Factory {
        Engine::Ref<ResourceProcessingFactory> factory;
        Engine::Ref<ResourceStorage> from;
        Engine::Ref<ResourceStorage> to;
        Engine::Ref<ResourceStorage> buffer;
    };

    // A wood-to-plank factory "Mill" with storages "MillIn", "MillOut" and "MillBuffer", enabled
    // unless `active` is false; the missing capacity is not reported.
    static Factory NewFactory(ResourceType to = ResourceType::WoodenPlank, bool active = true) {
        auto object = Engine::SceneObject::Create("Mill");
        // Inactive until the resources and storages are set, so enabling finds them in place. With
        // `active` false a test can change limits or switches before the factory first runs.
        object->SetActive(false);
        Factory made{object->AddComponent<ResourceProcessingFactory>(),
                     NewStorage("MillIn", &object->Transform()),
                     NewStorage("MillOut", &object->Transform()),
                     NewStorage("MillBuffer", &object->Transform())};
        made.factory->SetResources(ResourceType::Wood, to);
        made.factory->SetStorages({made.from, made.to, made.buffer});
        made.factory->SetDisableCapacityError(true);
        object->SetActive(active);
        return made;
    }
};

TEST_F(ProcessingFactoryTest, TimeAwayIsCreditedInWholeBatchesAsFarAsStockAndRoomGo) {
    struct Case {
        const char* name;
        double away;
        int wood;
        int room;
        bool fast;
        int batches;
        double kept;
        int finishEvents;
    };

    // Interval 60 s, 2 wood a plank, output limit 100 (the fallback).
    const Case cases[] = {
        {"ten minutes, room for three", 600, 9, 3, true, 3, 420, 1},
        {"10.5 intervals, stock for four", 630, 8, 6, true, 4, 390, 1},
        {"exactly one interval", 60, 8, 6, true, 0, 60, 0},
        {"slow mode", 600, 6, 10, false, 3, 420, 3},
        {"an hour", 3600, 9, 100, true, 4, 3360, 1},
        {"a year", kYearSeconds, 9, 100, true, 4, kYearSeconds - 240, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UsePlankSettings(1, 2);
        Factory mill = NewFactory();
        mill.factory->SetFastOfflineProcessing(c.fast);
        // The first frame passes with empty storages, and no frame is stepped between stocking and
        // the offline call, so no live batch takes wood in between.
        StepFrame(0.01f);
        static_cast<void>(mill.from->AddResource(ResourceType::Wood, c.wood));
        // Filled up to the wanted room: for room 3 there are 97 planks against the limit of 100.
        static_cast<void>(mill.to->AddResource(ResourceType::WoodenPlank, 100 - c.room));
        int finished = 0;
        int removals = 0;
        // The listeners are added after stocking, so they count only what the offline work does.
        mill.factory->OnFinishedProcess.Add([&] { ++finished; });
        mill.from->OnResourcesRemoved.Add([&](ResourceType, int) { ++removals; });
        Timer("MillOut").UpdateLastIterationTime(c.away);

        mill.factory->ProcessOfflineResources(true);

        // For the first row that is 97 + 3 = 100 planks and 9 - 6 = 3 wood; the odd wood that
        // cannot make a plank stays in the input.
        EXPECT_EQ(mill.to->GetResource(ResourceType::WoodenPlank), 100 - c.room + c.batches);
        EXPECT_EQ(mill.from->GetResource(ResourceType::Wood), c.wood - 2 * c.batches);
        EXPECT_DOUBLE_EQ(Timer("MillOut").Timer(), c.kept);
        EXPECT_EQ(finished, c.finishEvents);
        // The work is one removal per credited batch in slow mode, one in all in fast mode.
        EXPECT_EQ(removals, c.batches == 0 ? 0 : (c.fast ? 1 : c.batches));
    }
}

// Time that could not be used must not pile up. The three batches fill the output to 100 and leave
// 420 s; the next idle check finds nothing to start and sets the timer to 0, so room made later is
// not filled from old time.
TEST_F(ProcessingFactoryTest, TimeLeftOverStaysOnlyUntilTheIdleCheck) {
    Factory mill = NewFactory();
    StepFrame(0.01f);
    static_cast<void>(mill.from->AddResource(ResourceType::Wood, 9));
    static_cast<void>(mill.to->AddResource(ResourceType::WoodenPlank, 97));
    Timer("MillOut").UpdateLastIterationTime(600);
    mill.factory->ProcessOfflineResources(true);
    EXPECT_DOUBLE_EQ(Timer("MillOut").Timer(), 420);

    StepFrame(0.15f);

    EXPECT_DOUBLE_EQ(Timer("MillOut").Timer(), 0);
}

TEST_F(ProcessingFactoryTest, ABatchTakesItsInputAtTheStartAndACutBatchGivesItBack) {
    Factory mill = NewFactory();
    static_cast<void>(mill.from->AddResource(ResourceType::Wood, 4));
    Run(0.3);
    // Of the 4 wood, 2 move to the buffer as the batch starts, not as it ends, so the input shows
    // only what is still free.
    EXPECT_EQ(mill.from->GetResource(ResourceType::Wood), 2);
    EXPECT_EQ(mill.buffer->GetResource(ResourceType::Wood), 2);
    EXPECT_TRUE(mill.factory->IsWorking());

    Run(60);
    EXPECT_EQ(mill.to->GetResource(ResourceType::WoodenPlank), 1);
    // The second batch started at once with the rest.
    EXPECT_EQ(mill.buffer->GetResource(ResourceType::Wood), 2);

    // This stops about a third of the way into the second batch, with its 2 wood still in the
    // buffer.
    Run(20);
    mill.factory->SceneObject()->SetActive(false);
    // Disabling alone returns nothing; the wood goes back to the input after the factory is
    // enabled again.
    EXPECT_EQ(mill.buffer->GetResource(ResourceType::Wood), 2);
    // The output fills meanwhile, so no batch starts again.
    static_cast<void>(mill.to->AddResource(ResourceType::WoodenPlank, 99));
    mill.factory->SceneObject()->SetActive(true);
    Run(0.3);

    // With 1 + 99 = 100 planks the output is full, so the returned wood stays in the input instead
    // of going straight into a new batch, and the give-back can be seen.
    EXPECT_EQ(mill.buffer->GetResource(ResourceType::Wood), 0);
    EXPECT_EQ(mill.from->GetResource(ResourceType::Wood), 2);
    EXPECT_FALSE(mill.factory->IsWorking());
}

TEST_F(ProcessingFactoryTest, CapacityFollowsTheValueOrFallsBack) {
    {
        SCOPED_TRACE("a capacity value");
        auto data = AddGameplayData();
        Factory mill = NewFactory(ResourceType::WoodenPlank, false);
        // A limit unlike the capacity, set before activation, shows that the factory leaves the
        // buffer's limit alone.
        mill.buffer->SetResourceLimit(7);
        mill.factory->SceneObject()->SetActive(true);
        data->GetCapacityValue(ResourceType::WoodenPlank)->SetValue(45.9f);
        // The capacity is cut, not rounded: 45.9 gives 45, on the input as well as the output.
        EXPECT_EQ(mill.from->GetResourceLimit(), 45);
        EXPECT_EQ(mill.to->GetResourceLimit(), 45);
        EXPECT_EQ(mill.buffer->GetResourceLimit(), 7);
        // A second change, this time downwards, shows that the factory keeps following the value
        // and does not read it just once.
        data->GetCapacityValue(ResourceType::WoodenPlank)->SetValue(40);
        EXPECT_EQ(mill.to->GetResourceLimit(), 40);
    }

    struct Case {
        const char* name;
        ResourceType output;
        int errors;
    };

    // No gameplay data is added for these cases, so both outputs fall back to a limit of 100. Iron
    // ore reports the missing capacity as an error, while wool does without one silently.
    const Case cases[] = {{"no capacity value", ResourceType::IronOre, 1},
                          {"wool", ResourceType::Wool, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetProductionSettings(R"({"_resourceMineSettings": [)"
                              + MineEntry(std::string(Runtime::EnumName(c.output)), 1, 2) + "]}");
        // Captures from before the factory exists, so an error logged during activation is counted
        // too.
        Runtime::ConsoleCapture console;
        Factory mill = NewFactory(c.output, false);
        // NewFactory switches the report off; it goes back on while the object is still inactive,
        // ahead of the first capacity lookup.
        mill.factory->SetDisableCapacityError(false);
        mill.factory->SceneObject()->SetActive(true);
        // Several frames pass so that an error repeated per frame would raise the count above 1.
        StepFrames(3, 0.1f);
        auto errors = std::count_if(
            console.Entries().begin(), console.Entries().end(), [](const Runtime::ConsoleEntry& e) {
                return e.type == Runtime::LogType::Error
                       && e.message == BaseResourceProcessingFactory::MissingCapacityError;
            });
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(mill.from->GetResourceLimit(), 100);
        EXPECT_EQ(mill.to->GetResourceLimit(), 100);
    }
}

TEST_F(ProcessingFactoryTest, CanBeFilledLeavesRoomForWhatTheBufferWillDeliver) {
    struct Case {
        int room;
        int toCount;
        int buffered;
        bool fillable;
    };

    // The rows fit toCount * (buffered + 1) <= room, one share for each buffered unit and one for
    // the next batch: 2 * 2 = 4 fits in 4, 2 * 3 = 6 does not, 2 * 1 fits in 2 but not in 1.
    const Case cases[] = {{4, 2, 1, true}, {4, 2, 2, false}, {2, 2, 0, true}, {1, 2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "room " << c.room << ", buffer " << c.buffered);
        Restart();
        // Left inactive, so enabling cannot replace the small output limit and no batch moves the
        // buffered wood.
        Factory mill = NewFactory(ResourceType::WoodenPlank, false);
        mill.factory->SetToCount(c.toCount);
        mill.to->SetResourceLimit(c.room);
        static_cast<void>(mill.buffer->AddResource(ResourceType::Wood, c.buffered));
        EXPECT_EQ(mill.factory->CanBeFilled(), c.fillable);
    }
}

TEST_F(ProcessingFactoryTest, BadRatesAndCountsProduceNothingAndAreLoggedOnce) {
    struct Case {
        const char* name;
        double perMinute;
        int fromCount;
    };

    // A rate of zero or below gives no usable interval, and an input count of 0 would make planks
    // out of nothing. In all three rows stock, room and time are plentiful, so only the bad
    // setting can hold production back.
    const Case cases[] = {{"no rate", 0, 2}, {"negative rate", -3, 2}, {"no input count", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UsePlankSettings(c.perMinute, c.fromCount);
        Runtime::ConsoleCapture console;
        Factory mill = NewFactory();
        static_cast<void>(mill.from->AddResource(ResourceType::Wood, 10));
        Timer("MillOut").UpdateLastIterationTime(kYearSeconds);
        // Covers more than two intervals of 60 s on top of the year on the timer, so neither live
        // nor offline work may produce anything.
        Run(130, 0.5f);
        EXPECT_EQ(mill.to->GetResource(ResourceType::WoodenPlank), 0);
        EXPECT_EQ(mill.from->GetResource(ResourceType::Wood), 10);
        // Counts errors of any text. The missing capacity report is off in NewFactory, so the
        // single one expected is about the settings.
        auto errors = std::count_if(
            console.Entries().begin(), console.Entries().end(),
            [](const Runtime::ConsoleEntry& e) { return e.type == Runtime::LogType::Error; });
        EXPECT_EQ(errors, 1);
    }
}

class GroupFactoryTest : public FactoryTest {
protected:
    // `inputs` follows the order of the types given to NewGroup, so index 0 is the first type's
    // storage.
    struct Factory {
        Engine::Ref<ResourceGroupProcessingFactory> factory;
        std::vector<Engine::Ref<ResourceStorage>> inputs;
        Engine::Ref<ResourceStorage> out;
        Engine::Ref<ResourceStorage> buffer;
    };

    // Planks from the inputs of `types`; wood takes 2 a batch, every other type the default 1.
    static Factory NewGroup(const std::vector<ResourceType>& types, bool active = true) {
        SetProductionSettings(
            R"({"_resourceMineSettings": [{"_resourceType": "WoodenPlank", "_resourcesPerMinute": 1,
                "_fromCount": 1, "_fromCounts": [{"_type": "Wood", "_count": 2}]}]})");
        auto object = Engine::SceneObject::Create("Workshop");
        object->SetActive(false);
        Factory made;
        made.factory = object->AddComponent<ResourceGroupProcessingFactory>();
        std::vector<ResourceProcessinContainer> from;
        for (ResourceType type : types) {
            // Each input has a storage of its own, named after its type, such as "InWood"; the
            // factory gets the type and the storage as a pair.
            made.inputs.push_back(
                NewStorage("In" + std::string(Runtime::EnumName(type)), &object->Transform()));
            from.emplace_back(type, made.inputs.back());
        }
        made.out = NewStorage("WorkshopOut", &object->Transform());
        made.buffer = NewStorage("WorkshopBuffer", &object->Transform());
        made.factory->SetInputs(from, {ResourceType::WoodenPlank, made.out}, made.buffer);
        made.factory->SetDisableCapacityError(true);
        object->SetActive(active);
        return made;
    }
};

TEST_F(GroupFactoryTest, BatchesAreTheLeastOverTheInputs) {
    Factory workshop = NewGroup({ResourceType::Wood, ResourceType::Stone});
    StepFrame(0.01f);
    static_cast<void>(workshop.inputs[0]->AddResource(ResourceType::Wood, 7));
    static_cast<void>(workshop.inputs[1]->AddResource(ResourceType::Stone, 2));
    // 90 s hold one whole interval of 60 s, so time is the limit here: one batch takes 2 of 7 wood
    // and 1 of 2 stone.
    Timer("WorkshopOut").UpdateLastIterationTime(90);

    workshop.factory->ProcessOfflineResources(true);
    EXPECT_EQ(workshop.out->GetResource(ResourceType::WoodenPlank), 1);
    EXPECT_EQ(workshop.inputs[0]->GetResource(ResourceType::Wood), 5);
    EXPECT_EQ(workshop.inputs[1]->GetResource(ResourceType::Stone), 1);

    // Now stock decides: 5 wood would do for 2 batches but 1 stone only for 1, so the total rises
    // from 1 plank to 2.
    Timer("WorkshopOut").UpdateLastIterationTime(kYearSeconds);
    workshop.factory->ProcessOfflineResources(true);
    // Stone runs out first.
    EXPECT_EQ(workshop.out->GetResource(ResourceType::WoodenPlank), 2);
    EXPECT_EQ(workshop.inputs[0]->GetResource(ResourceType::Wood), 3);
    EXPECT_EQ(workshop.inputs[1]->GetResource(ResourceType::Stone), 0);

    // Plenty of wood alone starts nothing.
    static_cast<void>(workshop.inputs[0]->AddResource(ResourceType::Wood, 20));
    Run(0.3);
    // There are 23 wood and no stone. The empty buffer shows that a batch takes all its inputs or
    // none, so wood is not set aside to wait for stone.
    EXPECT_FALSE(workshop.factory->IsWorking());
    EXPECT_EQ(workshop.buffer->GetResourcesTotal(), 0);
}

TEST_F(GroupFactoryTest, InputIndicatorsStandLastFirstAheadOfTheOthers) {
    Factory workshop =
        NewGroup({ResourceType::Wood, ResourceType::Stone, ResourceType::IronOre}, false);
    auto row = Engine::SceneObject::Create("Row");
    Engine::SceneObject::Create("Label", row->Transform());
    // Only the output's indicator is given; the factory adds those of the inputs to the same row
    // when it is activated.
    auto out =
        Engine::SceneObject::Create("Out", row->Transform())->AddComponent<ResourceIndicator>();
    workshop.factory->SetParts({.outResourceIndicator = out});
    workshop.factory->SceneObject()->SetActive(true);

    std::vector<std::string> order;
    for (int i = 0; i < row->Transform().ChildCount(); ++i) {
        auto child = row->Transform().GetChild(i).SceneObject();
        auto indicator = child->GetComponent<ResourceIndicator>();
        // A child without an indicator goes in under its object name, so the label's place in the
        // row is checked as well.
        order.push_back(indicator ? std::string(Runtime::EnumName(indicator->GetResourceType()))
                                  : child->Name());
    }
    // Each input's indicator goes to the front of the row in turn, which reverses the input order:
    // wood first, then stone ahead of it, then iron ore ahead of both.
    EXPECT_EQ(order,
              (std::vector<std::string>{"IronOre", "Stone", "Wood", "Label", "WoodenPlank"}));
}

TEST_F(GroupFactoryTest, CapacityLimitsEveryInputAndTheOutputButNotTheBuffer) {
    auto data = AddGameplayData();
    Factory workshop = NewGroup({ResourceType::Wood, ResourceType::Stone}, false);
    // Set before activation and different from 45, so a capacity applied to the buffer by mistake
    // would show.
    workshop.buffer->SetResourceLimit(3);
    workshop.factory->SceneObject()->SetActive(true);
    data->GetCapacityValue(ResourceType::WoodenPlank)->SetValue(45.9f);
    EXPECT_EQ(workshop.inputs[0]->GetResourceLimit(), 45);
    EXPECT_EQ(workshop.inputs[1]->GetResourceLimit(), 45);
    EXPECT_EQ(workshop.out->GetResourceLimit(), 45);
    EXPECT_EQ(workshop.buffer->GetResourceLimit(), 3);
}

class ConvertingFactoryTest : public FactoryTest {};

TEST_F(ConvertingFactoryTest, OrdersAreWorkedDownInOrderAsFarAsRoomAndTimeGo) {
    SetProductionSettings(R"({"_resourceConvertingFactorySettings": [)" + MineEntry("Wood", 1)
                          + "]}");
    auto object = Engine::SceneObject::Create("Forge");
    object->SetActive(false);
    auto forge = object->AddComponent<ResourceConvertingFactory>();
    auto target = NewStorage("ForgeOut", &object->Transform());
    target->SetResourceLimit(5);
    forge->SetStorage(target);
    forge->SetResources({ResourceType::Wood}, {ResourceType::WoodenPlank});
    // The orders live in the save under the output storage's name. They are queued before
    // activation, so the first frame already shows the type of the first order.
    auto& queue =
        SaveArea<TimersAndOffersArea>(save)->GetResourceConvertingFactoryContainer("ForgeOut");
    queue.AddResources(ResourceType::WoodenPlank, 3);
    queue.AddResources(ResourceType::Stone, 5);
    object->SetActive(true);
    StepFrame(0.01f);
    EXPECT_EQ(forge->OutcomeView().ShownType(), ResourceType::WoodenPlank);

    // Four intervals and room for five: four units, the first order whole.
    Timer("ForgeOut").UpdateLastIterationTime(4 * 60 + 1);
    forge->ProcessOfflineResources(true);
    EXPECT_EQ(target->GetResource(ResourceType::WoodenPlank), 3);
    EXPECT_EQ(target->GetResource(ResourceType::Stone), 1);
    // 3 + 5 = 8 units were ordered and 4 are made, so 4 remain.
    EXPECT_EQ(queue.GetIterations(), 4);

    Run(60);
    // One more interval of live work makes the second stone, and 3 + 2 = 5 fills the storage to
    // its limit.
    EXPECT_EQ(target->GetResource(ResourceType::Stone), 2);
    EXPECT_EQ(forge->OutcomeView().ShownType(), ResourceType::Stone);
    // Full: the rest waits in the queue.
    Run(120, 0.5f);
    // Two more minutes add nothing: the total stays at 5 and the 3 stones still ordered are kept,
    // not lost.
    EXPECT_EQ(target->GetResourcesTotal(), 5);
    EXPECT_EQ(queue.GetIterations(), 3);
}

// The machine's part takes the colour of a painted pipe or conveyor order from the construction
// colour sets; other orders, and a colour without a set, leave its material as it is.
TEST_F(ConvertingFactoryTest, TheMachineTakesTheColourOfThePaintedPieceItMakes) {
    // 60 a minute is one unit a second, so the four orders need only a few seconds of game time.
    SetProductionSettings(R"({"_resourceConvertingFactorySettings": [)" + MineEntry("Wood", 60)
                          + "]}");
    // Asserted because the expected colours rest on these sets; if the text did not load, the
    // later comparisons would mean nothing.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_constructionSettings": {
        "_constructionColorSets": [
            {"_types": ["IPipe", "LPipe"], "_sets": [{"_color": "Red", "_material": "PipeRed"}]},
            {"_types": ["ConveyorForward"], "_sets": [{"_color": "Blue",
                                                       "_material": "ConveyorBlue"}]}]}})",
                                              GameSettings::Get().AsRecord()));
    for (const char* name : {"PipeRed", "ConveyorBlue"}) {
        // The names match the "_material" entries above. The lambda copies a pointer to a string
        // literal, which stays valid however late the material is created.
        Engine::Resources::Register(name,
                                    [name] { return Engine::Material::Create(name).Shared(); });
    }
    auto object = Engine::SceneObject::Create("PaintShop");
    object->SetActive(false);
    auto shop = object->AddComponent<ResourceConvertingFactory>();
    auto target = NewStorage("PaintShopOut", &object->Transform());
    target->SetResourceLimit(10);
    shop->SetStorage(target);
    shop->SetResources({ResourceType::Wood}, {ResourceType::PipeRed});
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    // Slot 0 is the body and slot 1 the paint; only slot 1 is handed to the factory as the one to
    // recolour.
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Body"), Engine::Material::Create("Paint")});
    shop->SetOutcomeRenderer(renderer, 1);
    auto& queue =
        SaveArea<TimersAndOffersArea>(save)->GetResourceConvertingFactoryContainer("PaintShopOut");
    // Chosen to cover each outcome: a piece with a set, an unpainted type, a painted pipe whose
    // colour has no set, and a conveyor with a set of its own.
    for (ResourceType type : {ResourceType::PipeRed, ResourceType::Stone, ResourceType::PipeBlue,
                              ResourceType::ConveyorBlue}) {
        queue.AddResources(type, 1);
    }
    object->SetActive(true);

    // The shown type and the paint slot's material each time the shown type changes.
    std::vector<std::string> shown;
    // Steps of 0.05 s are short against one second a unit, so no shown type is skipped. The cap of
    // 200 rounds, about 10 s, ends the loop even if production stalls.
    for (int frame = 0; frame < 200 && target->GetResourcesTotal() < 4; ++frame) {
        Run(0.05);
        std::string line = Runtime::EnumName(shop->OutcomeView().ShownType()) + " "
                           + renderer->SharedMaterials().at(1)->Name();
        // Only changes are kept, so the list does not depend on how many frames each order takes.
        if (shown.empty() || shown.back() != line) {
            shown.push_back(std::move(line));
        }
    }
    // "Stone PipeRed" and "PipeBlue PipeRed" show that the paint slot keeps its last material when
    // there is nothing to put in its place.
    EXPECT_EQ(shown, (std::vector<std::string>{"PipeRed PipeRed", "Stone PipeRed",
                                               "PipeBlue PipeRed", "ConveyorBlue ConveyorBlue"}));
    EXPECT_EQ(renderer->SharedMaterials().at(0)->Name(), "Body");
}

}  // namespace
}  // namespace Game::Testing
