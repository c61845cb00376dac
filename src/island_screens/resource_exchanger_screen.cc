/*
 * Runs the exchange screen: it fills the list of resources from the settings, turns the slider
 * into whole lots and grants the gain after payment. OnLoaded() wires the controls and builds the
 * list, the selection and the tier filters in that order. Selecting a resource, moving the slider
 * and finishing an exchange all lead to UpdateValues(), which reprices through
 * ComputeExchangeLots() and sets up the exchange button. The handlers capture the screen itself,
 * so their subscriptions are kept as members and dropped on close, disable or destruction.
 */
#include "island_screens/resource_exchanger_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "buildings/popup_animation.h"
#include "extensions/core/engine_classes_extensions.h"
#include "island_screens/island_screens_analytics.h"
#include "island_screens/island_screens_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/resource_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

using Rate = ResourceExchangerSettings::ExchangeRate;

constexpr float kExchangerOpenSeconds = 0.3f;
constexpr float kExchangerCloseSeconds = 0.2f;

const ResourceExchangerSettings& Exchanger() {
    return GameSettings::Get().ResourceExchanger();
}

// ComputeExchangeLots() divides by the send count, so a rate must pass this test before it gets
// there.
bool IsUsable(const Rate& rate) {
    return rate.SendCount() > 0 && rate.ReceiveCount() > 0;
}

// The selected resource's rate; none for a resource without a usable one.
const Rate* UsableRate(ResourceType resource) {
    const Rate* rate = Exchanger().GetResourceExchangeRate(resource);
    return rate != nullptr && IsUsable(*rate) ? rate : nullptr;
}

// Without a storage area the player counts as holding 0, which the pricing treats as too little
// for one lot.
int HeldByPlayer(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
}

// Converting an out-of-range double to int is undefined, so the limits are applied before the
// cast: 3e9 gives 2147483647, -5 gives 0 and 6.9 gives 6. The negated comparison also sends NaN to
// the maximum.
int SaturatedInt(double value) {
    if (!(value < static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return value > 0 ? static_cast<int>(value) : 0;
}

}  // namespace

// Example: owned 10, send 3, receive 2, value 0.6. There are 3 whole lots, so steps is 2; 0.6 x 2
// = 1.2 rounds to k = 1. The result is slider 0.5, paid 6 and received 4.
ExchangeLots ComputeExchangeLots(int owned, int send, int receive, float value) {
    // N = owned / send whole lots; the slider picks k + 1 of them, k in 0 ... N - 1.
    const int steps = owned / send - 1;
    // With send 3, owning 3 to 5 gives steps 0: a single lot, shown as a full slider. Owning 2
    // gives steps -1: too little, shown as an empty slider with the price of one lot. Returning
    // here also keeps steps from being a zero divisor below.
    if (steps < 1) {
        return {.slider = steps == 0 ? 1.0f : 0.0f,
                .paid = send,
                .received = receive,
                .short_ = steps != 0};
    }
    // A slider value outside 0 ... 1 (or none) reads as the nearer end, or the first lot.
    value = value >= 0 ? std::min(value, 1.0f) : 0.0f;
    // In the default rounding mode a tie goes to the even number: at value 0.5, 3 steps give 1.5
    // and k = 2, while 5 steps give 2.5 and also k = 2.
    const int k = static_cast<int>(
        std::min(std::nearbyint(static_cast<double>(value) * steps), static_cast<double>(steps)));
    // Since k + 1 is at most owned / send, the price cannot exceed what the player owns. The
    // received amount has no such bound when receive is larger than send, so its saturation
    // matters more.
    const int paid = SaturatedInt(static_cast<double>(send) * (k + 1));
    // Single precision, cut toward zero: 2 / 3 x 9 gives 6.
    return {.slider = static_cast<float>(k) / static_cast<float>(steps),
            .paid = paid,
            .received = SaturatedInt(static_cast<float>(receive) / static_cast<float>(send)
                                     * static_cast<float>(paid))};
}

void ExchangedResourceView::Awake() {
    if (_button) {
        // The event passes the view itself, so one kind of handler serves the whole list and reads
        // the resource from its argument.
        _clicked = _button->OnClick.Subscribe([this] { OnSelected.Raise(*this); });
    }
}

void ExchangedResourceView::SetIsSelected(bool selected) {
    if (_selectedState) {
        _selectedState->SetActive(selected);
    }
}

void ExchangedResourceView::SetResourceType(ResourceType type) {
    _type = type;
    if (_resourceIcon) {
        SetResourceIcon(*_resourceIcon, type);
    }
}

void ExchangedResourceView::SetColor(const Engine::Color& color) {
    if (_background) {
        _background->SetColor(color);
    }
}

void ResourceExchangerFilterButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { OnPressed.Raise(*this); });
    }
}

