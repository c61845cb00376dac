/*
 * Shows prices and charges those made of several resources. ResourceSetButtonModule holds a list
 * of resource sets, shows them in its indicators and on a click takes either the whole list or
 * nothing. ResourceSetButtonView switches a button between its available, locked and sold looks,
 * ResourcePriceModule colours a price by whether the player can pay, and PriceView only displays
 * an icon and a number. The two button classes also report to static Changed events shared by all
 * their instances. The registration at the end makes the components, and some of their events and
 * methods, known by name.
 */
#include "hud/resource_set_price.h"

#include <functional>
#include <map>
#include <memory>

#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_calls.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Sunmeadow::UI {

namespace {

const std::string& PriceBagId() {
    static const std::string id(Game::PlayerStorage::kPlayerStorageId);
    return id;
}

// Before the settings are ready the image keeps its sprite. Once they are, a type without an icon
// asset clears it, so no icon of an earlier type stays behind.
void ShowIcon(Engine::UI::Image& image, Game::ResourceType type) {
    if (!Game::GameSettings::IsReady()) {
        return;
    }
    const Game::SpriteReference* icon = Game::GameSettings::Get().GetResourceIcon(type);
    image.SetSprite(icon != nullptr && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                     : Engine::Ref<Engine::Sprite>());
}

// Empty entries in the list are skipped.
void SetObjectsActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

// ResourceSetButtonModule

void ResourceSetButtonModule::Indicator::SetParameters(const Game::ResourceSet& set) const {
    // Fills in text and icon only; whether they are visible is up to SetActive, which Initialize
    // calls right after.
    if (_priceText) {
        _priceText->SetText(
            Loomwork::AANotationNumberFormatter::Default().FormatNumber(set.Count(), 1));
    }
    if (_priceIcon) {
        ShowIcon(*_priceIcon, set.Type());
    }
}

void ResourceSetButtonModule::Indicator::SetActive(bool value) const {
    if (_priceText) {
        _priceText->SceneObject()->SetActive(value);
    }
    if (_priceIcon) {
        _priceIcon->SceneObject()->SetActive(value);
    }
    if (_delta) {
        _delta->SetActive(value);
    }
}

Runtime::Event<const ResourceSetButtonModule&, ResourceSetButtonModule::Outcome, Game::ResourceSet>&
ResourceSetButtonModule::Changed() {
    // One event for every button, created on first use. The sender is the first argument, so a
    // listener can follow all buttons without knowing them and tell them apart.
    static Runtime::Event<const ResourceSetButtonModule&, Outcome, Game::ResourceSet> changed;
    return changed;
}

// Shows a price that is already in place when the component starts. An empty list leaves the
// indicators untouched.
void ResourceSetButtonModule::Start() {
    if (!_price.empty()) {
        // The parameters are taken by value, so the members are copied here before Initialize
        // moves the copies back into them.
        Initialize(_price, _placement);
    }
}

void ResourceSetButtonModule::Initialize(std::vector<Game::ResourceSet> price,
                                         std::string placement) {
    _price = std::move(price);
    _placement = std::move(placement);
    // Walks the indicators, not the price: with 3 indicators and 2 sets the third is switched off.
    // With more sets than indicators the surplus is not shown, yet it is still checked and
    // charged.
    for (std::size_t index = 0; index < _priceView.size(); ++index) {
        const bool used = index < _price.size();
        if (used) {
            _priceView[index].SetParameters(_price[index]);
        }
        _priceView[index].SetActive(used);
    }
    UpdateView();
}

// True when the player can pay the whole list; an empty list is always payable. The optional event
// hears of the first set that falls short, at most once per call.
bool ResourceSetButtonModule::IsEnough(
    const Runtime::Event<Game::ResourceType, int>* notEnough) const {
    const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>();
    // A type listed twice is paid twice, so it needs the sum of its counts.
    std::map<Game::ResourceType, std::int64_t> needed;
    // Summed in 64 bits, so several large counts of one type cannot overflow an int. Two sets of 5
    // Wood need 10, and 7 held is short although it covers each set alone.
    for (const Game::ResourceSet& set : _price) {
        needed[set.Type()] += set.Count();
    }
    for (const Game::ResourceSet& set : _price) {
        // Without a save nothing is held, so any set with a count above 0 falls short.
        const std::int64_t held = storages ? storages->GetResource(PriceBagId(), set.Type()) : 0;
        if (held < needed[set.Type()]) {
            if (notEnough != nullptr) {
                // Passes the count of this set as listed, not the difference to what is held.
                notEnough->Raise(set.Type(), set.Count());
            }
            return false;
        }
    }
    return true;
}

// The list is judged as a whole: one resource that falls short gives every price text the short
// colour. `_useNotEnoughPriceColor` is not read here; it decides in OnEnable whether changes of
// the resources lead to a refresh.
void ResourceSetButtonModule::UpdateView() {
    const bool enough = IsEnough();
    for (const Indicator& indicator : _priceView) {
        if (indicator._priceText) {
            indicator._priceText->SetColor(enough ? _defaultPriceColor : _notEnoughPriceColor);
        }
    }
    PriceUpdated.Raise(enough);
    Changed().Raise(*this, Outcome::Refreshed, {});
}

void ResourceSetButtonModule::OnEnable() {
    // A button that is already set is kept; otherwise the one on the same object is looked up and
    // remembered. With neither, an error is logged and no click is handled, though the price can
    // still follow the resources.
    if (!_button) {
        _button = SceneObject()->GetComponent<Loomwork::UI::LoomButton>();
        if (!_button) {
            Runtime::Console::LogError(
                std::string(Runtime::TypeOf<ResourceSetButtonModule>()->FullName())
                + " requires an any LoomButton to bind to.");
        }
    }
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { OnClick(); });
    }
    if (_useNotEnoughPriceColor) {
        if (const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
            _resourceUpdates = storages->SubscribeResourceUpdates(
                PriceBagId(), this, &ResourceSetButtonModule::OnResourceUpdated);
        }
    }
}

