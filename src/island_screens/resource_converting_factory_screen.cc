/*
 * Runs one popup that turns units of a source resource into a chosen target. OnLoaded wires the
 * widgets and fills them from the factory and the player's storage; after that, storage updates,
 * target clicks and slider moves lead to SetTargetResourceCount, which prices the convert button
 * and records _pricedCount. A successful purchase is settled against that recorded count, and a
 * change of the queue rebuilds the list of orders. Subscriptions sit in _subscriptions, so
 * clearing it detaches the screen before its closing animation runs.
 */
#include "island_screens/resource_converting_factory_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/resource_converting_factory.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/world_object_containers.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr float kAnimationSeconds = 0.3f;
constexpr float kFactoryShadeAlpha = 0.6f;

// Asked for anew on each use and not kept by the screen; callers must test the result for null.
std::shared_ptr<ResourceStorageArea> Storages() {
    return CurrentSaveArea<ResourceStorageArea>();
}

// Reads the stored amount itself, not the count the screen shows, which lets OnSuccessPurchase
// notice units that left after pricing. Without a storage area it gives 0, as if nothing were
// held.
int HeldForFactory(ResourceType type) {
    const auto storages = Storages();
    return storages ? storages->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
}

}  // namespace

// The type is kept even with no icon bound, because the screen reads it back to filter storage
// updates and to match targets.
void ResourceConvertingElement::SetResourceType(ResourceType type) {
    _resourceType = type;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
}

// The exact number stays in _resourceCount while the label gets a formatted text, so logic should
// read ResourceCount() and not CountText().
void ResourceConvertingElement::SetResourceCount(int count) {
    _resourceCount = count;
    if (_count) {
        _count->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(count, 1));
        _count->SetColor(count > 0 ? Engine::Color::White() : _zeroCountColor);
    }
}

std::string ResourceConvertingElement::CountText() const {
    return _count ? _count->Text() : std::string();
}

void ResourceConvertingElement::SetCounterActive(bool active) {
    if (_count) {
        _count->SceneObject()->SetActive(active);
    }
}

// Turns the plain click into an event that carries the resource type. The type is read at click
// time, so one set after Awake still counts.
void ResourceConvertingSelectButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { Clicked.Raise(GetResourceType()); });
    }
}

// The slider's count belongs to the selected target alone, so the other buttons hide their
// counters; they keep the last number they were given.
void ResourceConvertingSelectButton::SetSelected(bool selected) {
    _isSelected = selected;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_selected, selected);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_selectedLine, selected);
    SetCounterActive(selected);
}

void ResourceConvertingSelectButton::SetButtonActive(bool active) {
    if (_button) {
        _button->SceneObject()->SetActive(active);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_activeLine, active);
}

ResourceType ResourceConvertingFactoryScreen::SourceResourceType() const {
    return _sourceResource ? _sourceResource->GetResourceType() : ResourceType::None;
}

// The count last given to the widget; HeldForFactory is the one that asks the storage.
int ResourceConvertingFactoryScreen::SourceResourceCount() const {
    return _sourceResource ? _sourceResource->ResourceCount() : 0;
}

ResourceType ResourceConvertingFactoryScreen::TargetResourceType() const {
    return _targetResourceButton ? _targetResourceButton->GetResourceType() : ResourceType::None;
}

// The cast drops any fraction, so 3.9 gives 3. Without a slider the answer is 0.
int ResourceConvertingFactoryScreen::TargetResourceCount() const {
    return _resourceSlider ? static_cast<int>(_resourceSlider->Value()) : 0;
}

bool ResourceConvertingFactoryScreen::IsSliderHandleShown() const {
    return _sliderHandle && _sliderHandle->ActiveSelf();
}

