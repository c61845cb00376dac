#pragma once

// A row of the market: a resource the player holds in whole batches, a slider for the share of
// it to sell and the money that share brings. A sale takes what the player still holds of the
// share (never more) and pays for exactly that, without a storage limit on the money.

#include <cstdint>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

enum class ShopElementType : std::int32_t {
    ResourceShop = 0,
    ShellShop = 1,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(ShopElementType);
RUNTIME_TYPE_NAME(ShopElementType, "Game.ShopElementType");

class ShopElement final : public TypedFactoryProduct<ShopElementType> {
public:
    // The placement of every sale.
    static constexpr const char* Placement = "shop_screen_convert";

    // After every sale, with the row.
    Runtime::Event<ShopElement&> ResourceWasSold;

    // A row of `type` from the scene's factory under `parent` (the factory without one),
    // offering `value` of `resourceType` for `rate` of `moneyType` each; none without a factory.
    static Engine::Ref<ShopElement> Create(ShopElementType type, ResourceType resourceType,
                                           int value, ResourceType moneyType, float rate,
                                           Engine::Transform* parent, bool isCrossEnable);

    void Initialize(ResourceType resourceType, int value, ResourceType moneyType, float rate,
                    bool isCrossEnable);

    // The slider's share of the stock, truncated.
    int ValueToSell() const;

    // The money for ValueToSell, truncated.
    int MoneyToAdd() const;

    // The stock still offered.
    int Stock() const { return _valueToSell; }

    bool IsSold() const { return _isSold; }

    ResourceType SoldType() const { return _resourceType; }

    // Sells ValueToSell; selling all plays no feedback of its own (the screen plays one).
    void Sell(bool sellShopAll = false);

    struct Parts {
        Engine::Ref<Engine::UI::Image> sellIcon;
        Engine::Ref<Engine::UI::Image> buyIcon;
        Engine::Ref<Engine::UI::UIText> sellValue;
        Engine::Ref<Engine::UI::UIText> buyValue;
        Engine::Ref<Engine::SceneObject> arrow;
        Engine::Ref<Engine::SceneObject> cross;
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::Slider> slider;
        Engine::Ref<Engine::UI::Image> sliderActiveBack;
    };

    void SetParts(Parts parts);

    const Engine::Ref<Engine::UI::Slider>& Slider() const { return _slider; }

    const Engine::Ref<Engine::UI::Button>& SellButton() const { return _button; }

    const Engine::Ref<Engine::UI::UIText>& SellValueText() const { return _sellValue; }

    const Engine::Ref<Engine::UI::UIText>& BuyValueText() const { return _buyValue; }

    template <class Self = ShopElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<ShopElementType>, Self>(),
            std::tuple{Field("_sellIcon", &Self::_sellIcon), Field("_buyIcon", &Self::_buyIcon),
                       Field("_sellValue", &Self::_sellValue), Field("_buyValue", &Self::_buyValue),
                       Field("_arrow", &Self::_arrow), Field("_cross", &Self::_cross),
                       Field("_button", &Self::_button), Field("_slider", &Self::_slider),
                       Field("_sliderActiveBack", &Self::_sliderActiveBack)});
    }

protected:
    void Awake() override;

private:
    void Refresh();
    void ResetSlider();

    Engine::Ref<Engine::UI::Image> _sellIcon;
    Engine::Ref<Engine::UI::Image> _buyIcon;
    Engine::Ref<Engine::UI::UIText> _sellValue;
    Engine::Ref<Engine::UI::UIText> _buyValue;
    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Engine::SceneObject> _cross;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Image> _sliderActiveBack;

    ResourceType _resourceType = ResourceType::None;
    ResourceType _moneyType = ResourceType::None;
    int _valueToSell = 0;
    float _rate = 1;
    bool _isSold = false;
    bool _isCrossEnable = false;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _sliderChanged;
};

class ShopElementFactory final
    : public TypedFactory<ShopElementFactory, ShopElement, ShopElementType> {};

RUNTIME_TYPE_NAME(ShopElement, "Game.ShopElement");
RUNTIME_TYPE_NAME(ShopElementFactory, "Game.ShopElementFactory");

// The conversions of these components' fields compile once, in shop_element.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopElementFactory);

}  // namespace Game
