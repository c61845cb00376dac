/*
 * Plays the equipment steps in two halves, with the script's hero screen between them. The first
 * half gives the hero's model an inventory, unlocks the attack so that the initial weapon drops,
 * and has the hero collect it. The second half reads from the save which weapon is worn and lets
 * the hero break a dummy with it. The halves share no variables: both look the island up anew, and
 * the save carries the choice of weapon across.
 */
#include "app/scripted_equipment.h"

#include <memory>
#include <optional>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/upgrade_controller.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/player_unlock_drops.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/console.h"
#include "player/character_weapon.h"
#include "player/equipment/character_inventory.h"
#include "player/equipment/npc_skin_change_by_level.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// 600 frames for the pickup to arrive, 1800 for the fight, which also has to cover the hero
// standing up.
constexpr int kMaxFrames = 60 * 10;
constexpr int kMaxFightFrames = 60 * 30;

// The pickup templates the drop needs, the "empty" weapon pickup and the initial weapon's model,
// unless the run's drops placed their factories already (factories keep the templates they were
// first asked for).
void AddEquipmentTemplates(Engine::Scene level, const std::string& weapon) {
    // Both factories have to be there for the early return; with just one of them, templates and
    // both factories are added.
    if (EquipmentResourceFactory::Instance() && CharacterWeaponViewFactory::Instance()) {
        return;
    }
    auto templates = Engine::SceneObject::Create("EquipmentTemplates", level);
    templates->SetActive(false);
    auto pickup = Engine::SceneObject::Create(EquipmentResource::Empty, templates->Transform())
                      ->AddComponent<EquipmentResource>();
    pickup->SetType(EquipmentResource::Empty);
    auto view = Engine::SceneObject::Create(weapon, templates->Transform())
                    ->AddComponent<CharacterWeaponView>();
    view->SetType(weapon);
    // Kept apart from the inactive templates object, so that the factories themselves are active.
    auto factories = Engine::SceneObject::Create("EquipmentFactories", level);
    factories->AddComponent<EquipmentResourceFactory>()->SetTemplates({pickup});
    factories->AddComponent<CharacterWeaponViewFactory>()->SetTemplates({view});
}

// The hero's model dresses its weapon objects from the save's weapon slot.
Engine::Ref<CharacterInventory> Dress(PlayerCharacter& hero) {
    std::vector<Engine::Ref<CharacterInventoryItem>> weapons;
    // The argument true brings in inactive weapon objects as well; a weapon that is not worn is
    // hidden and would otherwise be missing from the set.
    for (const auto& weapon : hero.SceneObject()->GetComponentsInChildren<CharacterWeapon>(true)) {
        weapons.push_back(weapon);
    }
    InventoryItemSet set;
    set.SetParts(EquipmentItemType::Weapon, std::move(weapons));
    auto inventory = hero.SceneObject()->AddComponent<CharacterInventory>();
    inventory->SetItemSets({set});
    inventory->SetPlayerCharacter(Engine::Ref<PlayerCharacter>::From(&hero));
    // Comes last: it dresses the hero from the save and needs the item sets and the character
    // given just above.
    inventory->EquipeFromPlayerData();
    return inventory;
}

// Unlocking the attack drops the initial weapon through the hero's own unlock drops; the hero
// takes it into the inventory.
std::shared_ptr<EquipmentItem> DropAndCollect(PlayerCharacter& hero, ResourceCollector& collector,
                                              GameSaveData& save, const std::string& weapon) {
    // Each step that fails logs its own line and returns null, which the caller turns into false.
    const Engine::Ref<UpgradeController>& upgrades = UpgradeController::Instance();
    if (!upgrades) {
        Runtime::Console::LogError("The first scene has no upgrade controller.");
        return nullptr;
    }
    const Engine::Ref<PlayerUnlockDrops> drops =
        hero.SceneObject()->GetComponent<PlayerUnlockDrops>();
    if (!drops) {
        Runtime::Console::LogError("The island's hero has no unlock drops.");
        return nullptr;
    }
    // The island's start-up places no upgrade controller yet: enabled again, the drops follow
    // the one made here.
    drops->SetEnabled(false);
    drops->SetEnabled(true);
    upgrades->UnlockUpgrade(UpgradeType::PlayerAttackPower);
    // Asked for right after the unlock with no frame run between, so the weapon must be dropped
    // within the UnlockUpgrade call.
    const Engine::Ref<EquipmentResource> pickup = drops->LyingWeapon();
    if (!pickup) {
        Runtime::Console::LogError("Unlocking PlayerAttackPower dropped no weapon.");
        return nullptr;
    }
    Runtime::Console::Log("Equipment: unlocking PlayerAttackPower drops '" + pickup->ItemId()
                          + "' beside the hero.");
    collector.ForceCollectResource(*pickup, true);
    // The pickup's object turning inactive is the sign that it was taken. The outcome of this wait
    // is not looked at; the inventory search below decides whether the collection worked.
    Engine::FrameLoop::RunUntil([&] { return !pickup->SceneObject()->ActiveSelf(); }, kMaxFrames,
                                kFrameSeconds);
    for (const auto& item : save.GetInventory()) {
        // Matched by id, so any inventory item with the initial weapon's id counts as the
        // collected one.
        if (item->Id() == weapon) {
            Runtime::Console::Log("Equipment: the hero collects it; the inventory holds "
                                  + std::to_string(save.GetInventory().size()) + " items.");
            return item;
        }
    }
    Runtime::Console::LogError("The hero did not collect the initial weapon.");
    return nullptr;
}

