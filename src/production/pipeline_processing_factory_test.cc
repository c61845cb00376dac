/*
 * Drives two processing factories frame by frame against a save and checks storages, free packs
 * and event counts. The pipeline tests share a shed of three packs, built disabled so that each
 * test can prepare the save before enabling it. The last test covers a factory that moves its
 * waiting units through a buffer as one batch.
 */
#include "production/pipeline_processing_factory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/factory_test_support.h"
#include "production/resource_simultanious_processing_factory.h"
#include "save/current_save.h"
#include "save/resource_mine_container.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

class PipelineFactoryTest : public FactoryTest {
protected:
    // Wool at 12 a minute: a 5 s conversion.
    PipelineFactoryTest() {
        SetProductionSettings(R"({"_resourceMineSettings": [)" + MineEntry("Wool", 12) + "]}");
    }

    // A shearing shed with three packs over "PackNIn" / "PackNOut", disabled.
    Engine::Ref<PipelineProcessingFactory> NewShed() {
        auto object = Engine::SceneObject::Create("Shed");
        // Enabling reads the resource types and the packs, so both must be set while the shed is
        // still disabled.
        object->SetActive(false);
        auto shed = object->AddComponent<PipelineProcessingFactory>();
        shed->SetResources(ResourceType::Sheep, ResourceType::Wool);
        std::vector<Engine::Ref<PipelineProcessingFactoryPack>> packs;
        for (int i = 0; i < 3; ++i) {
            std::string name = "Pack" + std::to_string(i);
            auto pack = Engine::SceneObject::Create(name, object->Transform())
                            ->AddComponent<PipelineProcessingFactoryPack>();
            pack->SetStorages(NewStorage(name + "In", &pack->Transform()),
                              NewStorage(name + "Out", &pack->Transform()));
            packs.push_back(pack);
        }
        shed->SetPacks(packs);
        // Hooked up before enabling, so conversions that start with the shed are counted as well.
        shed->OnStartProcess.Add([this] { ++started; });
        shed->OnFinishedProcess.Add([this] { ++finished; });
        return shed;
    }

    int started = 0;
    int finished = 0;
};

TEST_F(PipelineFactoryTest, APackIsFreeOnlyWhenItsInputAndOutputAreEmpty) {
    auto shed = NewShed();
    shed->SceneObject()->SetActive(true);
    EXPECT_EQ(shed->Interval(), 5);
    EXPECT_EQ(shed->GetAvailablePlace(), 3);

    shed->AddAnimal();
    StepFrame(0.01f);
    EXPECT_EQ(shed->GetAvailablePlace(), 2);
    EXPECT_EQ(shed->GetResourceCount(), 1);
    // About 4.91 s have passed here, just short of the 5 s interval; the next run takes it to
    // about 5.21 s.
    Run(4.9, 0.1f);
    EXPECT_EQ(finished, 0);
    Run(0.3, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shed->GetResourceCount(), 0);
    // Its wool waits to be collected.
    EXPECT_EQ(shed->GetAvailablePlace(), 2);

    // One pack holds uncollected wool and another takes this sheep, which leaves one of the three
    // free.
    shed->AddAnimal();
    StepFrame(0.01f);
    EXPECT_EQ(shed->GetAvailablePlace(), 1);
    EXPECT_TRUE(shed->CanBeFilled());
}

TEST_F(PipelineFactoryTest, APackWhoseTimePassedWhileClosedCompletesOnTheFirstFrame) {
    auto shed = NewShed();
    // Written straight into the save under the storage's id, as if left from an earlier session.
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "Pack1In", ResourceType::Sheep, 1, "test"));
    // An hour is far past the 5 s interval, yet the single sheep still gives a single wool.
    Timer("Pack1In").UpdateLastIterationTime(3600);

    shed->SceneObject()->SetActive(true);
    StepFrame(0.01f);

    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Pack1Out", ResourceType::Wool), 1);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Pack1In", ResourceType::Sheep), 0);
    // The start is announced even though the unit finishes at once.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

// Unlike the pipeline fixture it brings no production settings, so the test sets its own before
// enabling.
class SimultaneousFactoryTest : public FactoryTest {};

TEST_F(SimultaneousFactoryTest, AllWaitingUnitsStartOnceTheOutputHasRoomForThem) {
    SetProductionSettings(R"({"_resourceMineSettings": [)" + MineEntry("WoodenPlank", 60) + "]}");
    auto object = Engine::SceneObject::Create("Saws");
    object->SetActive(false);
    auto saws = object->AddComponent<ResourceSimultaniousProcessingFactory>();
    auto in = NewStorage("SawsIn", &object->Transform());
    auto out = NewStorage("SawsOut", &object->Transform());
    auto buffer = NewStorage("SawsBuffer", &object->Transform());
    saws->SetStorages({in, out, buffer});
    saws->SetLimit(5);
    saws->SetProcessingInterval(0.5f);
    object->SetActive(true);
    static_cast<void>(in->AddResource(ResourceType::Wood, 4));
    // Four waiting units on top of 7 planks would make 11, and none of them starts, not even the
    // three that would reach 10.
    static_cast<void>(out->AddResource(ResourceType::WoodenPlank, 7));

    Run(0.5, 0.05f);
    EXPECT_EQ(buffer->GetResourcesTotal(), 0);
    EXPECT_EQ(in->GetResource(ResourceType::Wood), 4);

    // Now 6 + 4 = 10 fits, so all four units move to the buffer together.
    out->RemoveResource(ResourceType::WoodenPlank, 1);
    // Shorter than the 0.5 s interval, so the batch is still in the buffer when the object is
    // disabled.
    Run(0.2, 0.05f);
    EXPECT_EQ(buffer->GetResource(ResourceType::Wood), 4);
    EXPECT_EQ(in->GetResource(ResourceType::Wood), 0);
    // Cut short: the units wait in the buffer, go back to the input on enabling and start again.
    object->SetActive(false);
    EXPECT_EQ(buffer->GetResource(ResourceType::Wood), 4);
    object->SetActive(true);

    // One at a time, four units would need at least 2 s at 0.5 s each; 1.5 s is enough because
    // they convert together.
    Run(1.5, 0.05f);
    EXPECT_EQ(out->GetResource(ResourceType::WoodenPlank), 10);
    // With 10 planks in the output, empty input and buffer show that the interruption neither lost
    // nor doubled a unit.
    EXPECT_EQ(in->GetResourcesTotal() + buffer->GetResourcesTotal(), 0);
}

}  // namespace
}  // namespace Game::Testing