void ResourceExchangerFilterButton::SetColors(const Engine::Color& background,
                                              const Engine::Color& side, const Engine::Color& top) {
    _backgroundColor = background;
    _sideColor = side;
    _topColor = top;
    // Repaints in the current state, so new colours show at once whether or not the button is
    // pressed.
    SetIsPressed(_pressed);
}

void ResourceExchangerFilterButton::SetIsPressed(bool pressed) {
    _pressed = pressed;
    if (_background) {
        _background->SetColor(pressed ? _sideColor : _backgroundColor);
    }
    if (_side) {
        _side->SetColor(pressed ? _backgroundColor : _sideColor);
    }
    if (_top) {
        _top->SetColor(pressed ? _backgroundColor : _topColor);
    }
}

// A resource without a descriptor gets tier -1, which normally matches no entry of the tier table.
int ResourceExchangerScreen::Tier(ResourceType type) {
    const auto* descriptor = GameSettings::Get().GetResourceSettingDescriptor(type);
    return descriptor != nullptr ? descriptor->Tier() : -1;
}

// The pointer leads into _tiers, which OnLoaded() fills before anything asks for it. A null result
// means the tier has no configured look, and callers then leave the colours as they are.
const ResourceExchangerScreen::ResourceTierViewData*
ResourceExchangerScreen::TierData(ResourceType type) const {
    auto found = _tiers.find(Tier(type));
    return found != _tiers.end() ? &found->second : nullptr;
}

void ResourceExchangerScreen::OnEnable() {
    UIScreen::OnEnable();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Kept apart from _subscriptions because these follow enabling and disabling, while the
        // others are made once on loading and last until the screen closes.
        _storageUpdates =
            storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                              &ResourceExchangerScreen::OnResourceUpdated);
    }
}

void ResourceExchangerScreen::OnDisable() {
    _storageUpdates.clear();
    UIScreen::OnDisable();
}

// Only the slider and the universal count change here. _receiveValue must stay as it is: taking
// the price is itself a storage change, and Exchange() afterwards grants the amount that belonged
// to that price. Repricing here would cut a purchase of several lots down to the gain of one.
void ResourceExchangerScreen::OnResourceUpdated(ResourceType type, int amount, int,
                                                const std::string&) {
    if (_slider) {
        _slider->SetValueWithoutNotify(0);
    }
    if (type == Exchanger().UniversalResource() && _universalCountText) {
        _universalCountText->SetText(std::to_string(amount));
    }
}

void ResourceExchangerScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_shadeButton) {
        _subscriptions.push_back(_shadeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_slider) {
        _slider->SetValueWithoutNotify(1);
        _subscriptions.push_back(
            _slider->OnValueChanged.Subscribe([this](float) { UpdateValues(true); }));
    }
    UIScreen::OnLoaded(parameters);
    const ResourceType universal = Exchanger().UniversalResource();
    if (_universalCountText) {
        _universalCountText->SetText(std::to_string(HeldByPlayer(universal)));
    }
    if (_universalIcon) {
        SetResourceIcon(*_universalIcon, universal);
    }
    if (_exchangeButton) {
        // The button deducts the price itself, so Exchange() only has to add the gain.
        _exchangeButton->SetTakeResources(true);
        _subscriptions.push_back(
            _exchangeButton->SuccessPurchase.Subscribe([this] { Exchange(); }));
        _subscriptions.push_back(_exchangeButton->NotEnough.Subscribe(
            [this](ResourceType, int) { ShowNotEnoughAlert(); }));
    }
    // The table must be ready before FillList() and Select(), which both look up colours in it. If
    // a tier is configured twice, the later entry wins.
    for (const ResourceTierViewData& data : _resourceViewsData) {
        _tiers.insert_or_assign(data.Tier, data);
    }
    // The order matters: Select() marks the views made by FillList(), and BuildFilterButtons()
    // makes buttons only for tiers found among those views.
    FillList();
    Select(Exchanger().SelectedResourceByDefault());
    BuildFilterButtons();
    HidePopup({}, _content);
    if (_content) {
        // Input stays off until the scale tween completes. OnBackButtonPressed() reads the same
        // flag, so the back button cannot close a screen that is still popping in.
        _content->SetInteractable(false);
        // Unscaled time lets the pop-in run while game time is slowed or stopped, and the id lets
        // Close() kill it midway.
        Engine::UI::UiTweens::Fade(*_content, 1, kExchangerOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        Engine::TransformTweens::Scale(_content->Transform(), 1.0f, kExchangerOpenSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete(
                InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _content, nullptr));
    }
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    IslandScreensAnalytics::TrackExchangerScreenOpened(missions ? missions->CurrentMission()
                                                                : std::string());
}

void ResourceExchangerScreen::FillList() {
    if (!_viewTemplate) {
        return;
    }
    // The template only serves as a source for copies, so it is hidden and each copy is activated
    // after it is made.
    _viewTemplate->SceneObject()->SetActive(false);
    Engine::Transform* parent =
        _viewsParent ? &_viewsParent->Transform() : _viewTemplate->Transform().Parent();
    const ResourceType selected = Exchanger().SelectedResourceByDefault();
    for (const Rate& rate : Exchanger().GetKnownResourceExchangeRates()) {
        // Select() applies the same test, so every listed resource can also be selected.
        if (!IsUsable(rate)) {
            Runtime::Console::LogWarning("ResourceExchangerScreen: the rate of "
                                         + Runtime::EnumName(rate.Resource())
                                         + " trades nothing; it is left out.");
            continue;
        }
        Engine::Ref<ExchangedResourceView> view =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_viewTemplate, parent);
        if (!view) {
            continue;
        }
        view->SceneObject()->SetActive(true);
        view->SetResourceType(rate.Resource());
        if (const ResourceTierViewData* tier = TierData(rate.Resource())) {
            view->SetColor(tier->ResourceViewRectColor);
        }
        view->SetIsSelected(rate.Resource() == selected);
        _subscriptions.push_back(view->OnSelected.Subscribe(
            [this](ExchangedResourceView& picked) { Select(picked.GetResourceType()); }));
        _views.push_back(std::move(view));
    }
}

