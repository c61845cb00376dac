#pragma once

// The market: one row per sellable resource the player holds whole batches of, at the
// settings' exchange rates (the black market pays the rate divided by its factor), and a
// sell-all button. When every row is sold the market closes itself half a second later; any
// close shows the way-out interstitial first and then plays the closing animation. The rows
// come from the rows' factory and go back to its pool once the closing animation ends (or when
// the screen is destroyed first), so a later visit reuses them.
//
//     ShopScreen::Show(ShopScreen::Parameters{.IsBlackMarket = false});

#include <tuple>
#include <vector>

#include "buildings/shop_element.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct ShopScreenParameters {
    bool IsBlackMarket = false;
};

class ShopScreen final : public Loomwork::UI::UIScreen<ShopScreen, ShopScreenParameters> {
public:
    using Parameters = ShopScreenParameters;

    // The tag of the delayed close after the last sale.
    static constexpr const char* CloseButtonId = "ShopScreen.CloseButtonId";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_shop_screen_out";
    static constexpr float ShadeAlpha = 0.6f;

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> sellAll;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> captureText;
        Engine::Ref<Engine::SceneObject> whiteMarketInfo;
        Engine::Ref<Engine::SceneObject> blackMarketInfo;
    };

    void SetViews(Views views);

    const std::vector<Engine::Ref<ShopElement>>& Elements() const { return _shopElements; }

    // The player's close (the buttons, the back button, leaving the market, the last sale):
    // once, through the way-out interstitial, then the animated close.
    void Close();

    // Stops the delayed close, then the closing animation, then the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes while the panel is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ShopScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_sellAll", &Self::_sellAll),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_captureText", &Self::_captureText),
                          Field("_whiteMarketInfo", &Self::_whiteMarketInfo),
                          Field("_blackMarketInfo", &Self::_blackMarketInfo)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void SellAll();
    void CheckAllSold();
    void Unsubscribe();
    // The rows back to their factory's pool: at the end of the close, or when the screen goes
    // without one.
    void ReturnRows();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _sellAll;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _captureText;
    Engine::Ref<Engine::SceneObject> _whiteMarketInfo;
    Engine::Ref<Engine::SceneObject> _blackMarketInfo;
    std::vector<Engine::Ref<ShopElement>> _shopElements;
    std::vector<Runtime::ScopedSubscription> _soldSubscriptions;
    std::vector<Runtime::ScopedSubscription> _clicks;
    bool _closeWasCalled = false;
};

RUNTIME_TYPE_NAME(ShopScreen, "Game.ShopScreen");

// The conversions of ShopScreen's fields compile once, in shop_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopScreen);

}  // namespace Game
