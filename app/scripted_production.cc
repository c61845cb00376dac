/*
 * Assembles a sawmill and a stone mine in the loaded scene "Level", reports what they gained from
 * the time away, then feeds the sawmill and waits for its planks. Both objects are built inactive
 * and switched on only after their stock has been read, so the change two frames later is the
 * credited amount. The delivery comes after that, which keeps credited planks apart from those
 * made in the run.
 */
#include "app/scripted_production.h"

#include <string>

#include "app/runner_frame.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "production/resource_mine.h"
#include "production/resource_processing_factory.h"
#include "save/game_save_data.h"
#include "world/entity_id.h"

namespace Game {

namespace {

// At most 1800 frames for the planks; the wait ends as soon as they are there.
constexpr int kMaxFrames = 60 * 30;
constexpr int kDeliveredWood = 8;
// A gain over the stock at delivery, not a total: with 5 planks already in the output, the run
// waits for 7.
constexpr int kPlanksToMake = 2;
const char* const kSawmillOutput = "Level_SawmillOutput";
const char* const kStoneMine = "Level_StoneMine";

// The storage takes its identity from the EntityId on the same object, so the id is set before the
// entity is handed over. The new object is a child of `parent`.
Engine::Ref<ResourceStorage> NewStorage(const std::string& id, Engine::SceneObject& parent) {
    auto object = Engine::SceneObject::Create(id, parent.Transform());
    auto entity = object->AddComponent<EntityId>();
    entity->SetId(id);
    auto storage = object->AddComponent<ResourceStorage>();
    storage->SetEntityId(entity);
    return storage;
}

}  // namespace

bool PlayScriptedProduction() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    auto save = GameSaveData::Instance();
    if (!save) {
        Runtime::Console::LogError("The island's production found no save.");
        return false;
    }
    auto sawmillObject = Engine::SceneObject::Create("Sawmill", level);
    // Stays off until the storages and resources are set, so the sawmill does not start half
    // configured.
    sawmillObject->SetActive(false);
    auto sawmill = sawmillObject->AddComponent<ResourceProcessingFactory>();
    auto input = NewStorage("Level_SawmillInput", *sawmillObject);
    auto output = NewStorage(kSawmillOutput, *sawmillObject);
    sawmill->SetStorages({input, output, NewStorage("Level_SawmillBuffer", *sawmillObject)});
    sawmill->SetResources(ResourceType::Wood, ResourceType::WoodenPlank);
    auto mineObject = Engine::SceneObject::Create("StoneMine", level);
    mineObject->SetActive(false);
    auto mine = mineObject->AddComponent<ResourceMine>();
    mine->SetResourceType(ResourceType::Stone);
    mine->SetStorage(NewStorage(kStoneMine, *mineObject));

    // Read before the objects are switched on: 3 planks now and 7 after the two frames are
    // reported as 4 credited.
    const int planks = output->GetResource(ResourceType::WoodenPlank);
    const int stone = mine->Storage()->GetResource(ResourceType::Stone);
    sawmillObject->SetActive(true);
    mineObject->SetActive(true);
    // The condition is never true, so the frame limit alone ends this run, after two frames.
    Engine::FrameLoop::RunUntil([] { return false; }, 2, kFrameSeconds);
    Runtime::Console::Log(
        "Production: the time away credited "
        + std::to_string(output->GetResource(ResourceType::WoodenPlank) - planks)
        + " WoodenPlank to the sawmill and "
        + std::to_string(mine->Storage()->GetResource(ResourceType::Stone) - stone)
        + " Stone to the mine.");

    static_cast<void>(input->AddResource(ResourceType::Wood, kDeliveredWood));
    // Taken after the time away is credited, so those planks do not count towards the two to make.
    const int before = output->GetResource(ResourceType::WoodenPlank);
    Runtime::Console::Log("Production: the hero delivers " + std::to_string(kDeliveredWood)
                          + " Wood to the sawmill.");
    Engine::FrameLoop::RunUntil(
        [&] { return output->GetResource(ResourceType::WoodenPlank) >= before + kPlanksToMake; },
        kMaxFrames, kFrameSeconds);
    const int made = output->GetResource(ResourceType::WoodenPlank);
    Runtime::Console::Log("Production: the sawmill's output holds " + std::to_string(made)
                          + " WoodenPlank.");
    // Judged by the stock, since the wait also ends at its limit: from 5 planks, 7 passes and 6
    // fails.
    if (made < before + kPlanksToMake) {
        Runtime::Console::LogError("The sawmill made no planks within its frames.");
        return false;
    }
    return true;
}

}  // namespace Game