// A dummy in the hero's reach, broken with the worn weapon.
bool Fight(PlayerCharacter& hero, const std::string& weapon) {
    const Engine::Ref<PlayerCharacterAttack>& attack = hero.Attack();
    if (!attack) {
        Runtime::Console::LogError("The island's hero has no attack.");
        return false;
    }
    // The run computes no gameplay values: a hero without health would count as dead.
    if (hero.Health()->Value() <= 0) {
        hero.Health()->SetParameters(100);
    }
    auto object = Engine::SceneObject::Create("EquipmentDummy", hero.SceneObject()->Scene());
    // Placed along the hero's facing: from (0, 0, 0) looking down z it stands at (0, 0, 1.2), and
    // its box, 0.6 deep, starts 0.9 in front of the hero.
    object->Transform().SetPosition(hero.Transform().Position()
                                    + hero.Transform().Forward() * 1.2f);
    object->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
    auto dummy = object->AddComponent<CharacterHealth>();
    dummy->SetId("Enemy");
    dummy->SetParameters(20);
    // Set by the Killed event; both the wait and the result below read this flag rather than the
    // dummy's health.
    bool broken = false;
    dummy->Killed.Add([&broken](const CharacterHealth::AttackerRef&, bool) { broken = true; });
    // Sent along the same direction the dummy was placed in, so the hero heads for it.
    hero.Go(hero.Transform().Forward(), 0.5f);
    // The hero first stands up from its arrival pose.
    Engine::FrameLoop::RunUntil([&broken] { return broken; }, kMaxFightFrames, kFrameSeconds);
    // Done before the result is judged, so the dummy is put away whether or not it broke.
    object->SetActive(false);
    if (!broken) {
        Runtime::Console::LogError("The hero did not break the dummy.");
        return false;
    }
    Runtime::Console::Log("Equipment: the hero breaks a dummy with '" + weapon + "'.");
    return true;
}

// The island's characters whose looks are written per island show this island's.
void ShowIslandLooks() {
    for (const auto& look : Engine::FindObjectsByType<NPCSkinChangeByLevel>()) {
        const auto body = look->SceneObject()->GetComponent<Engine::SkinnedMeshRenderer>();
        // Characters without a skinned mesh, without materials or with an empty first material are
        // passed over silently. Just the first material is named.
        if (body && !body->SharedMaterials().empty() && body->SharedMaterials().front()) {
            Runtime::Console::Log("Equipment: '" + look->SceneObject()->Name() + "' wears '"
                                  + body->SharedMaterials().front()->Name() + "'.");
        }
    }
}

// The hero, the save and the island's collector, once the island is there.
struct Island {
    Engine::Scene level;
    Engine::Ref<PlayerCharacter> hero;
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<ResourceCollector> collector;
};

std::optional<Island> FindIsland() {
    // The values follow the order of the struct's members; reordering the members means reordering
    // these too.
    Island island{Engine::SceneManager::GetSceneByName("Level"),
                  Engine::FindAnyObjectByType<PlayerCharacter>(), GameSaveData::Instance(),
                  ScriptedHeroCollector()};
    // One missing part is enough to give up, and the same error line stands for all four, so past
    // this point callers use the references without checking them.
    if (!island.level.IsLoaded() || !island.hero || !island.save || !island.collector) {
        Runtime::Console::LogError("The scripted equipment found no hero on the island.");
        return std::nullopt;
    }
    return island;
}

}  // namespace

bool PrepareScriptedEquipment() {
    const std::optional<Island> island = FindIsland();
    if (!island) {
        return false;
    }
    ShowIslandLooks();
    const std::string weapon = GameSettings::Get().InitialWeaponId();
    // Has to come before the unlock in DropAndCollect, since the drop is made from these
    // templates.
    AddEquipmentTemplates(island->level, weapon);
    // The returned reference is not kept: the inventory component stays on the hero's object,
    // where the hero screen's choices can reach it.
    Dress(*island->hero);
    return DropAndCollect(*island->hero, *island->collector, *island->save, weapon) != nullptr;
}

bool FinishScriptedEquipment() {
    const std::optional<Island> island = FindIsland();
    if (!island) {
        return false;
    }
    // Whatever the script put on decides the fight, which need not be the initial weapon.
    const std::shared_ptr<EquipmentItem> worn =
        island->save->GetEquippedItem(EquipmentItemType::Weapon);
    if (worn == nullptr) {
        Runtime::Console::LogError("The hero wears no weapon after the hero screen.");
        return false;
    }
    for (const auto& each :
         island->hero->SceneObject()->GetComponentsInChildren<CharacterWeapon>(true)) {
        // Logs the weapon when the model really shows it, meaning the same id on an active object.
        // This is a report and does not change the result: without a match the fight still goes
        // ahead.
        if (each->Id() == worn->Id() && each->SceneObject()->ActiveSelf()) {
            Runtime::Console::Log("Equipment: the hero wears '" + worn->Id() + "'.");
        }
    }
    return Fight(*island->hero, worn->Id());
}

}  // namespace Game
