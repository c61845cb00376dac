/*
 * Creates equipment pickups and turns a collected one into an inventory item. The overload for an
 * item runs the overload for an id first and then stores a copy of the item on the pickup. On
 * arrival that copy goes to the save; where there is none, an item is built from the id and the
 * catalogue. A weapon's model is attached at creation and destroyed when the pickup is disabled.
 */
#include "level/objects/equipment_resource.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/character_weapon.h"
#include "player/player_services.h"
#include "save/analytics_contexts_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "world/helpers.h"

namespace Game {

Engine::Ref<EquipmentResource> EquipmentResource::Create(const std::string& id,
                                                         const Engine::Vector3& position,
                                                         const std::string& placement,
                                                         ResourceBehaviourType additional) {
    const Engine::Ref<EquipmentResourceFactory>& factory = EquipmentResourceFactory::Instance();
    if (!factory) {
        Runtime::Console::LogError("No EquipmentResourceFactory in the scene for '" + id + "'.");
        return {};
    }
    // The type decides the template key: "wooden_sword_new", a Weapon, asks the factory for
    // "empty", while "leaf_cap", a Helmet, asks for "leaf_cap".
    const bool weapon = GameSettings::Get().GetEquipmentType(id) == EquipmentItemType::Weapon;
    Engine::Ref<EquipmentResource> pickup = factory->Create(weapon ? std::string(Empty) : id);
    if (!pickup) {
        return {};
    }
    pickup->_id = id;
    // Null tells OnCollected to build the item from the id. Without this reset, an object the
    // factory hands out again could grant the item of its earlier use.
    pickup->_item = nullptr;
    // DontDestroy is added to whatever the caller passes, so DontWaste from DropInitialWeapon
    // becomes DontWaste | DontDestroy.
    pickup->Initialize(position, additional | ResourceBehaviourType::DontDestroy, placement);
    if (weapon) {
        Engine::Transform* root = pickup->MeshRoot();
        // The model hangs under the mesh root, or under the pickup itself when there is no root. A
        // null view is tolerated: the pickup is still returned and still grants its item.
        pickup->_view =
            CharacterWeaponView::Create(id, root != nullptr ? *root : pickup->Transform());
        // A dropped weapon wears the world objects' outline, whatever its view brought.
        if (pickup->_view) {
            pickup->_view->ReplaceRendererStrokes(StrokeMaterial::Object());
        }
    }
    return pickup;
}

Engine::Ref<EquipmentResource> EquipmentResource::Create(const EquipmentItem& item,
                                                         const Engine::Vector3& position,
                                                         const std::string& placement,
                                                         ResourceBehaviourType additional) {
    Engine::Ref<EquipmentResource> pickup = Create(item.Id(), position, placement, additional);
    if (pickup) {
        // Must follow the call above, which clears _item. The pickup holds its own copy, so the
        // caller's item need not outlive this call.
        pickup->_item = std::make_shared<EquipmentItem>(item);
    }
    return pickup;
}

Engine::Ref<EquipmentResource>
EquipmentResource::DropInitialWeapon(const Engine::Vector3& position) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    const std::string& id = GameSettings::Get().InitialWeaponId();
    // Without a save the inventory can't be checked, so nothing is dropped.
    if (save == nullptr || save->ContainsInventoryItem(id)) {
        return {};
    }
    return Create(id, position, "unlock_inventory", ResourceBehaviourType::DontWaste);
}

void EquipmentResource::Collect(ResourceCollector& collector) {
    BaseResource::Collect(collector);
    if (_vfxGlow) {
        _vfxGlow->Stop();
    }
    // The drop is counted when collecting starts, not on arrival; without a save it goes
    // uncounted.
    if (const auto save = CurrentSaveArea<AnalyticsContextsArea>()) {
        save->TrackEquipmentDrop();
    }
}

void EquipmentResource::OnCollected(Engine::Transform& target) {
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        std::shared_ptr<EquipmentItem> item = _item;
        if (!item) {
            // The pickup is already taken, so an id the catalogue lacks still gives its item,
            // at the lowest rarity.
            const auto* descriptor = GameSettings::Get().GetEquipmentDescriptor(_id);
            if (descriptor == nullptr) {
                Runtime::Console::LogError("Equipment item " + _id
                                           + " has no descriptor; collected as Common.");
            }
            // For example, "leaf_cap" with lowest rarity Uncommon becomes an Uncommon item of
            // level 1.
            item = std::make_shared<EquipmentItem>(
                _id, descriptor != nullptr ? descriptor->MinRarity() : ItemRarity::Common, 1);
        }
        save->CollectItem(item, Placement(), false);
    }
    // Outside the save check, so the stars play even when there is no save to take the item.
    PlayerServices::Current().CreateVfx(CustomVfxType::FxStars, target.Position(),
                                        Engine::Quaternion::Identity());
}

void EquipmentResource::OnDisable() {
    if (_view) {
        _view->Destroy();
    }
    // Dropping the reference makes a repeated disable skip the destroy.
    _view = nullptr;
    BaseResource::OnDisable();
}

RUNTIME_RECORD_CONVERSIONS(EquipmentResource)
RUNTIME_RECORD_CONVERSIONS(EquipmentResourceFactory)

void RegisterEquipmentResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<EquipmentResource>();
}

void RegisterEquipmentResourceFactoryComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<EquipmentResourceFactory>();
}

}  // namespace Game
