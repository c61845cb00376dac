#pragma once

// The wardrobe's downloadable view content: the atlas of item icons, one picture per item named
// by the item id.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Game {

class WardrobeViewContent final : public Engine::Behaviour {
public:
    const std::string& OutfitItemsSpriteAtlas() const { return _outfitItemsSpriteAtlas; }

    // The atlas's picture named `id` (a built-in picture under the atlas's path), or none.
    Engine::Ref<Engine::Sprite> GetItemIcon(const std::string& id) const;

    void SetOutfitItemsSpriteAtlas(std::string atlas) {
        _outfitItemsSpriteAtlas = std::move(atlas);
    }

    template <class Self = WardrobeViewContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_outfitItemsSpriteAtlas", &Self::_outfitItemsSpriteAtlas)};
    }

private:
    std::string _outfitItemsSpriteAtlas;
};

RUNTIME_TYPE_NAME(WardrobeViewContent, "Game.WardrobeViewContent")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeViewContent);

// Registers the wardrobe's component types with the engine.
void RegisterWardrobeComponentTypes();

}  // namespace Game
