/*
 * Builds and runs a popup in which dedicated factories are bought and then upgraded, grouped under
 * tabs. OnLoaded turns the settings' factories into pairs of a purchase row and an upgrade row,
 * and ShowRow picks the visible one of each pair from the player's save. A payment travels from
 * the price button through the purchase view into the save, and an event then brings the screen
 * back to ShowRow. Hints raised by either row animate the popup out and back in. Closing drops the
 * subscriptions first and reaches the base class when the out animation ends. A trigger zone opens
 * and closes the screen.
 */
#include "cosmetics/home/farm_house_screen.h"

#include <memory>
#include <unordered_set>

#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

constexpr float kShadeAlpha = 0.5f;
constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.3f;
constexpr int kFallbackGoldPrice = 1000;
// Height of the name in the Buy state, above the price layout; the purchased state hides that
// layout and uses kPurchasedNameY instead.
constexpr float kNameY = 20;
constexpr float kPurchasedNameY = 47;
constexpr float kBuyIconAlpha = 0.5f;

// Moves the name vertically and keeps its x, so horizontal placement stays with the scene. A
// missing name or rect is skipped.
void SetNameY(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& name, float y) {
    if (!name) {
        return;
    }
    if (const auto rect = name->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

}  // namespace

// Only the first set of the price list counts: a list of two sets yields the first, while a null
// or empty list yields 1000 Gold.
ResourceSet FarmHousePurchaseView::PriceOf(const std::string& productId) {
    const std::vector<ResourceSet>* price =
        GameSettings::Get().ProductsSettings().GetProductPrice(productId, true);
    if (price != nullptr && !price->empty()) {
        return price->front();
    }
    return ResourceSet::Create(ResourceType::Gold, kFallbackGoldPrice);
}

void FarmHousePurchaseView::Initialize(const GameSettings::DedicatedFactoryDescriptor& descriptor,
                                       bool unlocked) {
    // Here rather than at wake-up: a row of a closed tab has not woken yet.
    _subscriptions.clear();
    // Clearing first keeps a repeated Initialize from leaving two handlers on the button, which
    // would run OnPaid twice for one payment.
    if (_priceButton) {
        _subscriptions.push_back(_priceButton->SuccessPurchase.Subscribe([this] { OnPaid(); }));
        _subscriptions.push_back(_priceButton->NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnNotEnough(type, missing); }));
    }
    _unlocked = unlocked;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockLayout, !unlocked);
    _descriptor = descriptor;
    // Must be set before UpdateView below, which hands _price to the button.
    _price = PriceOf(descriptor.ProductId());
    if (_name) {
        _name->SetKey(descriptor.NameKey());
    }
    if (_icon) {
        const UpgradeContentDescriptor* content =
            GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(
                descriptor.UpgradeType(), descriptor.RecieverId());
        // Without content or an icon asset the sprite is set to an empty reference, so the
        // template's own picture does not stay on the row.
        _icon->SetSprite(content != nullptr && content->Icon().Asset()
                             ? Engine::Ref<Engine::Sprite>(content->Icon().Asset())
                             : Engine::Ref<Engine::Sprite>());
    }
    UpdateView();
}

// Read from the save on each call rather than cached, so a purchase shows at the next check. The
// lookup uses the receiver id, not the product id that the price is found by. With no save area
// the factory counts as not purchased.
bool FarmHousePurchaseView::IsPurchased() const {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    return save && save->IsProductPurchased(_descriptor.RecieverId());
}

// Derives the state from the save, then gives the button its price and placement again, even when
// SetState has just hidden it.
void FarmHousePurchaseView::UpdateView() {
    SetState(IsPurchased() ? State::Purchased : State::Buy);
    if (_priceButton) {
        _priceButton->Initialize(_price, Placement);
        _priceButton->UpdateView();
    }
}

