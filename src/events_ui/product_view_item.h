#pragma once

// One product of a live event's pass or prize list: its icon and count in one of four view
// states, locked behind the event's premium pass where the state says so. A tap on the locked
// item bounces it and offers the premium pass; once the pass is bought the item unlocks and shows
// itself received.
//
//     item->Init(product, ProductViewItem::ProductViewState::Premium);

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class Image;
class LayoutElement;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
class BaseNumberFormatter;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class IGameEventsController;
class IProduct;

class ProductViewItem final : public Engine::Behaviour {
public:
    enum class ProductViewState : std::int32_t {
        Common = 1,
        Premium = 2,
        HiddenCommon = 3,
        HiddenPremium = 4,
    };

    static constexpr float kResourceIconScale = 0.8f;
    static constexpr float kBreathingScale = 1.1f;
    static constexpr float kShineBreathingSeconds = 1;
    static constexpr float kAppearScale = 1.5f;
    static constexpr float kPopupBounceSeconds = 0.3f;

    // Shows the product (none: no icon, counter or count) in `state`, locked while the state is
    // a premium one and the event's premium pass is not bought.
    void Init(std::shared_ptr<const IProduct> product, ProductViewState state);
    void SetState(ProductViewState state);
    void UpdateStateView();
    void SetLockedState(bool isLocked);
    // Shown received unless locked; the hidden states never show the received mark.
    void TrySetReceivedState();
    void SetCounterValue(int value);
    void SetShineActive(bool active);
    // Only the visible premium state counts as locked; a hidden premium item does not.
    [[nodiscard]] bool IsLocked() const;

    void StartBreathingEffect(float duration);
    void PlayAppearAnimation(float duration);
    void KillAnimations();

    // Bounces, then offers the running event's premium pass when it has one.
    void OpenPremiumPopup();
    void OnPremiumPurchased();

    ProductViewState ProductState() const { return _productState; }

    const std::shared_ptr<const IProduct>& Product() const { return _product; }

    // The shared short-number formatter unless another was set.
    Loomwork::BaseNumberFormatter& Formatter();

    void SetFormatter(Loomwork::BaseNumberFormatter* formatter) { _formatter = formatter; }

    const Engine::Ref<Engine::UI::LayoutElement>& LayoutElement() const { return _layoutElement; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    // The running event's premium pass is owned.
    [[nodiscard]] static bool PremiumPurchased();

    // For items built in code.
    struct Parts {
        bool isUseMutiplylSign = false;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::UIText> counter;
        Engine::Ref<Engine::SceneObject> countItem;
        Engine::Ref<Engine::SceneObject> commonState;
        Engine::Ref<Engine::SceneObject> premiumState;
        Engine::Ref<Engine::SceneObject> hiddenState;
        Engine::Ref<Engine::SceneObject> hiddenStateCommon;
        Engine::Ref<Engine::SceneObject> hiddenStatePremium;
        Engine::Ref<Engine::SceneObject> lockedState;
        Engine::Ref<Engine::SceneObject> receivedState;
        Engine::Ref<Engine::SceneObject> lockedLayer;
        Engine::Ref<Engine::SceneObject> backgroundPremiumLock;
        Engine::Ref<Engine::SceneObject> rays;
        Engine::Ref<Engine::UI::LayoutElement> layoutElement;
        Engine::Ref<Loomwork::UI::LoomButton> lockedStateButton;
    };

    void SetParts(Parts parts);

    template <class Self = ProductViewItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isUseMutiplylSign", &Self::_isUseMutiplylSign),
                          Field("_icon", &Self::_icon),
                          Field("_counter", &Self::_counter),
                          Field("_countItem", &Self::_countItem),
                          Field("_commounState", &Self::_commounState),
                          Field("_premiumState", &Self::_premiumState),
                          Field("_hiddenState", &Self::_hiddenState),
                          Field("_hiddenStateCommon", &Self::_hiddenStateCommon),
                          Field("_hiddenStatePremium", &Self::_hiddenStatePremium),
                          Field("_lockedState", &Self::_lockedState),
                          Field("_receivedState", &Self::_receivedState),
                          Field("_lockedLayer", &Self::_lockedLayer),
                          Field("_backgroundPremiumLock", &Self::_backgroundPremiumLock),
                          Field("_rays", &Self::_rays),
                          Field("_layoutElement", &Self::_layoutElement),
                          Field("_lockedStateButton", &Self::_lockedStateButton)};
    }

protected:
    void OnDestroy() override;

private:
    void ListenForPremium(bool listen);

    bool _isUseMutiplylSign = false;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::SceneObject> _countItem;
    Engine::Ref<Engine::SceneObject> _commounState;
    Engine::Ref<Engine::SceneObject> _premiumState;
    Engine::Ref<Engine::SceneObject> _hiddenState;
    Engine::Ref<Engine::SceneObject> _hiddenStateCommon;
    Engine::Ref<Engine::SceneObject> _hiddenStatePremium;
    Engine::Ref<Engine::SceneObject> _lockedState;
    Engine::Ref<Engine::SceneObject> _receivedState;
    Engine::Ref<Engine::SceneObject> _lockedLayer;
    Engine::Ref<Engine::SceneObject> _backgroundPremiumLock;
    Engine::Ref<Engine::SceneObject> _rays;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Loomwork::UI::LoomButton> _lockedStateButton;

    ProductViewState _productState = ProductViewState::Common;
    Loomwork::BaseNumberFormatter* _formatter = nullptr;
    std::shared_ptr<const IProduct> _product;
    int _totalAmount = 0;
    Engine::Vector3 _iconInitialScale = Engine::Vector3::One();
    Runtime::ScopedSubscription _lockedTap;
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(ProductViewItem, "Game.ProductViewItem");

// The conversions of ProductViewItem's fields compile once, in product_view_item.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProductViewItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ProductViewItem);

}  // namespace Game
