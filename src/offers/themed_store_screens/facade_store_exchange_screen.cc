/*
 * Lets the player swap one resource for another and reports each state of the screen through one
 * shared event. Awake wires the screen's own buttons; OnLoaded then applies the store's look,
 * which may swap those buttons and wire them again, and starts the picker last. The picker reports
 * changes through Shown, and a paid purchase goes through OnExchanged. Closing, by whichever
 * route, goes through Close, which animates first and leaves the screen afterwards.
 */
#include "offers/themed_store_screens/facade_store_exchange_screen.h"

#include <utility>

#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// The event is built on the first call, so listeners may subscribe before any screen exists.
Runtime::Event<const FacadeStoreExchangeView&>& FacadeStoreExchangesShown() {
    static Runtime::Event<const FacadeStoreExchangeView&> event;
    return event;
}

// Runs before the store's parameters are known, so it wires the screen's own controls. Buttons the
// layout leaves out are skipped.
void FacadeStoreExchangeScreen::Awake() {
    const auto bind = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(action));
        }
    };
    bind(_closeButton, [this] { InternalClose(); });
    bind(_touchBlocker, [this] { InternalClose(); });
    BindControls();
}

// Runs once from Awake and again after ReplaceButtons swaps a control, so it must be repeatable.
void FacadeStoreExchangeScreen::BindControls() {
    _picker.Bind({.value = _toValue,
                  .price = _exchangeButton,
                  .increase = _increaseExchangeValue,
                  .decrease = _descreaseExchangeValue,
                  .fill = _exchangeValueFill,
                  .slider = _exchangeValueSlider},
                 [this] { Shown(); });
    // The exchange button may be the same one as before, for instance when only the increase
    // button was replaced. Keeping its old subscription would run OnExchanged twice for one
    // payment and add the resource twice.
    _exchangeSubscriptions.clear();
    if (_exchangeButton) {
        _exchangeSubscriptions.push_back(
            _exchangeButton->SuccessPurchase.Subscribe([this] { OnExchanged(); }));
        _exchangeSubscriptions.push_back(
            _exchangeButton->NotEnough.Subscribe([](ResourceType type, int) {
                NotEnough::DisplayShopOnValidSection(type, "exchange_screen");
            }));
    }
}

namespace {

// The replacement's copy in place of the built-in control, which it becomes; the copy's name, or
// empty when either is missing.
template <class T>
std::string ReplaceControl(Engine::Ref<T>& builtIn, const Engine::Ref<T>& replacement) {
    if (!builtIn || !replacement) {
        return {};
    }
    // `builtIn` refers to the screen's own field, so the field now points at the copy and the next
    // BindControls wires that.
    builtIn = CopyInPlaceOf(*builtIn, *replacement).template As<T>();
    return builtIn ? builtIn->SceneObject()->Name() : std::string();
}

}  // namespace

std::vector<std::string> FacadeStoreExchangeScreen::ReplaceButtons() {
    std::vector<std::string> replaced;
    // A braced list is evaluated from left to right, so the names come out in the order exchange,
    // increase, decrease. A look that gives only a decrease button yields one name.
    for (std::string name :
         {ReplaceControl(_exchangeButton, _parameters.ExchangeButton),
          ReplaceControl(_increaseExchangeValue, _parameters.ExchangeIncreaseButton),
          ReplaceControl(_descreaseExchangeValue, _parameters.ExchangeDicreaseButton)}) {
        if (!name.empty()) {
            replaced.push_back(std::move(name));
        }
    }
    // With nothing replaced, the wiring done in Awake still holds.
    if (!replaced.empty()) {
        BindControls();
    }
    return replaced;
}

void FacadeStoreExchangeScreen::OnLoaded(const Parameters& parameters) {
    // Stored first because InitializeElements reads the look and the rule from `_parameters`.
    _parameters = parameters;
    InitializeElements();
    UIScreen::OnLoaded(parameters);
    PopExchangePopup(_shade, _canvasGroup, this,
                     [self = Engine::Ref<FacadeStoreExchangeScreen>::From(this)] {
                         // The screen may be destroyed before the opening ends, so the callback
                         // holds a reference it can test instead of a bare `this`.
                         if (self) {
                             self->_contentInteractable = true;
                         }
                     });
}

void FacadeStoreExchangeScreen::InitializeElements() {
    const GameEventResourceExchangeSettings& rule = _parameters.ExchangeSettings;
    _openingDecor =
        StoreScreenDecorName(CopyStoreScreenDecor(_parameters.ExchangeDecor, _backTransform));
    if (_parameters.ShouldDisableExchangeScreenHeader && _header) {
        _header->SetActive(false);
    }
    // Must come before the picker starts, so that the picker starts on the buttons that stay.
    _openingButtons = ReplaceButtons();
    ShowExchangeRule(rule, _title, _description, _descriptionKey, _toIcon);
    // Coloured before the picker starts, so that its first view reports the colours.
    ApplyStoreScreenColors(*SceneObject(), _parameters.ExchangeColorScheme);
    if (_parameters.ExchangeColorScheme) {
        _openingColors = StoreScreenElementColors(*SceneObject());
    }
    _picker.Start(rule, _parameters.ExchangeValue, RewardPlacement);
}

// The opening details are moved out with std::exchange, which leaves the fields empty, so later
// views carry none. The header's state is read afresh each time, and a screen without a header
// reports it as not hidden.
void FacadeStoreExchangeScreen::Shown(bool exchanged) {
    const GameEventResourceExchangeSettings& rule = _picker.Rule();
    FacadeStoreExchangesShown().Raise(
        {rule._to, rule._from, _picker.Value(), _picker.Cost(), _picker.ExchangeValue(), exchanged,
         _header && !_header->ActiveSelf(), std::exchange(_openingColors, {}),
         std::exchange(_openingDecor, {}), std::exchange(_openingButtons, {})});
}

void FacadeStoreExchangeScreen::Update() {
    _picker.Tick();
}

// Runs after the button has taken the cost. The resource is added before the view is raised,
// because `exchanged` tells listeners that it has already arrived.
void FacadeStoreExchangeScreen::OnExchanged() {
    const GameEventResourceExchangeSettings& rule = _picker.Rule();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Forced: the cost is paid in full, so a full storage still receives all of it.
        static_cast<void>(storage->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                               rule._to, _picker.Value(), RewardPlacement, true));
    }
    _picker.Freeze();
    Shown(true);
    Close();
}

void FacadeStoreExchangeScreen::InternalClose() {
    Close();
}

void FacadeStoreExchangeScreen::Close() {
    // Lets only the first of several close requests through, such as a second tap during the
    // closing animation.
    if (!BeginClosing()) {
        return;
    }
    _picker.StopHold();
    _contentInteractable = false;
    // Must come before CloseExchangePopup, whose tweens use the same id: killing afterwards would
    // stop the closing animation, and its callback is what finally closes the screen. It also ends
    // an opening still under way.
    Engine::Tweens::Kill(this);
    CloseExchangePopup(_shade, _canvasGroup, this,
                       [self = Engine::Ref<FacadeStoreExchangeScreen>::From(this)] {
                           if (self) {
                               self->UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
                           }
                       });
}

void FacadeStoreExchangeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // The flag is false both during the opening and once closing has begun, so a back press is
    // suppressed in either stretch.
    if (_contentInteractable) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FacadeStoreExchangeScreen::OnDestroy() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FacadeStoreExchangeScreen)

}  // namespace Game
