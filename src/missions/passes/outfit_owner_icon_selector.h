#pragma once

// The mark on an outfit reward that tells which character the outfit is for: the hero, the
// princess, or both.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/wardrobe_character_type.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class OutfitOwnerIconSelector final : public Engine::Behaviour {
public:
    // None (an item of several characters) shows the both-characters icon; a value outside the
    // enumeration shows none.
    void UpdateIcon(WardrobeCharacterType characterType);

    void SetIcons(Engine::Ref<Engine::SceneObject> hero, Engine::Ref<Engine::SceneObject> princess,
                  Engine::Ref<Engine::SceneObject> both) {
        _heroTypeIcon = std::move(hero);
        _princessTypeIcon = std::move(princess);
        _bothTypesIcon = std::move(both);
    }

    template <class Self = OutfitOwnerIconSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_heroTypeIcon", &Self::_heroTypeIcon),
                          Field("_princessTypeIcon", &Self::_princessTypeIcon),
                          Field("_bothTypesIcon", &Self::_bothTypesIcon)};
    }

private:
    Engine::Ref<Engine::SceneObject> _heroTypeIcon;
    Engine::Ref<Engine::SceneObject> _princessTypeIcon;
    Engine::Ref<Engine::SceneObject> _bothTypesIcon;
};

RUNTIME_TYPE_NAME(OutfitOwnerIconSelector, "Game.OutfitOwnerIconSelector")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OutfitOwnerIconSelector);

}  // namespace Game
