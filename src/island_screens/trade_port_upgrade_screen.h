#pragma once

// The trade port's upgrade screen, without request or result: one ship card per ship of the
// port's settings, in their order (the scene's card is the first, copies of it the others). A
// ship bought closes the screen; a capacity level bought redraws the other cards, whose prices
// may no longer be affordable. While a card's not-enough guidance shows its place the screen
// hides without closing, and shows again when the guidance ends; neither once it is closing. The
// info button opens the port's information screen. It opens with the shade fading in and the
// panel growing from a tenth in 0.2 s, the caption following 0.2 s later; it closes in 0.3 s.
// The first close wins.

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class TradePortShipView;

class TradePortUpgradeScreen final : public Loomwork::UI::UIScreen<TradePortUpgradeScreen> {
public:
    static constexpr float ShadeAlpha = 0.5f;

    // The cards in the settings' order.
    const std::vector<Engine::Ref<TradePortShipView>>& Cards() const { return _cards; }

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = TradePortUpgradeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_caption", &Self::_caption),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_shipViewTemplate", &Self::_shipViewTemplate),
                          Field("_shipsParent", &Self::_shipsParent)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void CreateCards();
    void OnSomethingPurchased(TradePortShipView& card, bool shipBought);
    void OnHintStarted(bool shown);
    void OnHintCompleted(bool shown);
    void PopIn();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _caption;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _infoButton;
    Engine::Ref<TradePortShipView> _shipViewTemplate;
    Engine::Ref<Engine::SceneObject> _shipsParent;

    std::vector<Engine::Ref<TradePortShipView>> _cards;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(TradePortUpgradeScreen, "Game.TradePortUpgradeScreen");

// The conversions of TradePortUpgradeScreen's fields compile once, in trade_port_upgrade_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortUpgradeScreen);

}  // namespace Game
