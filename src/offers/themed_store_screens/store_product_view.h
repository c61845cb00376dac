#pragma once

// The card of one product in a themed store's grid: the product's name, the purchases left of a
// product sold more than once ("{0} left"), one price label per price, a chest product's styling
// (its chest elements and a taller price area), its picture, the top back of a card taller than one
// cell and the lock overlay once the limit is reached. A tap buys the product through the service,
// or, when the first reward is a chest, opens the chest's info, from which the purchase is made. A
// purchase the player cannot pay is reported with the store's not-enough behaviour and leaves the
// card usable.
//
//     card->Initialize({.storeId = "village_fair", .product = product, .productLayer = 22});

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "offers/themed_store_screens/store_product_content.h"
#include "offers/themed_store_screens/store_product_rewards_info.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/store_descriptor.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Sunmeadow::UI {
class ResourcePriceModule;
}

namespace Game {

class FacadeStoreViewSettings;
class IProduct;
struct StoreProductPurchaseData;

// What a card shows, as the player reads it.
struct StoreProductCardShown {
    std::string productId;
    // The purchases left as the counter reads; empty where the card has no counter.
    std::string counter;
    std::string prices;
    bool locked = false;
    int layer = 0;
    StoreProductContentShown content;
    // The rewards' short details under the picture.
    std::vector<std::string> details;
};

// How a card wears its store's look: its counter's colour (none where it has no counter), its
// chest's icon (empty where it shows no chest) and the text colour of each of its prices.
struct StoreProductLookShown {
    std::string productId;
    std::optional<Engine::Color> counterColor;
    std::string chestIcon;
    std::vector<Engine::Color> priceColors;
    // The look's overlay of a sold-out card, where it replaced the card's own; empty otherwise.
    std::string lockDecor;
};

class StoreProductView final : public Engine::Behaviour {
public:
    static constexpr const char* kPlacement = "facade_store_screen";

    struct Parameters {
        std::string storeId;
        StoreProduct product;
        // The render layer of the card's 3D content; every card of a screen has its own.
        int productLayer = 0;
    };

    // The chest product's own elements: shown only for a chest product, with its chest's icon.
    struct ChestBehaviorElements {
        Engine::Ref<Engine::SceneObject> _root;
        Engine::Ref<Engine::UI::Image> _chestIcon;

        template <class Self = ChestBehaviorElements>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_root", &Self::_root),
                              Runtime::Field("_chestIcon", &Self::_chestIcon)};
        }

        void ApplyStyle(const StoreProduct& product) const;
    };

    void Initialize(Parameters parameters);

    // The lock, the purchases left and the chest's record, after a purchase of the product.
    void UpdateProductState();

    [[nodiscard]] bool IsLocked() const;

    // A tap on the card.
    void TryPurchase();
    // The purchase the card's info hands to the chest's info screen; it never opens the info.
    void OnStoreProductInfoPurchase();

    [[nodiscard]] StoreProductCardShown Shown() const;

    // Paints the card in the store's look: the counter's colour, the chest's icon and the prices'
    // colours where the look gives them.
    void ApplyLook(const FacadeStoreViewSettings& look);
    [[nodiscard]] StoreProductLookShown LookShown() const;

    const std::string& StoreId() const { return _parameters.storeId; }

    const StoreProduct& Product() const { return _parameters.product; }

    int ProductLayer() const { return _parameters.productLayer; }

    template <class Self = StoreProductView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_priceContainerNormalHeight", &Self::_priceContainerNormalHeight),
            Field("_chestViewPriceContainerHeight", &Self::_chestViewPriceContainerHeight),
            Field("_productButton", &Self::_productButton),
            Field("_productName", &Self::_productName),
            Field("_productCounter", &Self::_productCounter),
            Field("_content", &Self::_content),
            Field("_rewardsInfo", &Self::_rewardsInfo),
            Field("_priceItemTemplate", &Self::_priceItemTemplate),
            Field("_pricesRoot", &Self::_pricesRoot),
            Field("_lockState", &Self::_lockState),
            Field("_priceContainer", &Self::_priceContainer),
            Field("_decorRoot", &Self::_decorRoot),
            Field("_chestBehaviorElements", &Self::_chestBehaviorElements),
            Field("_bottomBack", &Self::_bottomBack),
            Field("_topBack", &Self::_topBack)};
    }

    // A purchase of the card that the player could not pay, with the store's behaviour.
    Runtime::Event<StoreProductView&, NotEnoughBehaviour> NotEnoughResourcesProductPurchase;
    // A tap asking for the info of a product whose first reward is a chest.
    Runtime::Event<> InfoRequested;
    // Raised after each answer of the service to this card's purchase.
    Runtime::Event<StoreProductView&> PurchaseEnded;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializePrices();
    void RequestPurchase();
    void SetButtonByLock();
    void ApplyPurchasedLook();
    [[nodiscard]] const StoreProductPurchaseData* PurchaseData() const;

    float _priceContainerNormalHeight = 105;
    float _chestViewPriceContainerHeight = 200;
    Engine::Ref<Engine::UI::Button> _productButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _productName;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _productCounter;
    Engine::Ref<StoreProductContent> _content;
    Engine::Ref<StoreProductRewardsInfo> _rewardsInfo;
    Engine::Ref<Sunmeadow::UI::ResourcePriceModule> _priceItemTemplate;
    Engine::Ref<Engine::UI::RectTransform> _pricesRoot;
    Engine::Ref<Engine::UI::RectTransform> _lockState;
    // The look's overlay replaced the card's own.
    bool _lockDecorApplied = false;
    Engine::Ref<Engine::UI::RectTransform> _priceContainer;
    Engine::Ref<Engine::UI::RectTransform> _decorRoot;
    ChestBehaviorElements _chestBehaviorElements;
    Engine::Ref<Engine::SceneObject> _bottomBack;
    Engine::Ref<Engine::SceneObject> _topBack;

    Parameters _parameters;
    // The products of the rewards, in reward order.
    std::vector<std::shared_ptr<IProduct>> _rewardProducts;
    int _left = 0;
    bool _purchasing = false;
    Engine::Sequence _reenable;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(StoreProductView, "Game.StoreProductView");
RUNTIME_TYPE_NAME(StoreProductView::ChestBehaviorElements,
                  "Game.StoreProductView.ChestBehaviorElements");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreProductView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreProductView::ChestBehaviorElements);

}  // namespace Game
