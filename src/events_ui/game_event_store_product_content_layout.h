#pragma once

// Where a store card of one size places its picture: the shared rectangle, and, when the layout
// has them, the rectangles of a product with a full outfit (or a chest) and with one outfit piece.
// One layout per card size stands below a card's content area.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventStoreProductContentLayout final : public Engine::Behaviour {
public:
    const Engine::Vector2Int& ContentSize() const { return _contentSize; }

    const Engine::Ref<Engine::UI::RectTransform>& SharedTransform() const {
        return _sharedTransform;
    }

    const Engine::Ref<Engine::UI::RectTransform>& FullOutfitTransform() const {
        return _fullOutfitTransform;
    }

    const Engine::Ref<Engine::UI::RectTransform>& PartOutfitTransform() const {
        return _partOutfitTransform;
    }

    template <class Self = GameEventStoreProductContentLayout>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_contentSize", &Self::_contentSize),
                          Field("_sharedTransform", &Self::_sharedTransform),
                          Field("_fullOutfitTransform", &Self::_fullOutfitTransform),
                          Field("_partOutfitTransform", &Self::_partOutfitTransform)};
    }

private:
    Engine::Vector2Int _contentSize{1, 1};
    Engine::Ref<Engine::UI::RectTransform> _sharedTransform;
    Engine::Ref<Engine::UI::RectTransform> _fullOutfitTransform;
    Engine::Ref<Engine::UI::RectTransform> _partOutfitTransform;
};

RUNTIME_TYPE_NAME(GameEventStoreProductContentLayout, "Game.GameEventStoreProductContentLayout");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductContentLayout);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductContentLayout);

}  // namespace Game