void ResourceSetButtonModule::OnDisable() {
    // Both go together, so a disabled button neither charges nor refreshes. OnEnable subscribes
    // again.
    _click.Reset();
    _resourceUpdates.clear();
}

void ResourceSetButtonModule::OnResourceUpdated(Game::ResourceType type, int, int,
                                                const std::string&) {
    for (const Game::ResourceSet& set : _price) {
        if (set.Type() == type) {
            UpdateView();
            // One refresh covers the whole list, so a type listed twice must not cause a second.
            return;
        }
    }
}

// The check comes before any removal, so a price that is only partly covered takes nothing. An
// empty list removes nothing and still counts as paid.
void ResourceSetButtonModule::OnClick() {
    Runtime::Event<Game::ResourceType, int> missing;
    // Turns the one report from IsEnough into two: first the shared Changed event, then this
    // button's own NotEnough. The relay is declared after the event it listens to and is therefore
    // released before it.
    const Runtime::ScopedSubscription relay =
        missing.Subscribe([this](Game::ResourceType type, int count) {
            Changed().Raise(*this, Outcome::Short, Game::ResourceSet::Create(type, count));
            NotEnough.Raise(type, count);
        });
    if (!IsEnough(&missing)) {
        return;
    }
    if (const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
        for (const Game::ResourceSet& set : _price) {
            // Each set is removed separately, so a type listed twice is charged twice, matching
            // the sum that IsEnough asked for.
            storages->RemoveResource(PriceBagId(), set.Type(), set.Count(), _placement);
        }
    }
    // Listeners to all buttons hear of the payment before this button's own SuccessPurchase.
    Changed().Raise(*this, Outcome::Paid, {});
    SuccessPurchase.Raise();
}

// ResourceSetButtonView

