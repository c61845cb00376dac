/*
 * Drops items, resources, offers and other pickups at the position of the object that carries this
 * component. Each method passes that position to the factory of its kind of drop, and ids or type
 * names arrive as text, as a panel supplies them. The methods that drop everything walk the game
 * settings or the enum and report in the console.
 */
#include "cheats/drop_source.h"

#include <memory>

#include "cosmetics/home/home_products.h"
#include "level/objects/blueprint_resource.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/fake_resource.h"
#include "level/objects/health_resource.h"
#include "level/objects/resource.h"
#include "level/objects/world_object_services.h"
#include "level/offers/offer_resource.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"
#include "settings/inventory_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

// True when the factory returned an object; DropAllItems relies on this to tell which ids failed.
bool DropSource::DropItem(const std::string& id) {
    return static_cast<bool>(EquipmentResource::Create(id, Transform().Position(), Placement,
                                                       ResourceBehaviourType::Default));
}

void DropSource::DropAllItems() {
    for (const auto& descriptor : GameSettings::Get().EquipmentDescriptors()) {
        // A failed item is logged and the loop goes on, so one bad descriptor does not hold back
        // the rest.
        if (!DropItem(descriptor.Id())) {
            Runtime::Console::LogError("Cant drop " + descriptor.Id());
        }
    }
}

void DropSource::DropAllResources() {
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        // Drops a single unit of each enum member, and logs those for which no drop is created.
        if (!Resource::CreateDrop(member.value, Transform().Position(), 1,
                                  ResourceBehaviourType::DontDestroy, Placement)) {
            Runtime::Console::LogError("Cant drop " + Runtime::EnumName(member.value)
                                       + " resource");
        }
    }
}

void DropSource::DropResource(const std::string& type) {
    // A name that is no ResourceType is ignored without a message.
    if (const auto parsed = Runtime::TryParseEnum<ResourceType>(type)) {
        (void)Resource::CreateDrop(*parsed, Transform().Position(), 1,
                                   ResourceBehaviourType::DontDestroy, Placement);
    }
}

void DropSource::DropToolOffer(const std::string& id) {
    if (const auto parsed = Runtime::TryParseEnum<UpgradeType>(id)) {
        (void)OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, *parsed,
                                                Transform().Position(), Placement);
    }
}

void DropSource::DropAnimalFormOffer(const std::string& id) {
    // Animal forms are UpgradeType values too, so they take the same path and appear as offers of
    // the Tool type.
    DropToolOffer(id);
}

void DropSource::DropXP(int value) {
    (void)XPResource::Create(value, Transform().Position());
}

void DropSource::DropHealth() {
    (void)HealthResource::Create(Transform().Position());
}

void DropSource::DropBlueprint(const std::string& id) {
    (void)BlueprintResource::Create(id, Transform().Position());
}

void DropSource::DropFromHole() {
    (void)WorldObjectServices::Current().DropHoleContents(Transform().Position(), Placement);
}

void DropSource::DropHomeProducts() {
    // Shared with every callback below, so the text stays alive for as long as any of them is
    // held, even after this method returns.
    auto summary = std::make_shared<std::string>();
    for (const auto& descriptor : GameSettings::Get().HomePartEconomyDescriptors()) {
        // The id is copied into the callback, which adds it to the summary as a line of its own
        // when called.
        HomeProduct::CreateDrop(
            descriptor.Id(), Transform().Position(),
            [summary, id = descriptor.Id()](const auto&) { *summary += id + "\n"; });
    }
    Runtime::Console::Log(*summary);
}

}  // namespace Game
