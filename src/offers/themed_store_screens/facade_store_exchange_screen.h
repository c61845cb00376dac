#pragma once

// The pop-up a themed store opens when the player cannot pay: it turns another resource into the
// missing one by the store's rule. The player picks how much to get, from 1 to the product's
// price, on the exchange pop-ups' picker; the exchange button shows the cost and takes it, then
// the chosen amount is added and the screen closes. Closing otherwise exchanges nothing.
// The back button closes it only once its opening has ended. Every tween runs on unscaled time
// with the screen as its id.
//
//     FacadeStoreExchangeScreen::Show({.ExchangeValue = 250, .ExchangeSettings = rule,
//                                      .ColorSchemeId = "village_fair"});

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "events_ui/resource_exchange_picker.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_resource_exchange_settings.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

struct FacadeStoreExchangeScreenParameters {
    // The most of the missing resource offered: the product's price in it.
    int ExchangeValue = 0;
    GameEventResourceExchangeSettings ExchangeSettings;
    Engine::Ref<Engine::SceneObject> ExchangeDecor;
    bool ShouldDisableExchangeScreenHeader = false;
    // The store's own exchange, increase and decrease buttons, copied in place of the screen's.
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> ExchangeButton;
    Engine::Ref<Loomwork::UI::LoomButton> ExchangeIncreaseButton;
    Engine::Ref<Loomwork::UI::LoomButton> ExchangeDicreaseButton;
    // The store's screen colours; without them the screen keeps its own.
    std::optional<GameEventScreenColorSchemeData> ExchangeColorScheme;
    std::string ColorSchemeId;
};

// What the screen offers: (to, from, amount chosen, its cost, most offered).
struct FacadeStoreExchangeView {
    ResourceType to = ResourceType::None;
    ResourceType from = ResourceType::None;
    int value = 0;
    int cost = 0;
    int exchangeValue = 0;
    // Set once the exchange is paid and the resource added.
    bool exchanged = false;
    // The store's look took the screen's header away.
    bool headerHidden = false;
    // On the screen's first view, the colour of each of its colour elements, in order, when the
    // store's scheme coloured them.
    std::vector<Engine::Color> elementColors;
    // On the screen's first view, the store look's decoration it wears; empty for none.
    std::string decor;
    // On the screen's first view, the names of the store's buttons that replaced the screen's
    // own; empty for none.
    std::vector<std::string> replacedButtons;
};

Runtime::Event<const FacadeStoreExchangeView&>& FacadeStoreExchangesShown();

class FacadeStoreExchangeScreen final
    : public Loomwork::UI::UIScreen<FacadeStoreExchangeScreen,
                                    FacadeStoreExchangeScreenParameters> {
public:
    using Parameters = FacadeStoreExchangeScreenParameters;

    static constexpr const char* RewardPlacement = "ExchangeScreen";

    void InternalClose();

    // The chosen amount and its controls.
    ResourceExchangePicker& Picker() { return _picker; }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = FacadeStoreExchangeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_backTransform", &Self::_backTransform),
                          Field("_title", &Self::_title),
                          Field("_description", &Self::_description),
                          Field("_descriptionKey", &Self::_descriptionKey),
                          Field("_toIcon", &Self::_toIcon),
                          Field("_toValue", &Self::_toValue),
                          Field("_exchangeButton", &Self::_exchangeButton),
                          Field("_increaseExchangeValue", &Self::_increaseExchangeValue),
                          Field("_descreaseExchangeValue", &Self::_descreaseExchangeValue),
                          Field("_exchangeValueFill", &Self::_exchangeValueFill),
                          Field("_exchangeValueSlider", &Self::_exchangeValueSlider),
                          Field("_header", &Self::_header)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeElements();
    // The picker and the exchange on the buttons in use.
    void BindControls();
    // Step 4: the store's buttons, where it gives them, in place of the screen's; their names.
    std::vector<std::string> ReplaceButtons();
    void Shown(bool exchanged = false);
    void OnExchanged();
    void Close();
    using UIScreen::Close;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::SceneObject> _backTransform;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<Engine::UI::UIText> _description;
    std::string _descriptionKey;
    Engine::Ref<Engine::UI::Image> _toIcon;
    Engine::Ref<Engine::UI::UIText> _toValue;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _exchangeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _increaseExchangeValue;
    Engine::Ref<Loomwork::UI::LoomButton> _descreaseExchangeValue;
    Engine::Ref<Engine::UI::Image> _exchangeValueFill;
    Engine::Ref<Engine::UI::Slider> _exchangeValueSlider;
    Engine::Ref<Engine::SceneObject> _header;

    Parameters _parameters;
    ResourceExchangePicker _picker;
    // What the store's scheme gave the colour elements, until the first view reports it.
    std::vector<Engine::Color> _openingColors;
    // The look's decoration's name, until the first view reports it.
    std::string _openingDecor;
    std::vector<std::string> _openingButtons;
    bool _contentInteractable = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _exchangeSubscriptions;
};

RUNTIME_TYPE_NAME(FacadeStoreExchangeScreen, "Game.FacadeStoreExchangeScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreExchangeScreen);

}  // namespace Game
