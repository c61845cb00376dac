#pragma once

// The card of a wardrobe outfit item in reward lists: the item's icon from the wardrobe. An item
// the wardrobe has no picture of (or no wardrobe) leaves the card without a sprite.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class WardrobeItemCard final : public Engine::Behaviour {
public:
    void Init(const std::string& outfitId);

    // The item the last Init showed.
    const std::string& OutfitId() const { return _outfitId; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    void SetIcon(Engine::Ref<Engine::UI::Image> icon) { _icon = std::move(icon); }

    template <class Self = WardrobeItemCard>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_icon", &Self::_icon)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    std::string _outfitId;
};

RUNTIME_TYPE_NAME(WardrobeItemCard, "Game.WardrobeItemCard");

// The conversions of WardrobeItemCard's fields compile once, in wardrobe_item_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemCard);

}  // namespace Game
