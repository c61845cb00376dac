#pragma once

// The carriage models per resource type ("ResourcesLibrary" in the built-in resources): the
// world offers' carts carry the model of the resource they offer. Each item names the prefab of
// its model. The map by type is built on first use; a type listed twice keeps its first item
// and the repeat is logged.

#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/framework/scriptable_singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class ResourcesLibrary final : public Loomwork::ScriptableSingleton<ResourcesLibrary> {
public:
    struct Item {
        ResourceType _resourceType = ResourceType::None;
        // The prefab of the model.
        std::string _carriageObject;

        template <class Self = Item>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_resourceType", &Self::_resourceType),
                              Runtime::Field("_carriageObject", &Self::_carriageObject)};
        }
    };

    // None, with the error "Missing item for resource type '{0}'.", for a type not listed.
    [[nodiscard]] const Item* GetItem(ResourceType resourceType);

    // A new model of the type's item under `parent` at its authored local pose; none when the
    // type is not listed or its prefab is missing.
    Engine::Ref<Engine::SceneObject> CreateCarriageObject(ResourceType resourceType,
                                                          Engine::Transform* parent);

    void SetItems(std::vector<Item> items) {
        _items = std::move(items);
        _itemsByType.clear();
    }

    template <class Self = ResourcesLibrary>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_items", &Self::_items)};
    }

private:
    const std::unordered_map<ResourceType, const Item*>& ItemsByType();

    std::vector<Item> _items;
    std::unordered_map<ResourceType, const Item*> _itemsByType;
};

RUNTIME_TYPE_NAME(ResourcesLibrary, "Game.ResourcesLibrary")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcesLibrary::Item);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcesLibrary);

}  // namespace Game
