#pragma once

// The small panel that sells one more upgrade slot as a store product, opened by the upgrade
// rows' expand button while a slot can still be added. A paid purchase adds the slot through
// the product's record (the same record gives it when the result comes after the screen closed,
// or at the next start), confirms the order and closes the screen; an unpaid one changes
// nothing and leaves it open. The shade and the close button close it; the first close wins.
// Every tween runs on unscaled time with the screen as its id.
//
//     PurchaseUpgradeSlotScreen::Show();

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class IapPurchaseControl;
class PurchaseResult;

class PurchaseUpgradeSlotScreen final : public Loomwork::UI::UIScreen<PurchaseUpgradeSlotScreen> {
public:
    static constexpr const char* Placement = "upgrade_slot_screen";
    static constexpr float kShadeAlpha = 0.6f;
    static constexpr float kAnimationSeconds = 0.3f;

    const std::string& ProductId() const { return _productId; }

    // The store's price of the slot; empty when the store does not sell it.
    std::string PriceText() const;

    // Once per opening, whatever asks for it.
    void CloseScreen();

    template <class Self = PurchaseUpgradeSlotScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_purchaseButton", &Self::_purchaseButton),
                          Field("_priceText", &Self::_priceText),
                          Field("_productId", &Self::_productId)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void OnPurchaseCompleted(const PurchaseResult& result);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _purchaseButton;
    Engine::Ref<Engine::UI::UIText> _priceText;
    std::string _productId;

    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(PurchaseUpgradeSlotScreen, "Game.PurchaseUpgradeSlotScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseUpgradeSlotScreen);

}  // namespace Game
