#pragma once

// The store's no-ads pack: the no-ads bundle of an offer (the default bundle when the offer names
// none) in a popup over a shade, with its price, the crossed-out full price of its old product and
// its discount where the bundle has them, its extra rewards for the player's progress, one line
// each, and the running sale's countdown. A paid purchase turns the ads off and gives the rewards
// (`GiveNoAdsPurchase`) and closes the screen bought; any other answer leaves it open and its
// purchase button usable again. Without a bundle it closes unbought on the frame after it loaded.
// The newer scene and the older one ("StoreNoAdsPackNewScreen", "StoreNoAdsPackScreen") share it.
//
//     StoreNoAdsPackScreen::Show(StoreNoAdsPackScreen::NewSceneName,
//                                {.NoAdsOfferId = "noads", .ActionSource = "hud",
//                                 .ActionInitiator = ActionInitiator::User},
//                                [](const StoreNoAdsPackScreen::Result& result) {});

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/game_save_services.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game {

class IapPurchaseControl;
class PurchaseResult;

struct StoreNoAdsPackScreenParameters {
    std::string NoAdsOfferId;
    std::string ActionSource;
    Game::ActionInitiator ActionInitiator = Game::ActionInitiator::Undefined;
};

struct StoreNoAdsPackScreenResult {
    bool Bought = false;
};

class StoreNoAdsPackScreen final
    : public PopupScreen<StoreNoAdsPackScreen, StoreNoAdsPackScreenParameters,
                         StoreNoAdsPackScreenResult> {
public:
    using Parameters = StoreNoAdsPackScreenParameters;
    using Result = StoreNoAdsPackScreenResult;

    static constexpr const char* NewSceneName = "StoreNoAdsPackNewScreen";
    static constexpr const char* SceneName = "StoreNoAdsPackScreen";
    static constexpr const char* RewardPlacement = "store_no_ads_pack";

    StoreNoAdsPackScreen();
    ~StoreNoAdsPackScreen() override;

    const Parameters& Params() const { return _params; }

    // The product sold; empty without a bundle.
    const std::string& ProductId() const { return _productId; }

    // The store's price of the product; empty for one the store does not sell.
    const std::string& Price() const { return _price; }

    // The crossed-out full price and the discount ("25%"); empty when the bundle has none.
    const std::string& OldPrice() const { return _oldPrice; }

    const std::string& Sale() const { return _sale; }

    // The extra rewards' lines ("x100 Money"), in the bundle's order.
    const std::vector<std::string>& RewardLines() const { return _rewardLines; }

    template <class Self = StoreNoAdsPackScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_window", &Self::_window),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_purchaseButton", &Self::_purchaseButton),
                          Field("_priceText", &Self::_priceText),
                          Field("_oldPriceText", &Self::_oldPriceText),
                          Field("_saleText", &Self::_saleText),
                          Field("_rewardsRoot", &Self::_rewardsRoot),
                          Field("_rewardLine", &Self::_rewardLine),
                          Field("_rays", &Self::_rays)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;
    // A store that never answers must not hold the button: coming back to the game frees it.
    void OnApplicationPause(bool paused) override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void ShowRewardLines();
    void Purchase();
    void OnPurchaseCompleted(const PurchaseResult& result);
    void SetPurchasing(bool purchasing);
    Engine::Routine CloseNextFrame();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _purchaseButton;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Engine::UI::UIText> _oldPriceText;
    Engine::Ref<Engine::UI::UIText> _saleText;
    Engine::Ref<Engine::UI::RectTransform> _rewardsRoot;
    Engine::Ref<Engine::UI::UIText> _rewardLine;
    Engine::Ref<Engine::SceneObject> _rays;

    Parameters _params;
    std::string _productId;
    std::string _price;
    std::string _oldPrice;
    std::string _sale;
    std::vector<std::string> _rewardLines;
    bool _purchasing = false;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(StoreNoAdsPackScreen, "Game.StoreNoAdsPackScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreNoAdsPackScreen);

}  // namespace Game