void ResourceSetButtonView::SetLooks(Look available, Look locked, Look sold) {
    // Only stores the colours; they appear with the next SetActive, SetNotAvailable or SetSold.
    _mainColor = available.main;
    _secondaryColor = available.secondary;
    _strokeColor = available.stroke;
    _lockedMainColor = locked.main;
    _lockedSecondaryColor = locked.secondary;
    _lockedStrokeColor = locked.stroke;
    _soldMainColor = sold.main;
    _soldSecondaryColor = sold.secondary;
    _soldStrokeColor = sold.stroke;
}

Runtime::Event<const ResourceSetButtonView&, ResourceSetButtonView::Shown>&
ResourceSetButtonView::Changed() {
    // Shared by all views in the same way as the event of the button module.
    static Runtime::Event<const ResourceSetButtonView&, Shown> changed;
    return changed;
}

void ResourceSetButtonView::SetActive() {
    Apply(_mainColor, _secondaryColor, _strokeColor, true);
    // An empty material takes back the one SetNotAvailable put on the icons.
    SetIconsMaterial({});
    Changed().Raise(*this, Shown::Available);
}

void ResourceSetButtonView::SetNotAvailable() {
    Apply(_lockedMainColor, _lockedSecondaryColor, _lockedStrokeColor, true);
    // Made from the source at the first need and then kept, so switching back and forth reuses one
    // material. Without a source the icons get an empty one.
    if (!_blacknwhiteMaterial && _blacknwhiteMaterialSource) {
        _blacknwhiteMaterial = Engine::Material::Create(*_blacknwhiteMaterialSource);
    }
    SetIconsMaterial(_blacknwhiteMaterial);
    Changed().Raise(*this, Shown::NotAvailable);
}

// Swaps the price labels for the sold labels. The icons keep whatever material the previous state
// gave them.
void ResourceSetButtonView::SetSold() {
    Apply(_soldMainColor, _soldSecondaryColor, _soldStrokeColor, false);
    Changed().Raise(*this, Shown::Sold);
}

void ResourceSetButtonView::Apply(const Engine::Color& main, const Engine::Color& secondary,
                                  const Engine::Color& stroke, bool priceShown) {
    if (_topButtonPart) {
        _topButtonPart->SetColor(main);
    }
    if (_sideButtonPart) {
        _sideButtonPart->SetColor(secondary);
    }
    if (_strokeButtonPart) {
        _strokeButtonPart->SetColor(stroke);
    }
    // The two groups are always set to opposite states, so price and sold labels never show
    // together through this method.
    SetObjectsActive(_priceLabels, priceShown);
    SetObjectsActive(_soldLabels, !priceShown);
}

void ResourceSetButtonView::SetIconsMaterial(const Engine::Ref<Engine::Material>& material) {
    for (const auto& icon : _resourceIcons) {
        if (icon) {
            icon->SetMaterial(material);
        }
    }
}

// ResourcePriceModule

void ResourcePriceModule::Awake() {
    // Subscribed from Awake to OnDestroy rather than with enabling, so the colours stay current
    // while the component is disabled. The save is looked up only this once.
    if (const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>()) {
        _resourceUpdates = storages->SubscribeResourceUpdates(
            PriceBagId(), this, &ResourcePriceModule::OnResourceUpdated);
    }
}

void ResourcePriceModule::OnDestroy() {
    _resourceUpdates.clear();
}

void ResourcePriceModule::Initialize(Game::ResourceType resourceType, int amount) {
    _resourceType = resourceType;
    _amount = amount;
    // Cleared first, so a second Initialize does not collect the same outlines twice.
    _outlines.clear();
    if (_priceText) {
        const Engine::SceneObject* text = _priceText->SceneObject().Get();
        for (auto& outline : text->GetComponentsInChildren<Engine::UI::Outline>(true)) {
            // The search also returns outlines on objects below the text; only those on the text's
            // own object follow the price colour.
            if (outline->SceneObject().Get() == text) {
                _outlines.push_back(outline);
            }
        }
    }
    UpdateView();
}

