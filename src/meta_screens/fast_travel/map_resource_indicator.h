#pragma once

// An icon on an island's map panel where a resource source of the island stands (a mine, a
// field, a workshop): shown once any of the receivers that build the source is bought, read from
// the loaded scene's unlockable objects or, for a panel with map data, from the save alone. An
// indicator without receivers always shows.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class LevelMapData;
class UnlockableByResource;

class MapResourceIndicator final : public Engine::Behaviour {
public:
    using Unlockables = std::map<std::string, Engine::Ref<UnlockableByResource>>;

    // For a panel of the loaded island: `unlockables` by their receiver's product id.
    void Initialize(const Unlockables& unlockables);
    // For a panel with map data.
    void Initialize(const LevelMapData& mapData);

    // Whether the source of the receiver `productId` is built, by the save: the receiver's
    // purchase recorded under its storage, or its storage holding the whole price while the
    // product needs no blueprint or its blueprint was used.
    [[nodiscard]] static bool GetIndicatorState(const std::string& productId,
                                                const LevelMapData& mapData);

    // The settings' icon of the resource on the indicator's image, unless the resource is None.
    void UpdateResourceIcon();

    ResourceType Resource() const { return _resourceType; }

    bool IsShown() const;

    template <class Self = MapResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("productsId", &Self::_productsId)};
    }

private:
    void SetShown(bool shown);

    ResourceType _resourceType = ResourceType::None;
    std::vector<std::string> _productsId;
};

RUNTIME_TYPE_NAME(MapResourceIndicator, "Game.MapResourceIndicator");
// The conversions of the indicator's fields compile once, in map_resource_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapResourceIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapResourceIndicator);

}  // namespace Game
