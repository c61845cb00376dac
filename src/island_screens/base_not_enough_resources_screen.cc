/*
 * Shows exchange offers for a missing resource and closes on the first gain or on request.
 * OnLoaded fills in the texts and rows and plays the opening. A row's OnRewarded leads to
 * CloseWithGain, which reports to the opener and then joins the close and back buttons in
 * CloseScreen. BeginClosing lets just one of these paths through. The purchase-tracking claim and
 * the raised HUD header are held while the screen is open, and both CloseScreen and OnDestroy give
 * them back.
 */
#include "island_screens/base_not_enough_resources_screen.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/hud_header_on_top.h"
#include "island_screens/base_exchange_resource_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

bool BaseNotEnoughResourcesScreen::IsOpen() {
    return static_cast<bool>(
        Loomwork::UI::UIScreenLayout::FindScreen<BaseNotEnoughResourcesScreen>());
}

void BaseNotEnoughResourcesScreen::Awake() {
    // The close button is optional; the back button closes the screen as well.
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { CloseScreen(); }));
    }
}

void BaseNotEnoughResourcesScreen::OnLoaded(const Parameters& parameters) {
    // Copied first, since everything below and the later closing read from the copy.
    _parameters = parameters;
    // Runs before the rows are built, so the callback can't rely on ExchangeRows() yet.
    if (_parameters.OnScreenLoaded) {
        _parameters.OnScreenLoaded(_parameters.ToolType);
    }
    _trackingData.Claim(_parameters.Placement, ActionInitiator::Game);
    // The player's counters stay in sight above the screen while it stands.
    SetHudHeaderOnTop(true, Engine::Ref<BaseNotEnoughResourcesScreen>::From(this));
    if (_toolIcon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(_parameters.ToolType);
        _toolIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                             : Engine::Ref<Engine::Sprite>());
    }
    // An empty override leaves the text that the scene already has.
    if (_header && !_parameters.HeaderKeyOverride.empty()) {
        _header->SetKey(_parameters.HeaderKeyOverride, true);
    }
    if (_description && !_parameters.DescriptionOverride.empty()) {
        _description->SetKey(_parameters.DescriptionOverride, true);
    }
    // Virtual, so a derived screen's own rows are also in place before the opening plays.
    SetExchangeOffers();
    // Puts the shade and the popup in their hidden state, from which the animation below starts.
    HidePopup(_shade, _canvasGroup);
    if (_canvasGroup) {
        // Input stays off during the opening; InteractableWhenPopped turns it on once the popup
        // stands.
        _canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kShowSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<BaseNotEnoughResourcesScreen>::From(this),
                                        _canvasGroup, {}));
    // Opened once its rows stand.
    UIScreen::OnLoaded(parameters);
}

// May return null, which SetExchangeOffers treats like having no offers.
const BaseExchangeResourceItem* BaseNotEnoughResourcesScreen::RowTemplate() const {
    return _parameters.ExchangeViewTemplate ? _parameters.ExchangeViewTemplate.Get()
                                            : _defaultExchangeViewTemplate.Get();
}

void BaseNotEnoughResourcesScreen::SetExchangeOffers() {
    const BaseExchangeResourceItem* rowTemplate = RowTemplate();
    if (_parameters.ExchangeRates.empty() || rowTemplate == nullptr) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_exhcangeViewsParent, false);
        return;
    }
    int index = 0;
    for (const ResourceItemExchangeRate& rate : _parameters.ExchangeRates) {
        // A new copy for each rate, so the numbers don't pile up: "ad" gives "ad0", "ad1", "ad2".
        // For Wood the first row then saves under "ad0_Wood"; without the flag every row would use
        // "ad_Wood" and share its count and cooldown.
        std::string adPlacement = _parameters.RewardedVideoPlacement;
        if (_parameters.ShouldUseDifferentSaveIdForEachExchange) {
            adPlacement += std::to_string(index++);
        }
        AddExchangeRow(*rowTemplate, rate, adPlacement);
    }
}

void BaseNotEnoughResourcesScreen::AddExchangeRow(const BaseExchangeResourceItem& rowTemplate,
                                                  const ResourceItemExchangeRate& rate,
                                                  const std::string& adPlacement) {
    Engine::Ref<BaseExchangeResourceItem> row = BaseExchangeResourceItem::Create(
        rowTemplate, _exhcangeViewsParent.Get(), _parameters.ToolType, rate, adPlacement,
        _parameters.TicketPlacement, _parameters.Placement);
    // The handler captures this, so the subscription is kept with the screen's others and dropped
    // in OnDestroy.
    _subscriptions.push_back(row->OnRewarded.Subscribe(
        [this](Engine::Vector3 position, const std::vector<ResourceSet>& gained,
               const std::string& placement) { CloseWithGain(position, gained, placement); }));
    _exchangeRows.push_back(std::move(row));
}

// One gain per screen: a second row paying out on the way out hands nothing more.
void BaseNotEnoughResourcesScreen::CloseWithGain(Engine::Vector3 position,
                                                 const std::vector<ResourceSet>& gained,
                                                 const std::string& placement) {
    // Rows can still pay out during the 0.2 s hide; their tool is already in the storage, but the
    // opener hears of one gain only.
    if (IsClosing()) {
        return;
    }
    // Let go before OnClose, so the opener's callback runs without this screen's claim.
    // CloseScreen and OnDestroy release again, so a repeated release has to stay harmless.
    _trackingData.Release();
    if (_parameters.OnClose) {
        _parameters.OnClose(position, gained, placement);
    }
    // Closing begins only here, after the callback. If OnClose has already closed the screen,
    // BeginClosing makes this call do nothing.
    CloseScreen();
}

void BaseNotEnoughResourcesScreen::CloseScreen() {
    // False once closing has begun, so a second press, or back after close, doesn't restart the
    // hide.
    if (!BeginClosing()) {
        return;
    }
    _trackingData.Release();
    const auto self = Engine::Ref<BaseNotEnoughResourcesScreen>::From(this);
    SetHudHeaderOnTop(false, self);
    ClosingStarted();
    // Has to come before CloseInSteps: the opening and hiding tweens share the screen as their id,
    // so killing later would stop the hide as well.
    Engine::Tweens::Kill(this);
    // The last step runs after the hide, when the screen may already be destroyed. It holds a Ref
    // and tests it instead of using this.
    CloseInSteps(_shade, _canvasGroup, this, kHideSeconds, [self] {
        if (self) {
            self->Close({});
        }
    });
}

// At any time, the opening too.
void BaseNotEnoughResourcesScreen::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    (void)args;
    // Works during the opening too, since CloseScreen stops the opening tweens itself.
    CloseScreen();
}

void BaseNotEnoughResourcesScreen::OnDestroy() {
    // Dropped first, so no button or row can call into the screen while it is torn down.
    _subscriptions.clear();
    _trackingData.Release();
    // A screen destroyed before its close (a level change) gives the header back too.
    SetHudHeaderOnTop(false, Engine::Ref<BaseNotEnoughResourcesScreen>::From(this));
    // The tweens carry this screen as their id and must not outlive it.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BaseNotEnoughResourcesScreen)

void RegisterBaseNotEnoughResourcesScreenComponentTypes() {
    // Registered along with the screen, whose default row template is of this type.
    Engine::ComponentTypes::Register<BaseExchangeResourceItem>();
    Engine::ComponentTypes::Register<BaseNotEnoughResourcesScreen>();
}

}  // namespace Game