void ResourceExchangerScreen::BuildFilterButtons() {
    _filterButtons.clear();
    if (_allTiersButton) {
        _subscriptions.push_back(_allTiersButton->OnClick.Subscribe([this] { ResetFilter(); }));
    }
    if (!_filterTemplate) {
        return;
    }
    _filterTemplate->SceneObject()->SetActive(false);
    Engine::Transform* parent =
        _filtersParent ? &_filtersParent->Transform() : _filterTemplate->Transform().Parent();
    for (const ResourceTierViewData& data : _resourceViewsData) {
        // Tiers are checked against the views really created, so no button can lead to an empty
        // list.
        const bool listed = std::any_of(_views.begin(), _views.end(), [&](const auto& view) {
            return view && Tier(view->GetResourceType()) == data.Tier;
        });
        if (!listed) {
            continue;
        }
        Engine::Ref<ResourceExchangerFilterButton> button =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_filterTemplate, parent);
        if (!button) {
            continue;
        }
        button->SceneObject()->SetActive(true);
        button->SetTier(data.Tier);
        button->SetColors(data.BackgroundColor, data.SideColor, data.TopColor);
        button->SetIsPressed(false);
        _subscriptions.push_back(button->OnPressed.Subscribe(
            [this](ResourceExchangerFilterButton& pressed) { SetFilter(pressed); }));
        _filterButtons.push_back(std::move(button));
    }
}

void ResourceExchangerScreen::SetFilter(ResourceExchangerFilterButton& button) {
    // A button that this screen did not build is ignored; otherwise it would release all the
    // filters and still change which views show.
    if (std::none_of(_filterButtons.begin(), _filterButtons.end(),
                     [&](const auto& each) { return each.Get() == &button; })) {
        return;
    }
    for (const auto& each : _filterButtons) {
        each->SetIsPressed(each.Get() == &button);
    }
    // Filtering touches visibility only. The selected resource may end up hidden and still be the
    // one exchanged.
    for (const auto& view : _views) {
        view->SceneObject()->SetActive(Tier(view->GetResourceType()) == button.Tier());
    }
}

void ResourceExchangerScreen::ResetFilter() {
    for (const auto& each : _filterButtons) {
        each->SetIsPressed(false);
    }
    for (const auto& view : _views) {
        view->SceneObject()->SetActive(true);
    }
}

void ResourceExchangerScreen::Select(ResourceType resource) {
    // A refused resource leaves the earlier selection, slider and price untouched.
    if (resource == ResourceType::None || UsableRate(resource) == nullptr) {
        return;
    }
    _selectedResource = resource;
    for (const auto& view : _views) {
        view->SetIsSelected(view->GetResourceType() == resource);
    }
    if (_receivedIcon) {
        SetResourceIcon(*_receivedIcon, resource);
    }
    if (const ResourceTierViewData* tier = TierData(resource)) {
        if (_receivedBackground) {
            _receivedBackground->SetColor(tier->ResourceViewRectColor);
        }
        if (_sliderBack) {
            _sliderBack->SetColor(tier->ResourceViewRectColor);
        }
    }
    if (_slider) {
        // Set silently, so that the single UpdateValues(false) below does the repricing and a mere
        // selection never raises the alert.
        _slider->SetValueWithoutNotify(0);
    }
    UpdateValues(false);
}

