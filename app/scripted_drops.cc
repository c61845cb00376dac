/*
 * Plays the hole and chest drops on the loaded "Level" scene, with the controllers, factories and
 * pickup templates they need placed there first. Each drop goes the same way: a controller makes
 * it, its contents are logged, and for the holes the hero then collects the pickups while frames
 * run. The arena chest reports through an event instead, and the run waits for that event. The
 * templates and controllers have to be in the scene before the first dig.
 */
#include "app/scripted_drops.h"

#include <map>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/resource.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_weapon.h"
#include "production/arena_drop_controller.h"
#include "production/hole_drop_controllers.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// The longest any one wait here lasts, 600 frames. A wait that runs out raises no error: the run
// goes on to its next step.
constexpr int kMaxFrames = 60 * 10;
constexpr const char* kDigPlacement = "collect_drop";
const Engine::Vector3 kHolePosition{-6, 0, 6};
const Engine::Vector3 kChestPosition{-8, 0, 6};

// The equipment pickups the run's drops need (the first item, and the weapon pickup with the
// models of the arena's weapon and of the first weapon the hero is given) beside the built-in
// resource ones.
void AddDropTemplates(Engine::Scene level) {
    auto templates = Engine::SceneObject::Create("DropTemplates", level);
    // Everything created below hangs under this inactive object, so the templates themselves take
    // no part in the level.
    templates->SetActive(false);
    std::vector<Engine::Ref<EquipmentResource>> equipment;
    for (const char* key : {EquipmentResource::Empty, "leaf_cap"}) {
        auto pickup = Engine::SceneObject::Create(key, templates->Transform())
                          ->AddComponent<EquipmentResource>();
        pickup->SetType(key);
        equipment.push_back(pickup);
    }
    std::vector<Engine::Ref<CharacterWeaponView>> views;
    for (const std::string& id :
         {std::string("steel_sword_new"), GameSettings::Get().InitialWeaponId()}) {
        auto view = Engine::SceneObject::Create(id, templates->Transform())
                        ->AddComponent<CharacterWeaponView>();
        view->SetType(id);
        views.push_back(view);
    }
    // The factories sit on an object of their own, outside the inactive templates, so that they
    // are active in the level.
    auto factories = Engine::SceneObject::Create("DropFactories", level);
    factories->AddComponent<EquipmentResourceFactory>()->SetTemplates(equipment);
    factories->AddComponent<CharacterWeaponViewFactory>()->SetTemplates(views);
}

// "4 Wood", "the item 'leaf_cap'": the units of each resource summed over its pickups.
std::string Describe(const DroppedPickups& pickups) {
    // Pickups of one type are summed and come out in the order of the enum's values, with the
    // items after them. Two wood pickups of 2 units and a cap give "4 Wood, the item 'leaf_cap'".
    std::map<ResourceType, int> units;
    std::string items;
    for (const Engine::Ref<IBaseResource>& pickup : pickups) {
        // A pickup that is neither of the two kinds adds nothing to the text; if no pickup adds
        // anything the result is "nothing".
        if (const auto* resource = dynamic_cast<const Resource*>(pickup.Get())) {
            units[resource->Type()] += resource->BaseAmount();
        } else if (const auto* item = dynamic_cast<const EquipmentResource*>(pickup.Get())) {
            items += (items.empty() ? "" : ", ") + ("the item '" + item->ItemId() + "'");
        }
    }
    std::string contents;
    for (const auto& [type, count] : units) {
        contents +=
            (contents.empty() ? "" : ", ") + std::to_string(count) + " " + Runtime::EnumName(type);
    }
    // The comma goes in when there are both resources and items, so neither list alone gets a
    // stray separator.
    contents += (contents.empty() || items.empty() ? "" : ", ") + items;
    return contents.empty() ? "nothing" : contents;
}

// The hero takes what a drop made, and the frames run until it has arrived.
void Collect(const DroppedPickups& pickups, ResourceCollector& hero) {
    for (const Engine::Ref<IBaseResource>& pickup : pickups) {
        // Empty references are passed over here and in the wait below, so they cannot hold it up.
        if (pickup) {
            hero.ForceCollectResource(*pickup, true);
        }
    }
    Engine::FrameLoop::RunUntil(
        [&] {
            // Arrival is seen by the pickup's scene object turning inactive. One pickup still
            // active keeps the frames running, and an empty list counts as arrived.
            for (const Engine::Ref<IBaseResource>& pickup : pickups) {
                if (pickup && pickup->SceneObject()->ActiveSelf()) {
                    return false;
                }
            }
            return true;
        },
        kMaxFrames, kFrameSeconds);
}

void DigHole(ResourceCollector& hero) {
    // Both digs use the same place and placement name, so what sets the first drop apart from the
    // second comes from the saved state, not from the arguments.
    const DroppedPickups pickups = DropHoleContents(kHolePosition, kDigPlacement);
    Runtime::Console::Log("Drops: the hole gives " + Describe(pickups) + ".");
    Collect(pickups, hero);
}

void OpenArenaChest(GameSaveData& save) {
    // Expects the controller that PlayScriptedDrops adds to the scene; it is used without a check,
    // so this must run after that.
    const Engine::Ref<ArenaDropController>& arena = ArenaDropController::Instance();
    (void)save.AddResource(std::string(ResourceStorage::ArenaStorageName),
                           ResourceType::GlyphCommon, 1, "scripted_session", true);
    bool paid = false;
    // Subscribed before the chest is opened, so the contents are not missed if the event comes
    // during the call itself.
    arena->OnChestContentDropped.Add(
        [&paid](const std::vector<std::string>& equipment, const DroppedResources& resources) {
            std::string contents;
            for (const auto& [type, count] : resources) {
                contents += (contents.empty() ? "" : ", ") + std::to_string(count) + " "
                            + Runtime::EnumName(type);
            }
            for (const std::string& id : equipment) {
                contents += (contents.empty() ? "" : ", ") + ("the item '" + id + "'");
            }
            Runtime::Console::Log("Drops: the arena chest gives " + contents + ".");
            paid = true;
        });
    arena->DropChestContents(kChestPosition);
    Engine::FrameLoop::RunUntil([&paid] { return paid; }, kMaxFrames, kFrameSeconds);
    // The handler holds a reference to the local `paid`, so it has to go before this function
    // returns, also when the wait ran out. Clear drops every handler on the event, not just this
    // one.
    arena->OnChestContentDropped.Clear();
}

}  // namespace

bool PlayScriptedDrops() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!save || !hero) {
        Runtime::Console::LogError("The drops found no save or no hero.");
        return false;
    }
    AddDropTemplates(level);
    auto drops = Engine::SceneObject::Create("Drops", level);
    drops->AddComponent<ResourceHoleDropController>();
    drops->AddComponent<ArenaDropController>();

    // Read before digging, because the first dig on a fresh save is what hands out that first
    // item; afterwards the answer could no longer tell the two cases apart.
    const bool fresh = !save->IsFirstEquippedItemWasSpawned();
    DigHole(*hero);
    DigHole(*hero);
    if (fresh) {
        std::string items;
        for (const auto& item : save->GetInventory()) {
            // The opening quote travels with the separator: items a and b give "'a', 'b'".
            items += (items.empty() ? "'" : ", '") + item->Id() + "'";
        }
        Runtime::Console::Log("Drops: the inventory holds " + items + ".");
    }
    OpenArenaChest(*save);
    return true;
}

}  // namespace Game
