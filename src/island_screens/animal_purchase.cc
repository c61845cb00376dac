/*
 * Runs the sale of farm animals as an exchange between a handler, its button and its popup. The
 * handler holds at most one of the two: a processed button makes way for the popup, and a popup
 * that closes by itself makes way for the button. The popup keeps a reference back to the handler
 * for the farm's id and kind, and asks it to take the popup down once the farm is full. Counts are
 * read from the current save and limits and prices from the settings each time they are needed, so
 * no copy of the count can go stale.
 */
#include "island_screens/animal_purchase.h"

#include <memory>
#include <utility>

#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/animals/farms.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_price.h"
#include "save/analytics_contexts_area.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

constexpr const char* kAnimalNotEnoughSource = "Animal_farm";

// Without a production area in the save the count reads 0, so the farm looks empty; AddAnimal
// therefore checks for the area itself before it stores anything.
int AnimalCount(const std::string& farmId) {
    const std::shared_ptr<ProductionArea> production = CurrentSaveArea<ProductionArea>();
    return production ? production->GetAnimalCount(farmId) : 0;
}

// A farm without settings has room for none.
int MaxAnimalCount(const std::string& farmId) {
    return GameSettings::Get().GetFarmSettings().GetMaxAnimalCount(farmId);
}

}  // namespace

Engine::Ref<AnimalControlButton>
AnimalControlButton::Create(AIAnimalType type, Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<AnimalControlButton> button = TakeWorldButton<AnimalControlButtonFactory>(type);
    if (button) {
        button->Initialize(std::move(anchor));
    }
    return button;
}

std::string AnimalControlHandler::FarmId() const {
    return _farm ? _farm->FarmId() : std::string();
}

void AnimalControlHandler::OnBeginInteraction(ResourceCollector&) {
    // Remembered beyond this call because the popup's close callback reads it to decide whether
    // the button comes back.
    _isInteracted = true;
    ShowButton();
}

void AnimalControlHandler::OnEndInteraction(ResourceCollector&) {
    _isInteracted = false;
    HideButton();
    HidePopup();
}

void AnimalControlHandler::ShowButton() {
    const std::string farmId = FarmId();
    // Repeated calls do nothing while a button or popup is held. A farm without settings has a
    // maximum of 0, so 0 >= 0 keeps the button away.
    if (_button || _popup || AnimalCount(farmId) >= MaxAnimalCount(farmId)) {
        return;
    }
    _button = AnimalControlButton::Create(
        _animalType,
        _anchor ? _anchor : Engine::Ref<Engine::SceneObject>::From(SceneObject().Get()));
    if (_button) {
        _buttonProcessed = _button->Processed.Subscribe([this] { OnButtonProcessed(); });
    }
}

void AnimalControlHandler::HideButton() {
    if (!_button) {
        return;
    }
    _buttonProcessed.Reset();
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(_button.Get());
    // The exchange empties `_button` before the hide begins, so code that runs during it already
    // sees no button.
    std::exchange(_button, nullptr)->HideAndDestroy();
}

void AnimalControlHandler::HidePopup() {
    if (!_popup) {
        return;
    }
    // The subscription goes before the popup is hidden, so a hide ordered by the handler doesn't
    // run the close callback and bring the button back.
    _popupClosed.Reset();
    Engine::Tweens::Kill(this);
    std::exchange(_popup, nullptr)->Hide();
}

void AnimalControlHandler::OnButtonProcessed() {
    HideButton();
    if (_popup) {
        return;
    }
    _popup = AnimalPurchasePopup::Create(*this, _anchor);
    if (_popup) {
        _popupClosed = _popup->PopupClosed.Subscribe([this](AnimalPurchasePopup& closed) {
            // Only the popup still held may clear the reference; a late close from another one is
            // ignored.
            if (_popup.Get() != &closed) {
                return;
            }
            _popupClosed.Reset();
            // This must come before ShowButton, which returns at once while a popup is held.
            _popup = nullptr;
            if (_isInteracted) {
                ShowButton();
            }
        });
    }
}

// Unlike HideButton, this calls Destroy on the button directly instead of HideAndDestroy. The
// subscription is dropped first, so the button can't call back into a disabled handler.
void AnimalControlHandler::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    _buttonProcessed.Reset();
    if (const Engine::Ref<AnimalControlButton> button = std::exchange(_button, nullptr)) {
        Engine::Tweens::Kill(this);
        Engine::Tweens::Kill(button.Get());
        button->Destroy();
    }
}

Engine::Ref<AnimalPurchasePopup>
AnimalPurchasePopup::Create(AnimalControlHandler& handler,
                            Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<AnimalPurchasePopupFactory>& factory = AnimalPurchasePopupFactory::Instance();
    Engine::Ref<AnimalPurchasePopup> popup = factory ? factory->Create() : nullptr;
    if (popup) {
        popup->Initialize(handler, std::move(anchor));
    }
    return popup;
}