void ResourceExchangerScreen::MoveSlider(float value) {
    if (_slider) {
        // Unlike the silent writes elsewhere, this one goes through the change event and so counts
        // as a move by the player.
        _slider->SetValue(value);
    }
}

void ResourceExchangerScreen::UpdateValues(bool moved) {
    const Rate* rate = UsableRate(_selectedResource);
    if (rate == nullptr) {
        return;
    }
    const ExchangeLots lots =
        ComputeExchangeLots(HeldByPlayer(Exchanger().UniversalResource()), rate->SendCount(),
                            rate->ReceiveCount(), _slider ? _slider->Value() : 0);
    // Being short matters only as an answer to a slider move; repricing after a selection or an
    // exchange stays quiet.
    if (lots.short_ && moved) {
        ShowNotEnoughAlert();
    }
    if (_slider) {
        // This runs inside the slider's own change handler, so the snapped position is written
        // back without notifying, or the handler would call itself again. With three lots, a
        // slider dragged to 0.6 jumps to 0.5.
        _slider->SetValueWithoutNotify(lots.slider);
    }
    _paidValue = lots.paid;
    _receiveValue = lots.received;
    if (_paidText) {
        _paidText->SetText(std::to_string(_paidValue));
    }
    if (_receivedText) {
        _receivedText->SetText(std::to_string(_receiveValue));
    }
    if (_exchangeButton) {
        // The button gets its price in the same pass that sets _receiveValue, which keeps the
        // payment and the gain in step.
        _exchangeButton->Initialize(Exchanger().UniversalResource(), _paidValue, PlacementName);
    }
}

void ResourceExchangerScreen::Exchange() {
    // _receiveValue starts at -1, so nothing can be granted before a first pricing.
    if (IsClosing() || _receiveValue <= 0 || UsableRate(_selectedResource) == nullptr) {
        return;
    }
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        storage->AddResource(std::string(PlayerStorage::kPlayerStorageId), _selectedResource,
                             _receiveValue, PlacementName, true);
    }
    // Prices the next exchange from what is left. After paying 6 of 10 at 3 a lot, 4 remain, so
    // one lot is offered and the slider stands at 1.
    UpdateValues(false);
}

// The slider and the button share this cooldown. An alert at 10 s blocks others until 12 s; a
// blocked call does not extend the wait. The starting value of -1 lets the first alert through.
void ResourceExchangerScreen::ShowNotEnoughAlert() {
    const double now = Engine::Time::TimeSinceStart();
    if (now < _alertCooldownUntil) {
        return;
    }
    _alertCooldownUntil = now + AlertCooldownSeconds;
    MissionServices::Current().ShowMessage(NotEnoughKey, AlertSeconds);
}

void ResourceExchangerScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing() is reached only in the active state, so a call at any other time does not
    // mark the screen as closing.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Stops a pop-in that is still running, so it cannot compete with the pop-out for the same
    // panel.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    ClosingStarted();
    // The result is captured by copy because the caller's value may be gone when the animation
    // ends. The base class's Close() is named explicitly, since a plain call would come back to
    // this override and stop at its first check.
    const auto finish = [self = Engine::Ref<ResourceExchangerScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    // With no panel to animate, the screen closes at once.
    if (!_content) {
        finish();
        return;
    }
    _content->SetInteractable(false);
    AnimatePopup({}, _content, this, 0, 0, kExchangerCloseSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, finish);
}

// Presses during the pop-in or pop-out are swallowed, as they are when there is no panel.
void ResourceExchangerScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_content && _content->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ResourceExchangerScreen::OnDestroy() {
    // A screen can be destroyed without having been closed, so the handlers that point to it are
    // dropped here as well.
    _subscriptions.clear();
    _storageUpdates.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ExchangedResourceView)
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerFilterButton)
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerScreen)

void RegisterResourceExchangerScreenComponentTypes() {
    // The list entry and the filter button are components in their own right, so they are
    // registered beside the screen that copies them.
    Engine::ComponentTypes::Register<ExchangedResourceView>();
    Engine::ComponentTypes::Register<ResourceExchangerFilterButton>();
    Engine::ComponentTypes::Register<ResourceExchangerScreen>();
}

}  // namespace Game
