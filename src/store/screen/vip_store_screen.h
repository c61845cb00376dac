#pragma once

// The VIP store (scene "NewVipStoreScreen"; the miner VIP's "MinerVipStoreScreen"): a card per VIP
// product that the platform's store sells, in the opener's order, each named by its product and
// showing its price, in a popup over a shade. Opening it counts as the VIP offer shown. A card's
// press buys its product; a paid answer gives the VIP (`GiveVipPurchase`) and closes the store
// bought; any other answer frees the cards again. With nothing to sell it closes unbought on the
// frame after it loaded.
//
//     VipStoreScreen::Show(VipStoreScreen::SceneName,
//                          {.ActionSource = "store_button", .Products = {"vip_pass"}},
//                          [](const VipStoreScreen::Result& result) {});

#include <cstddef>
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

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class IapPurchaseControl;
class PurchaseResult;

struct VipStoreScreenParameters {
    // The miner VIP's store rather than the default VIP's.
    bool Miner = false;
    std::string ActionSource;
    Game::ActionInitiator ActionInitiator = Game::ActionInitiator::Undefined;
    std::vector<std::string> Products;
};

struct VipStoreScreenResult {
    bool Purchased = false;
};

struct VipStoreCard {
    std::string ProductId;
    std::string Price;
};

class VipStoreScreen final
    : public PopupScreen<VipStoreScreen, VipStoreScreenParameters, VipStoreScreenResult> {
public:
    using Parameters = VipStoreScreenParameters;
    using Result = VipStoreScreenResult;

    static constexpr const char* SceneName = "NewVipStoreScreen";
    static constexpr const char* MinerSceneName = "MinerVipStoreScreen";

    VipStoreScreen();
    ~VipStoreScreen() override;

    const Parameters& Params() const { return _params; }

    // The products on sale, in the opener's order.
    const std::vector<VipStoreCard>& Cards() const { return _cards; }

    template <class Self = VipStoreScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_window", &Self::_window),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_cardsRoot", &Self::_cardsRoot),
                          Field("_cardTemplate", &Self::_cardTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;
    // A store that never answers must not hold the cards: coming back to the game frees them.
    void OnApplicationPause(bool paused) override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void AddCard(VipStoreCard card);
    void Purchase(std::size_t card);
    void OnPurchaseCompleted(const PurchaseResult& result);
    void SetPurchasing(bool purchasing);
    Engine::Routine CloseNextFrame();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::RectTransform> _cardsRoot;
    Engine::Ref<Engine::UI::Button> _cardTemplate;

    Parameters _params;
    std::vector<VipStoreCard> _cards;
    std::vector<Engine::Ref<Engine::UI::Button>> _cardButtons;
    bool _purchasing = false;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(VipStoreScreen, "Game.VipStoreScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VipStoreScreen);

}  // namespace Game