// The order of steps matters: the price and _canConvert come before anything that prices the
// button, the source type before the held count is looked up, and the source count before a target
// is selected, since selecting halves it.
void ResourceConvertingFactoryScreen::OnLoaded(
    const Engine::Ref<ResourceConvertingFactory>& factory) {
    _factory = factory;
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    for (const auto& button : _selectToResourceButtons) {
        if (button) {
            _subscriptions.push_back(
                button->Clicked.Subscribe([this](ResourceType type) { OnSelectToResource(type); }));
        }
    }
    // The value came from the slider, so false keeps it from being written back there.
    if (_resourceSlider) {
        _subscriptions.push_back(_resourceSlider->OnValueChanged.Subscribe(
            [this](float value) { SetTargetResourceCount(static_cast<int>(value), false); }));
    }
    // The search button makes the same request, whatever is held. The source type is read at click
    // time, so subscribing before it is set further down does no harm.
    for (const auto& button : {_notEnoughSourceResourceButton, _searchButton}) {
        if (button) {
            _subscriptions.push_back(
                button->OnClick.Subscribe([this] { OnNotEnough(SourceResourceType(), 1); }));
        }
    }
    if (_convertButtonModule) {
        _subscriptions.push_back(_convertButtonModule->NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnNotEnough(type, missing); }));
        _subscriptions.push_back(
            _convertButtonModule->SuccessPurchase.Subscribe([this] { OnSuccessPurchase(); }));
    }
    // The base OnLoaded runs on this path too, and ahead of Close, which ignores a screen whose
    // State() is not Active.
    if (!_factory) {
        UIScreen::OnLoaded(factory);
        Close();
        return;
    }
    _subscriptions.push_back(_factory->ProgressBarStateChanged.Subscribe([this](bool shown) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_progressBar, shown);
    }));
    _subscriptions.push_back(_factory->ProgressBarValueChanged.Subscribe([this](float value) {
        if (_progress) {
            _progress->SetFillAmount(value);
        }
    }));
    // The factory may already be working when the screen opens, so the bar takes its present state
    // here and does not wait for the next event.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_progressBar,
                                                                  _factory->ProgressBarActive());
    // With null settings _convertPrice stays at its default, but _canConvert turns false below,
    // which keeps that price from reaching the button.
    const SettingsRecords::ResourceMineSettings* settings = _factory->ConvertingSettings();
    if (settings != nullptr) {
        _convertPrice = settings->IterationPrice();
    } else {
        Runtime::Console::LogError("The converting factory '" + _factory->SceneObject()->Name()
                                   + "' has no converting settings: it offers no convert.");
    }
    const std::vector<ResourceType> targets = _factory->TargetResourceTypes();
    _canConvert = settings != nullptr && !targets.empty();
    if (ResourceConvertingFactoryContainer* queue = _factory->QueueContainer()) {
        _subscriptions.push_back(queue->QueueChanged.Subscribe([this] { OnQueueChanged(); }));
    }
    // Targets go to buttons by index: with two targets and three buttons, index 2 is hidden.
    // Targets beyond the last button are not offered.
    for (std::size_t index = 0; index < _selectToResourceButtons.size(); ++index) {
        if (const auto& button = _selectToResourceButtons[index]) {
            button->SetButtonActive(index < targets.size());
            if (index < targets.size()) {
                button->SetResourceType(targets[index]);
            }
            button->SetSelected(false);
        }
    }
    // Only the first source is used. It must be set before the held count is looked up, which goes
    // by SourceResourceType().
    const std::vector<ResourceType> sources = _factory->SourceResourceTypes();
    if (_sourceResource && !sources.empty()) {
        _sourceResource->SetResourceType(sources.front());
    }
    if (const auto storages = Storages()) {
        for (auto& subscription : storages->SubscribeResourceUpdates(
                 std::string(PlayerStorage::kPlayerStorageId), this,
                 &ResourceConvertingFactoryScreen::OnResourceUpdated)) {
            _subscriptions.push_back(std::move(subscription));
        }
    }
    // No target is selected yet, so this sets the count and the slider's range, and the explicit
    // pricing is left to the next step.
    SetSourceResourceCount(HeldForFactory(SourceResourceType()));
    if (!targets.empty()) {
        OnSelectToResource(targets.front());
    } else {
        // Runs the pricing once so that the convert button gets hidden: without targets
        // _canConvert is false and _pricedCount becomes 0 wherever the slider settles.
        SetTargetResourceCount(0, true);
    }
    OnQueueChanged();
    UIScreen::OnLoaded(factory);
    // Input stays off until PopIn's completion turns it on, and the popup is put in its hidden
    // state first so that the animation starts from there.
    SetInteractable(false);
    HidePopup(_shade, _canvasGroup);
    PopIn();
}

// The amount is the new total, not a difference, so it can replace the shown count directly.
void ResourceConvertingFactoryScreen::OnResourceUpdated(ResourceType type, int amount, int,
                                                        const std::string&) {
    if (!IsClosing() && type == SourceResourceType()) {
        SetSourceResourceCount(amount);
    }
}

void ResourceConvertingFactoryScreen::SetSourceResourceCount(int count) {
    if (_sourceResource) {
        _sourceResource->SetResourceCount(count);
    }
    if (_resourceSlider) {
        // With 7 held the range is 1 to 7, with 1 held it is the single point 1, and with none it
        // is 0 to 0, where a fixed minimum of 1 would lie above the maximum.
        _resourceSlider->SetMinValue(static_cast<float>(std::min(count, 1)));
        _resourceSlider->SetMaxValue(static_cast<float>(count));
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_sliderHandle, count > 1);
    // The slider may have been clamped without telling: the price follows what it shows now.
    if (_targetResourceButton) {
        SetTargetResourceCount(TargetResourceCount(), false);
    }
}

