/*
 * Looks up a resource type's item and instantiates the model prefab it names. CreateCarriageObject
 * goes through GetItem, which goes through the lazily built map, so an unlisted type is logged
 * once per request and ends as an empty reference.
 */
#include "hud/effects/resources_library.h"

#include <memory>

#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Game {

namespace {

// A value without an enum name is written as its number, so the log still identifies it.
std::string TypeName(ResourceType type) {
    const auto* member = Runtime::FindEnumMember(type);
    return member != nullptr ? std::string(member->name)
                             : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

// The map points into _items, so replacing the list must also clear the map, as SetItems does.
// Emptiness stands for "not built", so an empty list is simply scanned again on the next call.
const std::unordered_map<ResourceType, const ResourcesLibrary::Item*>&
ResourcesLibrary::ItemsByType() {
    if (_itemsByType.empty()) {
        for (const Item& item : _items) {
            if (!_itemsByType.emplace(item._resourceType, &item).second) {
                Runtime::Console::LogError("The resources library lists '"
                                           + TypeName(item._resourceType)
                                           + "' again; its first item stays.");
            }
        }
    }
    return _itemsByType;
}

const ResourcesLibrary::Item* ResourcesLibrary::GetItem(ResourceType resourceType) {
    const auto& items = ItemsByType();
    if (const auto found = items.find(resourceType); found != items.end()) {
        return found->second;
    }
    Runtime::Console::LogError("Missing item for resource type '" + TypeName(resourceType) + "'.");
    return nullptr;
}

Engine::Ref<Engine::SceneObject> ResourcesLibrary::CreateCarriageObject(ResourceType resourceType,
                                                                        Engine::Transform* parent) {
    const Item* item = GetItem(resourceType);
    if (item == nullptr) {
        return {};
    }
    const std::shared_ptr<const Engine::Prefab> prefab =
        Engine::Prefab::Find(item->_carriageObject);
    // A missing prefab gives an empty reference with no log entry from here, unlike an unlisted
    // type.
    return prefab ? prefab->Instantiate(parent) : Engine::Ref<Engine::SceneObject>();
}

RUNTIME_RECORD_CONVERSIONS(ResourcesLibrary::Item)
RUNTIME_RECORD_CONVERSIONS(ResourcesLibrary)

}  // namespace Game
