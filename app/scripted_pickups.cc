/*
 * Drops a set of pickups beside the hero and checks that stepping frames is enough to bring them
 * into the hero's storage. Success rests on two separate readings: the storage's count has to rise
 * by exactly the dropped amount, and the pickups have to report that they were collected. The last
 * line reads the saved counts under the storage's id, so the log shows the live count and the save
 * one after the other.
 */
#include "app/scripted_pickups.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "level/objects/resource.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/game_save_data.h"

namespace Game {

namespace {

constexpr ResourceType kType = ResourceType::Wood;
constexpr int kAmount = 7;
constexpr int kMaxFrames = 60 * 10;

// "Wood 3, Stone 2" of the storage's saved counts; "nothing" when it holds none.
std::string Contents(const std::string& storageId) {
    std::string contents;
    if (const std::shared_ptr<GameSaveData> save = GameSaveData::Instance()) {
        for (const auto& [type, count] : save->GetStorage(storageId).GetResources()) {
            // Types with a count of zero are skipped, so a storage that lists only zeros still
            // reads "nothing".
            if (count != 0) {
                contents += (contents.empty() ? "" : ", ") + Runtime::EnumName(type) + " "
                            + std::to_string(count);
            }
        }
    }
    return contents.empty() ? std::string("nothing") : contents;
}

}  // namespace

bool PlayScriptedPickups() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The pickups found no hero.");
        return false;
    }
    const Engine::Ref<ResourceStorage> storage = hero->GetResourceStorage();
    // The storage may hold wood from earlier steps, so the drop is judged by the difference: with
    // 3 before, the wait ends at 10.
    const int before = storage->GetResource(kType);
    const std::vector<Engine::Ref<Resource>> set =
        Resource::CreateSet(kType, hero->Transform().Position() + Engine::Vector3{0.5f, 0, 0.5f},
                            kAmount, ResourceBehaviourType::Default, "scripted_session");
    Runtime::Console::Log("Pickups: the island drops " + std::to_string(kAmount) + " "
                          + Runtime::EnumName(kType) + " beside the hero in "
                          + std::to_string(set.size()) + " pickups.");
    Engine::FrameLoop::RunUntil([&] { return storage->GetResource(kType) >= before + kAmount; },
                                kMaxFrames, kFrameSeconds);
    const int after = storage->GetResource(kType);
    // A pickup whose reference is empty counts as not collected. An empty set passes this test,
    // and then the count below decides.
    const bool taken = std::all_of(set.begin(), set.end(), [](const Engine::Ref<Resource>& pickup) {
        return pickup && pickup->WasCollected();
    });
    // Stricter than the wait, which ends at the target or above it: a count that overshoots stops
    // the wait but fails here.
    if (!taken || after != before + kAmount) {
        Runtime::Console::LogError("The hero did not collect the dropped set: "
                                   + Runtime::EnumName(kType) + " " + std::to_string(before)
                                   + " -> " + std::to_string(after) + ".");
        return false;
    }
    Runtime::Console::Log("Pickups: the hero collects them; the player's "
                          + Runtime::EnumName(kType) + " goes from " + std::to_string(before)
                          + " to " + std::to_string(after) + " (+" + std::to_string(after - before)
                          + ").");
    Runtime::Console::Log("Pickups: '" + storage->Id() + "' holds " + Contents(storage->Id())
                          + ".");
    return true;
}

}  // namespace Game
