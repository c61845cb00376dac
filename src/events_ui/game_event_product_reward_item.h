#pragma once

// One rewarded product under a prize preview: its icon with its aspect kept, its icon's outlines
// lit by kind (one for equipment, two for an outfit), the amount of a resource, and, with its
// reward type's colours, its two strokes, main part and shine (a shine without alpha is hidden).
// The event store's preview takes the colours from the events' table of reward colours.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_events_settings.h"

namespace Game {

class IProduct;

// "Gold 5", "Bag basket": a rewarded product as the player reads it.
[[nodiscard]] std::string GameEventProductRewardText(const IProduct& product);

// The events' reward colours of the product's kind; none for another kind, no product, or a kind
// the table lacks (the item then keeps its template's colours).
[[nodiscard]] std::optional<GameEventProductRewardColorSchemeData>
GameEventProductRewardColors(const IProduct* product);

class GameEventProductRewardItem : public Engine::Behaviour {
public:
    void Initialize(const std::shared_ptr<IProduct>& product,
                    const std::optional<GameEventProductRewardColorSchemeData>& colors);

    const std::shared_ptr<IProduct>& Product() const { return _product; }

    // "Gold 5", "Bag basket": what the item shows, as the player reads it.
    const std::string& Shown() const { return _shown; }

    // The main part's colour its reward type gave it; none for the template's.
    const std::optional<Engine::Color>& MainColor() const { return _mainColor; }

    template <class Self = GameEventProductRewardItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),       Field("_quantity", &Self::_quantity),
                          Field("_stroke0", &Self::_stroke0), Field("_stroke1", &Self::_stroke1),
                          Field("_main", &Self::_main),       Field("_shine", &Self::_shine)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _quantity;
    Engine::Ref<Engine::UI::Image> _stroke0;
    Engine::Ref<Engine::UI::Image> _stroke1;
    Engine::Ref<Engine::UI::Image> _main;
    Engine::Ref<Engine::UI::Image> _shine;
    std::shared_ptr<IProduct> _product;
    std::string _shown;
    std::optional<Engine::Color> _mainColor;
};

RUNTIME_TYPE_NAME(GameEventProductRewardItem, "Game.GameEventProductRewardItem");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventProductRewardItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventProductRewardItem);

}  // namespace Game