// Goes through the whole list without stopping at the match, so that the button selected before
// gets deselected.
void ResourceConvertingFactoryScreen::OnSelectToResource(ResourceType type) {
    for (const auto& button : _selectToResourceButtons) {
        if (!button) {
            continue;
        }
        const bool selected =
            button->SceneObject()->ActiveInHierarchy() && button->GetResourceType() == type;
        button->SetSelected(selected);
        if (selected) {
            _targetResourceButton = button;
        }
    }
    // Half rounded up in whole numbers: 7 gives 3 + 1 = 4, 6 gives 3, 1 gives 0 + 1 = 1 and 0
    // stays 0.
    const int source = SourceResourceCount();
    SetTargetResourceCount(source / 2 + source % 2, true);
}

// The one place that prices the convert button. Pass updateSlider as true when code picks the
// count, and as false when the slider already shows it or must be left alone.
void ResourceConvertingFactoryScreen::SetTargetResourceCount(int value, bool updateSlider) {
    if (_targetResourceButton) {
        _targetResourceButton->SetResourceCount(value);
    }
    if (updateSlider && _resourceSlider) {
        // A notifying set would call back into this method through the slider's subscription. The
        // value is read back because the slider may clamp it, and the price has to match what it
        // shows.
        _resourceSlider->SetValueWithoutNotify(static_cast<float>(value));
        value = TargetResourceCount();
    }
    // OnSuccessPurchase takes its count from here, so this must change together with the button's
    // price.
    _pricedCount = _canConvert && _targetResourceButton ? value : 0;
    if (_convertButtonModule) {
        // Three units at 10 each make the button ask for 30. At 0 the old price stays on the
        // button, which is hidden right after.
        if (_pricedCount > 0) {
            _convertButtonModule->Initialize(_convertPrice.Type(),
                                             Tarn::Extensions::NumericExtensions::SafeMultiply(
                                                 _pricedCount, _convertPrice.Count()),
                                             Placement);
        }
        _convertButtonModule->SceneObject()->SetActive(_pricedCount > 0);
    }
    // Goes by value and not by _pricedCount: a factory that cannot convert, with the slider at 1
    // or more, shows neither this button nor the convert button.
    if (_notEnoughSourceResourceButton) {
        _notEnoughSourceResourceButton->SceneObject()->SetActive(value < 1);
    }
}

// The price is already paid when this runs, so it has to end in an order or a refund. The count
// and types are copied first because taking the source can lead to a repricing that overwrites
// _pricedCount.
void ResourceConvertingFactoryScreen::OnSuccessPurchase() {
    const int count = _pricedCount;
    const ResourceType target = TargetResourceType();
    const ResourceType source = SourceResourceType();
    ResourceConvertingFactoryContainer* queue = _factory ? _factory->QueueContainer() : nullptr;
    const auto storages = Storages();
    // With 3 units priced and 1 held, 1 < 3 refuses the order. The refund reads type and amount
    // from the button, so the button must not be priced again before that.
    if (count < 1 || queue == nullptr || !storages || HeldForFactory(source) < count) {
        // The source went meanwhile: the order stands only as priced, so the price goes back.
        if (storages && _convertButtonModule) {
            (void)storages->AddResourceForPlayer(_convertButtonModule->ResourceType(),
                                                 _convertButtonModule->Amount(), Placement, true);
        }
        Runtime::Console::LogWarning("The converting order of " + std::to_string(count)
                                     + " is not held any more: its price goes back.");
        return;
    }
    // The same count goes into the queue and out of the storage: 3 units of source become an order
    // for 3 of the target.
    queue->AddResources(target, count);
    storages->RemoveResourceFromPlayer(source, count, Placement);
}

void ResourceConvertingFactoryScreen::OnNotEnough(ResourceType type, int count) {
    // The callbacks may run after the screen is gone, so they hold a reference to test and not a
    // bare this. The IsClosing tests keep them from animating a screen on its way out.
    const auto self = Engine::Ref<ResourceConvertingFactoryScreen>::From(this);
    NotEnough::Something(
        type, count,
        [self](bool shown) {
            if (self && shown && !self->IsClosing()) {
                // With no continuation the popup is only hidden; the screen stays loaded and
                // subscribed, ready for PopIn.
                self->PopOut(nullptr);
            }
        },
        [self](bool shown) {
            if (self && shown && !self->IsClosing()) {
                self->PopIn();
            }
        },
        Placement, false);
}