// Works in two passes: everything is first reset to a common base, then the chosen state adds its
// differences. A switch in either direction therefore leaves nothing over from the earlier state,
// such as the faded icon of Buy.
void FarmHousePurchaseView::SetState(State state) {
    _state = state;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_buyLayout, false);
    if (_priceButton) {
        _priceButton->SceneObject()->SetActive(false);
    }
    if (_rect) {
        _rect->SetColor(_disabledRectColor);
    }
    if (_outline) {
        _outline->SetColor(_defaultOutlineColor);
    }
    SetNameY(_name, kNameY);
    if (_icon) {
        _icon->SetColor(Engine::Color::White());
    }
    if (state == State::Buy) {
        if (_icon) {
            _icon->SetColor({1, 1, 1, kBuyIconAlpha});
        }
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_buyLayout, true);
        if (_priceButton) {
            _priceButton->SceneObject()->SetActive(true);
        }
    } else {
        if (_rect) {
            _rect->SetColor(_activeRectColor);
        }
        SetNameY(_name, kPurchasedNameY);
    }
}

// Runs once the button reports a successful payment. The save is written first because both
// UpdateView and the screen's listener read IsPurchased again; raising the event earlier would
// make ShowRow keep the purchase row visible.
void FarmHousePurchaseView::OnPaid() {
    if (!IsPurchased()) {
        if (const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>()) {
            save->ForcePurchaseProduct(_descriptor.ProductId(), _descriptor.RecieverId(), true);
        }
    }
    UpdateView();
    OnSomethingPurchased.Raise(*this);
}

// Hands the shortfall to the shared flow and passes its two answers on as events. The screen
// listens to them to hide and restore itself.
void FarmHousePurchaseView::OnNotEnough(ResourceType type, int missing) {
    // The flow may answer after the row is gone with its screen.
    const std::weak_ptr<FarmHousePurchaseView> weak =
        Engine::Ref<FarmHousePurchaseView>::From(this).Shared();
    BuildingsServices::Current().NotEnoughSomething(
        type, missing, NotEnoughPlacement,
        [weak](bool shown) {
            if (Engine::Ref view{weak.lock()}) {
                view->HintStarted.Raise(shown);
            }
        },
        [weak](bool hidden) {
            if (Engine::Ref view{weak.lock()}) {
                view->HintCompleted.Raise(hidden);
            }
        });
}

void FarmHouseTabButton::Awake() {
    if (_button) {
        // The event goes first, so the screen's SelectTab switches the other tabs off. The direct
        // call then marks this tab active even when nobody listens; after SelectTab it just sets
        // the same values again.
        _click = _button->OnClick.Subscribe([this] {
            TabWasPressed.Raise(*this);
            ActiveState(true);
        });
    }
    if (_badge) {
        _badge->SetAlpha(0);
        _badge->Transform().SetLocalScale(Engine::Vector3{0, 0, 0});
    }
}

// Sets the colours, height and page together. An active tab sits at local y 0 and an inactive one
// at _startHeight, -12 by default; x and z are kept.
void FarmHouseTabButton::ActiveState(bool active) {
    _active = active;
    if (_back) {
        _back->SetColor(active ? _activeBackColor : _backColor);
    }
    if (_lightBack) {
        _lightBack->SetColor(active ? _activeLightBackColor : _lightBackColor);
    }
    Engine::Transform& transform = Transform();
    const Engine::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, active ? 0 : _startHeight, position.z});
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_parentActive, active);
}

// Maps an upgrade kind to its page. The empty result for other kinds makes OnLoaded skip such
// factories.
Engine::Ref<Engine::SceneObject> FarmHouseScreen::ContentOf(UpgradeType type) const {
    switch (type) {
    case UpgradeType::MilkFactoryCapacity:
        return _cowContent;
    case UpgradeType::HoneyFactoryCapacity:
        return _beeContent;
    case UpgradeType::EnergyFactoryCapacity:
        return _fluffyContent;
    default:
        return {};
    }
}

void FarmHouseScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    for (const auto& button : {_closeButton, _touchBlocker}) {
        if (button) {
            // The button is captured by value so the handler can tell which one was clicked. The
            // touch blocker is made non-interactable before closing begins.
            _subscriptions.push_back(button->OnClick.Subscribe([this, button] {
                if (button == _touchBlocker) {
                    button->SetInteractable(false);
                }
                Close();
            }));
        }
    }
    for (const auto& tab : _tabs) {
        if (tab) {
            _subscriptions.push_back(
                tab->TabWasPressed.Subscribe([this](FarmHouseTabButton& t) { SelectTab(t); }));
        }
    }
    // The popup starts hidden and without input; AnimateIn turns input on when its animation
    // completes.
    SetInteraction(false);
    HidePopup(_shade, _canvasGroup);
    UIScreen::OnLoaded(input);
    const auto& factories = GameSettings::Get().DedicatedFactories();
    if (factories.empty()) {
        Close();
        return;
    }
    // Whether the first factory of each kind is bought, as first seen.
    std::unordered_set<UpgradeType> seen;
    std::unordered_set<UpgradeType> unlocked;
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    for (const GameSettings::DedicatedFactoryDescriptor& factory : factories) {
        const Engine::Ref<Engine::SceneObject> content = ContentOf(factory.UpgradeType());
        if (!content) {
            continue;
        }
        // insert().second is true just for the first factory of a kind, so that one alone decides
        // for the kind. With milk A bought and milk B not, both milk rows are unlocked; with honey
        // C not bought and honey D bought, both honey rows are locked. This relies on the order of
        // the settings. Without a save nothing is unlocked.
        if (seen.insert(factory.UpgradeType()).second && save
            && save->IsProductPurchased(factory.RecieverId())) {
            unlocked.insert(factory.UpgradeType());
        }
        AddRow(factory, unlocked.contains(factory.UpgradeType()), content);
    }
    _upgradeChanges.Subscribe([this] { RefreshUpgrades(); });
    if (!_tabs.empty() && _tabs.front()) {
        SelectTab(*_tabs.front());
    }
    AnimateIn({});
}

// Creates both rows of one factory under the same page and wires them up. Both templates are
// needed, otherwise no row is made.
void FarmHouseScreen::AddRow(const GameSettings::DedicatedFactoryDescriptor& descriptor,
                             bool unlocked, const Engine::Ref<Engine::SceneObject>& content) {
    if (!_purchaseTemplate || !_upgradeTemplate) {
        return;
    }
    Row row;
    row.purchase = Tarn::Extensions::EngineClassesExtensions::Instantiate(*_purchaseTemplate,
                                                                          &content->Transform());
    row.purchase->Initialize(descriptor, unlocked);
    _subscriptions.push_back(
        row.purchase->OnSomethingPurchased.Subscribe([this](FarmHousePurchaseView& bought) {
            for (const Row& each : _rows) {
                if (each.purchase.Get() == &bought) {
                    ShowRow(each);
                }
            }
        }));
    _subscriptions.push_back(row.purchase->HintStarted.Subscribe([this](bool shown) {
        // The IsClosing checks here and in the upgrade handlers matter because AnimateIn and
        // AnimateOut kill the running tweens, and the closing animation is the one whose end calls
        // UIScreen::Close.
        if (shown && !IsClosing()) {
            AnimateOut({});
        }
    }));
    _subscriptions.push_back(row.purchase->HintCompleted.Subscribe([this](bool hidden) {
        if (hidden && !IsClosing()) {
            AnimateIn({});
        }
    }));
    row.upgrade = Tarn::Extensions::EngineClassesExtensions::Instantiate(*_upgradeTemplate,
                                                                         &content->Transform());
    // The upgrade row's callbacks are plain functions, not scoped subscriptions, so they hold the
    // screen weakly and do nothing once it is gone.
    const std::weak_ptr<FarmHouseScreen> weak = Engine::Ref<FarmHouseScreen>::From(this).Shared();
    row.upgrade->Initialize(
        descriptor.RecieverId(), descriptor.UpgradeType(),
        [weak](bool shown) {
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnUpgradeHint(shown);
            }
        },
        [weak](bool hidden) {
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnUpgradeHintOver(hidden);
            }
        },
        content->Transform().Parent() ? content->Transform().Parent()->SceneObject()
                                      : Engine::Ref<Engine::SceneObject>());
    ShowRow(row);
    _rows.push_back(std::move(row));
}

// Exactly one row of the pair is active, chosen from the save at the time of the call.
void FarmHouseScreen::ShowRow(const Row& row) {
    const bool bought = row.purchase->IsPurchased();
    row.purchase->SceneObject()->SetActive(!bought);
    row.upgrade->SceneObject()->SetActive(bought);
}

void FarmHouseScreen::RefreshUpgrades() {
    for (const Row& row : _rows) {
        if (row.upgrade) {
            row.upgrade->UpdateShade();
            row.upgrade->UpdateButtons();
        }
    }
}