void ResourcePriceModule::SetColors(Engine::Color defaultPriceColor,
                                    Engine::Color notEnoughPriceColor,
                                    Engine::Color outlineNormalColor,
                                    Engine::Color outlineNotEnoughColor) {
    // Does not repaint: the new colours show at the next UpdateView, for example through
    // Initialize.
    _defaultPriceColor = defaultPriceColor;
    _notEnoughPriceColor = notEnoughPriceColor;
    _defaultPriceOutlineColor = outlineNormalColor;
    _notEnoughOutlineColor = outlineNotEnoughColor;
}

void ResourcePriceModule::OnResourceUpdated(Game::ResourceType type, int, int, const std::string&) {
    // Until a type other than None is set, changes of resources are ignored.
    if (_resourceType != Game::ResourceType::None && type == _resourceType) {
        UpdateView();
    }
}

void ResourcePriceModule::UpdateView() {
    const auto storages = Game::CurrentSaveArea<Game::ResourceStorageArea>();
    // Without a save the price counts as not payable, even for an amount of 0. A holding equal to
    // the amount is enough.
    const bool enough = storages && storages->GetResource(PriceBagId(), _resourceType) >= _amount;
    if (_priceText) {
        _priceText->SetColor(enough ? _defaultPriceColor : _notEnoughPriceColor);
    }
    for (const auto& outline : _outlines) {
        // The list was collected in Initialize, and an outline may have been destroyed since.
        if (outline) {
            outline->SetEffectColor(enough ? _defaultPriceOutlineColor : _notEnoughOutlineColor);
        }
    }
}

// PriceView

void PriceView::Init(Game::ResourceType resource, int value) {
    if (_icon) {
        ShowIcon(*_icon, resource);
    }
    if (_value) {
        // Leaves the decimals to the formatter's default, while the indicators above ask for one.
        _value->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(value));
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceSetButtonModule::Indicator)
RUNTIME_RECORD_CONVERSIONS(ResourceSetButtonModule)
ENGINE_COMPONENT_TYPE(ResourceSetButtonModule)
RUNTIME_RECORD_CONVERSIONS(ResourceSetButtonView)
ENGINE_COMPONENT_TYPE(ResourceSetButtonView)
RUNTIME_RECORD_CONVERSIONS(ResourcePriceModule)
ENGINE_COMPONENT_TYPE(ResourcePriceModule)
RUNTIME_RECORD_CONVERSIONS(PriceView)
ENGINE_COMPONENT_TYPE(PriceView)

void RegisterResourceSetPriceComponentTypes() {
    using Engine::SceneCalls;
    // Components and calls are found by the names given here. Those strings are independent of the
    // C++ names: renaming a method does not change the name it is registered under, and changing a
    // string breaks whatever refers to it.
    Engine::ComponentTypes::Register<ResourceSetButtonModule>();
    Engine::ComponentTypes::Register<ResourceSetButtonView>();
    Engine::ComponentTypes::Register<ResourcePriceModule>();
    Engine::ComponentTypes::Register<PriceView>();
    SceneCalls::RegisterEvent<ResourceSetButtonModule>("SuccessPurchase",
                                                       &ResourceSetButtonModule::SuccessPurchase);
    SceneCalls::RegisterEvent<ResourceSetButtonModule>("NotEnough",
                                                       &ResourceSetButtonModule::NotEnough);
    SceneCalls::RegisterMethod<ResourceSetButtonModule>(
        "UpdateView", std::function<void(ResourceSetButtonModule&)>(
                          [](ResourceSetButtonModule& module) { module.UpdateView(); }));
    SceneCalls::RegisterMethod<ResourceSetButtonView>(
        "SetActive", std::function<void(ResourceSetButtonView&)>(
                         [](ResourceSetButtonView& view) { view.SetActive(); }));
    SceneCalls::RegisterMethod<ResourceSetButtonView>(
        "SetNotAvailable", std::function<void(ResourceSetButtonView&)>(
                               [](ResourceSetButtonView& view) { view.SetNotAvailable(); }));
    SceneCalls::RegisterMethod<ResourceSetButtonView>(
        "SetSold", std::function<void(ResourceSetButtonView&)>(
                       [](ResourceSetButtonView& view) { view.SetSold(); }));
}

}  // namespace Sunmeadow::UI
