#pragma once

// One card of the live event's store page: the product's name, how many purchases are left
// (only for a product sold more than once), its prices in the event's resources and its first
// reward's icon and amount. A tap buys it through the events controller (a product whose first
// reward is a chest opens its info screen first, whose purchase button buys it); the button comes
// back a tenth of a second later unless the card is sold out, which shows its lock and takes no
// tap. Its info button describes a chest before it is bought: a product that behaves as a chest
// on the challenge chest info screen, a product whose first reward is a chest on the chest info
// screen; both screens' purchase buttons buy it.
//
//     card->Initialize(product, events, place);
//     card->Show(delay, 0.05f);

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/game_event_store_products_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventProduct;
struct GameEventProductColorSchemeData;
class GameEventResourceCounter;
class GameEventStoreProductRewardsInfo;
class IProduct;

class GameEventStoreProduct final : public Engine::Behaviour {
public:
    static constexpr float kPriceContainerNormalHeight = 105;
    static constexpr float kChestPriceContainerHeight = 200;
    static constexpr float kReenableSeconds = 0.1f;
    static constexpr float kShowPauseSeconds = 0.2f;

    GameEventStoreProduct();
    ~GameEventStoreProduct() override;

    void Initialize(const GameEventProduct& product, GameEventsController& controller,
                    const GameEventStoreGridPlace& place);
    // The lock, the button, the bottom back and the remaining count from the purchase record.
    void UpdateProductState();
    void PrepareBeforeShow();
    void Show(float& delay, float step);
    // The card's button: nothing once sold out.
    void TryPurchase();
    // The info button: the chest info screen that describes the product, by its first reward.
    void ShowInfo();

    // Bought as often as the product allows.
    [[nodiscard]] bool IsLocked() const;
    // Purchases left, never below 0.
    [[nodiscard]] int RemainingCount() const;

    const GameEventProduct& Product() const { return *_product; }

    const GameEventStoreGridPlace& Place() const { return _place; }

    const std::vector<std::shared_ptr<IProduct>>& RewardProducts() const { return _rewardProducts; }

    const std::vector<Engine::Ref<GameEventResourceCounter>>& Prices() const { return _prices; }

    const Engine::Ref<Engine::UI::UIText>& Name() const { return _productName; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _productCounter; }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _productButton; }

    const Engine::Ref<Loomwork::UI::LoomButton>& InfoButton() const { return _infoButton; }

    // The first reward's picture and, for a plain resource, its "x20" under it.
    const Engine::Ref<Engine::UI::Image>& ContentIcon() const { return _contentIcon; }

    // The card's back and the two bands above and below it, in the product's colours.
    const Engine::Ref<Engine::UI::Image>& Back() const { return _back; }

    // Its frame's outline and side, its shine and the light spot under its picture, in the
    // product's colours; none in a card without them.
    const Engine::Ref<Engine::UI::Image>& Outline() const { return _outline; }

    const Engine::Ref<Engine::UI::Image>& Side() const { return _side; }

    const Engine::Ref<Engine::UI::Image>& Shine() const { return _shine; }

    const Engine::Ref<Engine::UI::Image>& LightSpot() const { return _lightSpotelement; }

    const Engine::Ref<Engine::SceneObject>& BottomBack() const { return _bottomBack; }

    const Engine::Ref<Engine::SceneObject>& TopBack() const { return _topBack; }

    const Engine::Ref<Engine::UI::UIText>& ContentAmount() const { return _contentAmount; }

    // The badges of its rewards under the picture; none in a card without the panel.
    const Engine::Ref<GameEventStoreProductRewardsInfo>& RewardsInfo() const {
        return _rewardsInfo;
    }

    template <class Self = GameEventStoreProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_productButton", &Self::_productButton),
                          Field("_productName", &Self::_productName),
                          Field("_productCounter", &Self::_productCounter),
                          Field("_productCounterKey", &Self::_productCounterKey),
                          Field("_priceItemTemplate", &Self::_priceItemTemplate),
                          Field("_pricesRoot", &Self::_pricesRoot),
                          Field("_priceContainer", &Self::_priceContainer),
                          Field("_lockState", &Self::_lockState),
                          Field("_outline", &Self::_outline),
                          Field("_side", &Self::_side),
                          Field("_back", &Self::_back),
                          Field("_bottomBack", &Self::_bottomBack),
                          Field("_topBack", &Self::_topBack),
                          Field("_shine", &Self::_shine),
                          Field("_lightSpotelement", &Self::_lightSpotelement),
                          Field("_contentIcon", &Self::_contentIcon),
                          Field("_contentAmount", &Self::_contentAmount),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_rewardsInfo", &Self::_rewardsInfo)};
    }

protected:
    void OnDestroy() override;

private:
    void InitializePrices();
    void InitializeContent();
    void ApplyColorScheme(const GameEventProductColorSchemeData& colors);
    void InitializeInfoButton();
    void OpenChestInfo(GameEventsController& controller);
    void OpenChallengeChestInfo(GameEventsController& controller);
    [[nodiscard]] std::function<void()> PurchaseCallback(GameEventsController& controller,
                                                         std::shared_ptr<IProduct> chest) const;
    [[nodiscard]] std::shared_ptr<IProduct> RevealedChest() const;
    Engine::Routine ReenableButton();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _productButton;
    Engine::Ref<Engine::UI::UIText> _productName;
    Engine::Ref<Engine::UI::UIText> _productCounter;
    std::string _productCounterKey;
    Engine::Ref<GameEventResourceCounter> _priceItemTemplate;
    Engine::Ref<Engine::SceneObject> _pricesRoot;
    Engine::Ref<Engine::UI::RectTransform> _priceContainer;
    Engine::Ref<Engine::SceneObject> _lockState;
    Engine::Ref<Engine::UI::Image> _outline;
    Engine::Ref<Engine::UI::Image> _side;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _shine;
    Engine::Ref<Engine::UI::Image> _lightSpotelement;
    Engine::Ref<Engine::SceneObject> _bottomBack;
    Engine::Ref<Engine::SceneObject> _topBack;
    Engine::Ref<Engine::UI::Image> _contentIcon;
    Engine::Ref<Engine::UI::UIText> _contentAmount;
    Engine::Ref<Loomwork::UI::LoomButton> _infoButton;
    Engine::Ref<GameEventStoreProductRewardsInfo> _rewardsInfo;

    // A copy: the settings may be replaced while the card shows.
    std::unique_ptr<GameEventProduct> _product;
    GameEventStoreGridPlace _place;
    // The manager owns the controller; the card only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    std::vector<std::shared_ptr<IProduct>> _rewardProducts;
    std::vector<Engine::Ref<GameEventResourceCounter>> _prices;
    Runtime::ScopedSubscription _tap;
    Runtime::ScopedSubscription _infoTap;
    Engine::RoutineHandle _reenable;
};

RUNTIME_TYPE_NAME(GameEventStoreProduct, "Game.GameEventStoreProduct");

// The conversions of the card's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProduct);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProduct);

}  // namespace Game