void AnimalPurchasePopup::Initialize(AnimalControlHandler& handler,
                                     Engine::Ref<Engine::SceneObject> anchor) {
    // Set before UpdateState, which does nothing without a handler.
    _handler = Engine::Ref<AnimalControlHandler>::From(&handler);
    for (const AnimalPurchaseViewSet& set : _viewSets) {
        // Views of the other kinds are switched off, since the same popup object can serve any
        // kind. If two sets name the same kind, both views show and the later title wins.
        const bool mine = set.type == handler.AnimalType();
        if (set.view) {
            set.view->SetActive(mine);
        }
        if (mine && _title) {
            _title->SetKey(set.titleKey);
        }
    }
    // Hide() turns the button off, so a popup that is set up again has to turn it back on.
    SetButtonInteractable(true);
    UpdateState();
    WorldPopup::Initialize(std::move(anchor));
}

void AnimalPurchasePopup::OnEnable() {
    BasePopup::OnEnable();
    if (_priceButton) {
        // The animal is saved before the state is refreshed, so the refresh sees the new count.
        // With 4 of 5 animals, a purchase stores 5 and UpdateState then hides the popup instead of
        // offering a sixth.
        _paid = _priceButton->SuccessPurchase.Subscribe([this] {
            AddAnimal();
            UpdateState();
        });
        _notEnough = _priceButton->NotEnough.Subscribe([](ResourceType type, int missing) {
            NotEnough::Something(type, missing, kAnimalNotEnoughSource, false);
        });
    }
}

void AnimalPurchasePopup::OnDisable() {
    _paid.Reset();
    _notEnough.Reset();
    // From here UpdateState and AddAnimal return early, until Initialize supplies a handler again.
    _handler = nullptr;
    BasePopup::OnDisable();
}

void AnimalPurchasePopup::UpdateState() {
    if (!_handler) {
        return;
    }
    const std::string farmId = _handler->FarmId();
    const int count = AnimalCount(farmId);
    const int max = MaxAnimalCount(farmId);
    if (_counter) {
        _counter->SetText(Runtime::Format("{0} / {1}", count, max));
    }
    if (count < max) {
        // The current count serves as the index of the next animal's price: with 2 animals owned,
        // the price is asked for with 2.
        const ResourcePrice price =
            GameSettings::Get().GetFarmSettings().GetAnimalPrice(farmId, count);
        // The price is kept so that AddAnimal can give back the very amount that was on the
        // button. A full farm leaves the last values in place.
        _priceType = price.Type();
        _priceAmount = price.Amount();
        if (_priceButton) {
            _priceButton->Initialize(_priceType, _priceAmount,
                                     Runtime::EnumName(_handler->AnimalType()));
        }
    } else {
        // Goes through the handler rather than calling Hide() directly, so that the handler also
        // drops its reference and its close subscription.
        _handler->HidePopup();
    }
}

void AnimalPurchasePopup::AddAnimal() {
    if (!_handler) {
        return;
    }
    const std::string farmId = _handler->FarmId();
    const std::string placement = Runtime::EnumName(_handler->AnimalType());
    // Read again at the moment of payment, because the count shown on the popup may have been
    // overtaken.
    const int count = AnimalCount(farmId);
    const std::shared_ptr<ProductionArea> production = CurrentSaveArea<ProductionArea>();
    if (IsHiding() || count >= MaxAnimalCount(farmId) || !production) {
        // Paid for a farm that has no room (a press while the popup went): the price goes back.
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            (void)storage->AddResourceForPlayer(_priceType, _priceAmount, placement, true);
        }
        Runtime::Console::LogWarning("The farm '" + farmId + "' is full: its price goes back.");
        return;
    }
    // The count is stored before it is reported, and both use the same number: a farm with 2
    // animals saves 3 and reports 3.
    production->SetAnimalCount(farmId, count + 1);
    AnalyticsHelper::TrackFarmAnimalUpgrade(farmId, count + 1, UpgradeMineType::None);
}

std::string AnimalPurchasePopup::CounterText() const {
    return _counter ? _counter->Text() : std::string();
}

void AnimalPurchasePopup::Hide() {
    SetButtonInteractable(false);
    WorldPopup::Hide(true);
}

void AnimalPurchasePopup::SetButtonInteractable(bool value) {
    if (_priceButton && _priceButton->Button()) {
        _priceButton->Button()->SetInteractable(value);
    }
}

// AnimalPurchaseViewSet has conversions here but no registration below: it is a plain record
// inside the popup's list, not a component.
RUNTIME_RECORD_CONVERSIONS(AnimalControlButton)
RUNTIME_RECORD_CONVERSIONS(AnimalControlButtonFactory)
RUNTIME_RECORD_CONVERSIONS(AnimalControlHandler)
RUNTIME_RECORD_CONVERSIONS(AnimalPurchaseViewSet)
RUNTIME_RECORD_CONVERSIONS(AnimalPurchasePopup)
RUNTIME_RECORD_CONVERSIONS(AnimalPurchasePopupFactory)

void RegisterAnimalPurchaseComponentTypes() {
    Engine::ComponentTypes::Register<AnimalControlButton>();
    Engine::ComponentTypes::Register<AnimalControlButtonFactory>();
    Engine::ComponentTypes::Register<AnimalControlHandler>();
    Engine::ComponentTypes::Register<AnimalPurchasePopup>();
    Engine::ComponentTypes::Register<AnimalPurchasePopupFactory>();
}

}  // namespace Game
