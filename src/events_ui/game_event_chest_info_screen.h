#pragma once

// The info screen of an event store product whose first reward is a chest, shown before the
// player buys it: the product's name, the purchases left and the prices. The purchase button
// buys nothing itself: it closes the screen and runs the opener's purchase callback on the way
// out (0.2 s after the close starts when the storage cannot cover the prices, at once
// otherwise), before the shade has faded. The close button, the shade and the back button close
// without it; the back button does nothing while the panel opens.
//
//     GameEventChestInfoScreen::Show({.Product = product, .PurchasesCount = made,
//                                     .PurchaseCallback = buy});

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class CanvasGroup;
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventProduct;
class GameEventResourceCounter;

struct GameEventChestInfoScreenParameters {
    std::shared_ptr<const GameEventProduct> Product;
    // The product's purchases made; no record reads 0.
    int PurchasesCount = 0;
    std::function<void()> PurchaseCallback;
};

class GameEventChestInfoScreen final
    : public Loomwork::UI::UIScreen<GameEventChestInfoScreen, GameEventChestInfoScreenParameters> {
public:
    using Parameters = GameEventChestInfoScreenParameters;

    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kCloseDelaySeconds = 0.2f;
    static constexpr float kGoAheadDelaySeconds = 0.01f;

    // Purchases left, never below 0.
    [[nodiscard]] int RemainingCount() const;

    const std::vector<Engine::Ref<GameEventResourceCounter>>& Prices() const { return _prices; }

    const Engine::Ref<Engine::UI::UIText>& ChestName() const { return _chestName; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    // Once the panel has opened.
    [[nodiscard]] bool IsPanelInteractable() const;

    // The close button's and the shade's tap.
    void CloseWithoutPurchase();
    // The purchase button's tap.
    void Purchase();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventChestInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_chestName", &Self::_chestName),
                          Field("_counter", &Self::_counter),
                          Field("_counterKey", &Self::_counterKey),
                          Field("_priceItemsRoot", &Self::_priceItemsRoot),
                          Field("_priceItemTemplate", &Self::_priceItemTemplate),
                          Field("_purchaseButton", &Self::_purchaseButton)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void SetUpElements();
    void Present();
    void CloseAfter(float delay, bool purchase);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _chestName;
    Engine::Ref<Engine::UI::UIText> _counter;
    std::string _counterKey;
    Engine::Ref<Engine::SceneObject> _priceItemsRoot;
    Engine::Ref<GameEventResourceCounter> _priceItemTemplate;
    Engine::Ref<Loomwork::UI::LoomButton> _purchaseButton;

    Parameters _screenParameters;
    std::vector<Engine::Ref<GameEventResourceCounter>> _prices;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventChestInfoScreen, "Game.GameEventChestInfoScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventChestInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventChestInfoScreen);

}  // namespace Game