// Rebuilds the rows from nothing on each change. The old ones go before the queue is tested, so a
// missing queue leaves an empty list and no stale rows.
void ResourceConvertingFactoryScreen::OnQueueChanged() {
    for (const auto& element : _elements) {
        if (element) {
            Engine::Object::Destroy(element->SceneObject().Get());
        }
    }
    _elements.clear();
    ResourceConvertingFactoryContainer* queue = _factory ? _factory->QueueContainer() : nullptr;
    if (queue == nullptr || !_convertingElementTemplate) {
        return;
    }
    _convertingElementTemplate->SceneObject()->SetActive(false);
    Engine::Transform* root =
        _convertingElementRoot ? &_convertingElementRoot->Transform() : nullptr;
    const auto& orders = queue->Queue();
    // The size is raised to at least 0 before the cast, because a negative int would turn into a
    // huge unsigned number and show the whole queue. Seven orders with a size of 5 give five rows.
    const std::size_t shown =
        std::min(orders.size(), static_cast<std::size_t>(std::max(_convertingQueueSize, 0)));
    for (std::size_t index = 0; index < shown; ++index) {
        Engine::Ref<ResourceConvertingElement> element =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_convertingElementTemplate,
                                                                   root);
        if (!element) {
            continue;
        }
        element->SceneObject()->SetActive(true);
        element->SetResourceType(orders[index].Type());
        element->SetResourceCount(orders[index].Count());
        _elements.push_back(std::move(element));
    }
}

// Stops a PopOut still in progress first, as both animate the same shade and group.
void ResourceConvertingFactoryScreen::PopIn() {
    Engine::Tweens::Kill(this);
    AnimatePopup(
        _shade, _canvasGroup, this, kFactoryShadeAlpha, 1, kAnimationSeconds, Engine::Ease::Unset,
        Engine::Ease::OutBack,
        InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _canvasGroup,
                               [self = Engine::Ref<ResourceConvertingFactoryScreen>::From(this)] {
                                   if (self && !self->IsClosing()) {
                                       self->SetInteractable(true);
                                   }
                               }));
}

void ResourceConvertingFactoryScreen::PopOut(std::function<void()> then) {
    BuildingsServices::Current().HideTutorial();
    Engine::Tweens::Kill(this);
    // Input goes off before the animation starts, so the popup takes no clicks while it leaves.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kAnimationSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, std::move(then));
}

// The two tests let closing start once; a further call from the close button or the zone returns
// here.
void ResourceConvertingFactoryScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Detached before the animation, so that storage, queue and factory events no longer reach a
    // screen that is closing.
    _subscriptions.clear();
    ClosingStarted();
    // The base Close waits in the continuation. It is called by its qualified name because this
    // override would return at its own tests.
    PopOut([self = Engine::Ref<ResourceConvertingFactoryScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

// Also covers a screen destroyed without Close; after a Close the list is already empty and
// clearing it again does nothing.
void ResourceConvertingFactoryScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void ResourceConvertingFactoryScreenTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    if (!Loomwork::UI::UIScreenLayout::FindScreen<ResourceConvertingFactoryScreen>()) {
        ResourceConvertingFactoryScreen::Show(_factory);
    }
    PlayerTrigger::OnBeginInteraction(player);
}

// Leaving while the screen is already closing is harmless, since Close returns early. The base
// handler runs whether or not a screen was found.
void ResourceConvertingFactoryScreenTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    if (const auto screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ResourceConvertingFactoryScreen>()) {
        screen->Close();
    }
    PlayerTrigger::OnEndInteraction(player);
}

// Each line pairs with a RUNTIME_RECORD_CONVERSIONS_ELSEWHERE line in the header; a component
// added there needs its line here as well.
RUNTIME_RECORD_CONVERSIONS(ResourceConvertingElement)
RUNTIME_RECORD_CONVERSIONS(ResourceConvertingSelectButton)
RUNTIME_RECORD_CONVERSIONS(ResourceConvertingFactoryScreen)
RUNTIME_RECORD_CONVERSIONS(ResourceConvertingFactoryScreenTrigger)

void RegisterResourceConvertingFactoryScreenComponentTypes() {
    // The base element is registered in its own right because the source widget and the queue rows
    // use it directly.
    Engine::ComponentTypes::Register<ResourceConvertingElement>();
    Engine::ComponentTypes::Register<ResourceConvertingSelectButton>();
    Engine::ComponentTypes::Register<ResourceConvertingFactoryScreen>();
    Engine::ComponentTypes::Register<ResourceConvertingFactoryScreenTrigger>();
}

}  // namespace Game
