/*
 * Builds a house's resource receiver out of bare components at the hero's feet and has the hero
 * pay for it. The hero is given the wood still owed, delivery starts, and frames run until the
 * receiver raises Full or the limit is reached; only then is the purchase marked. A receiver that
 * is already full ends the run early with true.
 */
#include "app/scripted_building_site.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "world/entity_id.h"

namespace Game {

namespace {

constexpr const char* kProduct = "Level_House_1";
constexpr const char* kSite = "Level_House_1_Site";
constexpr int kMaxFrames = 60 * 60;

}  // namespace

bool PlayScriptedBuildingSite() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The building site found no hero.");
        return false;
    }
    auto site = Engine::SceneObject::Create("HouseSite", level);
    // The object stays inactive until its id, storage and product are set, so its components do
    // not start half wired.
    site->SetActive(false);
    site->Transform().SetPosition(hero->Transform().Position());
    auto id = site->AddComponent<EntityId>();
    id->SetId(kSite);
    auto storage = site->AddComponent<ResourceStorage>();
    storage->SetEntityId(id);
    auto receiver = site->AddComponent<LimitedResourceReceiver>();
    receiver->SetProductId(kProduct);
    receiver->SetResourceStorage(storage);
    site->SetActive(true);

    std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (receiver->IsFull()) {
        Runtime::Console::Log("Building site: '" + std::string(kProduct) + "' is bought already.");
        return true;
    }
    // Only what is still owed is added, so a partly paid site gets just the remainder.
    const int price = receiver->ResourcesRequired();
    (void)hero->GetResourceStorage()->AddResource(ResourceType::Wood, price, "scripted_session",
                                                  true);
    const int xp = save->XP();
    bool bought = false;
    // Subscribed before delivery starts, so an early Full is not missed. The handler holds a
    // reference to a local and must be removed before this function returns, on failure too.
    const Runtime::EventSubscription paid = receiver->Full.Add([&bought] { bought = true; });
    receiver->TryStartReceiving(*hero);
    Engine::FrameLoop::RunUntil([&bought] { return bought; }, kMaxFrames, kFrameSeconds);
    receiver->Full.Remove(paid);
    receiver->FinishReceiving(*hero);
    if (!bought) {
        Runtime::Console::LogError("The building site was not bought.");
        return false;
    }
    receiver->MarkPurchased();
    Runtime::Console::Log("Building site: the hero delivers " + std::to_string(price) + " Wood; '"
                          + kProduct + "' is bought, XP " + std::to_string(xp) + " -> "
                          + std::to_string(save->XP()) + ".");
    return true;
}

}  // namespace Game
