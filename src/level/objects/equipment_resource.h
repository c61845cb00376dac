#pragma once

// An equipment item lying in the world: collecting it puts the item into the player's
// inventory. Weapons share the "empty" template, which shows a model of the weapon; every other
// item has a template named by its id. It never times out.

#include <memory>
#include <string>
#include <tuple>

#include "extensions/components/vfx.h"
#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"

namespace Game {

class CharacterWeaponView;

class EquipmentResource final : public BaseResource<std::string> {
public:
    // The template of every weapon.
    static constexpr const char* Empty = "empty";

    // A pickup of the item `id` at `position` with `additional` and DontDestroy; none without a
    // factory or template. Collected, it adds a new item of the id at its lowest rarity, level 1.
    static Engine::Ref<EquipmentResource>
    Create(const std::string& id, const Engine::Vector3& position, const std::string& placement,
           ResourceBehaviourType additional = ResourceBehaviourType::Default);

    // A pickup of that very item.
    static Engine::Ref<EquipmentResource> Create(const EquipmentItem& item,
                                                 const Engine::Vector3& position,
                                                 const std::string& placement,
                                                 ResourceBehaviourType additional);

    // The settings' initial weapon, dropped at `position` when the hero's attack is unlocked
    // ("unlock_inventory", never wasted); none while the inventory holds it.
    static Engine::Ref<EquipmentResource> DropInitialWeapon(const Engine::Vector3& position);

    const std::string& ItemId() const { return _id; }

    void Collect(ResourceCollector& collector) override;

    template <class Self = EquipmentResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Runtime::Field("_vfxGlow", &Self::_vfxGlow)});
    }

protected:
    void OnCollected(Engine::Transform& target) override;
    void OnDisable() override;

private:
    Engine::Ref<Loomwork::Vfx> _vfxGlow;
    std::string _id;
    Engine::Ref<CharacterWeaponView> _view;
    std::shared_ptr<EquipmentItem> _item;
};

RUNTIME_TYPE_NAME(EquipmentResource, "Game.EquipmentResource")

class EquipmentResourceFactory final
    : public PickupFactory<EquipmentResourceFactory, EquipmentResource, std::string> {};

RUNTIME_TYPE_NAME(EquipmentResourceFactory, "Game.EquipmentResourceFactory")

// The conversions of these components' fields compile once, in equipment_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentResourceFactory);

}  // namespace Game