// Compares by address, so a tab that is not in _tabs switches all the listed ones off.
void FarmHouseScreen::SelectTab(FarmHouseTabButton& pressed) {
    for (const auto& tab : _tabs) {
        if (tab) {
            tab->ActiveState(tab.Get() == &pressed);
        }
    }
}

// Uses the buttons' enabled flag, which is separate from the interactable flag that the hint
// handlers change on the touch blocker.
void FarmHouseScreen::SetInteraction(bool enabled) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(enabled);
    }
    if (_closeButton) {
        _closeButton->SetEnabled(enabled);
    }
    if (_touchBlocker) {
        _touchBlocker->SetEnabled(enabled);
    }
}

// Kills this screen's earlier tweens so that in and out animations do not compete. Input returns
// at the end, followed by the optional callback, and both are skipped if the screen is gone or
// closing by then.
void FarmHouseScreen::AnimateIn(std::function<void()> then) {
    Engine::Tweens::Kill(this);
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kInSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack,
                 [self = Engine::Ref<FarmHouseScreen>::From(this), then = std::move(then)] {
                     if (self && !self->IsClosing()) {
                         self->SetInteraction(true);
                         if (then) {
                             then();
                         }
                     }
                 });
}

// Input goes off at once, before the 0.3 second animation, so no click lands on a leaving popup.
void FarmHouseScreen::AnimateOut(std::function<void()> then) {
    SetInteraction(false);
    Engine::Tweens::Kill(this);
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kOutSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, std::move(then));
}

void FarmHouseScreen::OnUpgradeHint(bool shown) {
    if (!shown || IsClosing()) {
        return;
    }
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(false);
    }
    AnimateOut({});
}

// The touch blocker becomes interactable again after the in animation. Capturing plain this
// suffices, because AnimateIn checks its own reference to the screen before running the callback.
void FarmHouseScreen::OnUpgradeHintOver(bool hidden) {
    if (!hidden || IsClosing()) {
        return;
    }
    AnimateIn([this] {
        if (_touchBlocker) {
            _touchBlocker->SetInteractable(true);
        }
    });
}

// Reached from both Close and OnDestroy. _rows is not emptied, so a screen closed and then
// destroyed calls Deinitialize on its upgrade rows twice.
void FarmHouseScreen::Unsubscribe() {
    for (const Row& row : _rows) {
        if (row.upgrade) {
            row.upgrade->Deinitialize();
        }
    }
    _upgradeChanges.Unsubscribe();
    _subscriptions.clear();
}

void FarmHouseScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing comes second, so a call in another state does not mark the screen as closing.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    Unsubscribe();
    ClosingStarted();
    // The result is copied into the callback because the base close happens after this method has
    // returned.
    AnimateOut([self = Engine::Ref<FarmHouseScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

void FarmHouseScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The canvas group's flag follows SetInteraction, so a back press during an animation or a
    // covering hint is suppressed instead of closing the screen. Without a group the screen's own
    // flag decides.
    if (_canvasGroup ? _canvasGroup->Interactable() : Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FarmHouseScreen::OnDestroy() {
    // Covers a screen destroyed without Close, whose listeners would otherwise still be attached
    // here.
    Unsubscribe();
    UIScreen::OnDestroy();
}

void FarmHouseScreenTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    // Entering the zone while the screen still exists does not open a second one.
    if (!Loomwork::UI::UIScreenLayout::FindScreen<FarmHouseScreen>()) {
        FarmHouseScreen::Show();
    }
    PlayerTrigger::OnBeginInteraction(player);
}

void FarmHouseScreenTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<FarmHouseScreen>()) {
        // Close ignores the call if the screen is already closing, for example after its close
        // button was used inside the zone.
        screen->Close();
    }
    PlayerTrigger::OnEndInteraction(player);
}

RUNTIME_RECORD_CONVERSIONS(FarmHousePurchaseView)
ENGINE_COMPONENT_TYPE(FarmHousePurchaseView)
RUNTIME_RECORD_CONVERSIONS(FarmHouseTabButton)
ENGINE_COMPONENT_TYPE(FarmHouseTabButton)
RUNTIME_RECORD_CONVERSIONS(FarmHouseScreen)
ENGINE_COMPONENT_TYPE(FarmHouseScreen)

}  // namespace Game
