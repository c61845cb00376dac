/*
 * Runs the life of one upgrade popup. Loading wires the buttons, looks up the monument, hands a
 * fresh model to the card and fades the popup in; from then on the manager's state decides which
 * action button shows. An upgrade changes the price at once but leaves the buttons until the
 * card's animation ends. Guidance started from a button or a fossil counter goes through one
 * handler, which fades the popup out and back in. Closing is a two-step affair: the fade runs
 * first, and its completion calls the base class to finish.
 */
#include "island_screens/monument_blueprint_screen.h"

#include <utility>

#include "island_screens/island_screens_component_types.h"
#include "island_screens/monument_collection_screen.h"
#include "island_screens/monument_popup.h"
#include "island_screens/monument_settlement_notification.h"
#include "island_screens/museum_screen.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/resource_icons.h"
#include "settings/game_settings.h"

namespace Game {

// Reads the button itself, so the answer is as fresh as the last UpdateButtonsState, not the
// manager's current state.
bool MonumentBlueprintScreen::ShowsUpgrade() const {
    return MonumentPopup::IsShown(_craftButton);
}

bool MonumentBlueprintScreen::ShowsNotEnoughFossils() const {
    return MonumentPopup::IsShown(_notEnoughFossilsButton);
}

// An empty string means that no price text is assigned; a price of zero reads "0".
std::string MonumentBlueprintScreen::PriceText() const {
    return _craftPriceValue ? _craftPriceValue->Text() : std::string();
}

void MonumentBlueprintScreen::OnLoaded(const Parameters& parameters) {
    for (const auto& button : {_closeButton, _btnShade}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] {
            _touchBlocker->SetInteractable(false);
            Close();
        }));
    }
    if (_craftButton) {
        _subscriptions.push_back(_craftButton->OnClick.Subscribe([this] { Upgrade(); }));
    }
    if (_notEnoughFossilsButton) {
        _subscriptions.push_back(
            _notEnoughFossilsButton->OnClick.Subscribe([this] { FindFossils(); }));
    }
    UIScreen::OnLoaded(parameters);
    _monumentManager = MonumentManager::Get();
    const MonumentType type = parameters.TargetMonumentType;
    _monumentDescriptor = GameSettings::Get().GetMonumentDescriptor(type);
    // Both lookups can come back null for a type the settings don't cover, so they are checked
    // together below before anything is built.
    const ProductMonumentVisual* visual =
        GameSettings::Get().GetMonumentSettings().GetProductMonumentVisual(type);
    if (_monumentDescriptor == nullptr || visual == nullptr || !_monumentManager) {
        Runtime::Console::LogError(Runtime::Format(
            "MonumentBlueprintScreen: no monument of type {0} to show", Runtime::EnumName(type)));
        // A null descriptor is the mark of a failed load: UpdatePrice, UpdateButtonsState and
        // Upgrade return on it before they touch the manager, which may be null here too.
        _monumentDescriptor = nullptr;
        // The base Close is called directly, as the popup has not faded in yet and has nothing to
        // fade out.
        UIScreen::Close(nullptr);
        return;
    }
    if (_monumentBlueprintItem) {
        _subscriptions.push_back(_monumentBlueprintItem->HintStarted.Subscribe(
            [this](bool flag) { HintHandler(true)(flag); }));
        _subscriptions.push_back(_monumentBlueprintItem->HintCompleted.Subscribe(
            [this](bool flag) { HintHandler(false)(flag); }));
        // The model must exist before Initialize, which receives it; it is parented to the card
        // but kept in _monument for OnDestroy.
        _monument = CreateMonumentModel(type, &_monumentBlueprintItem->Transform());
        _monumentBlueprintItem->Initialize(*_monumentDescriptor, _monument, _resourcePanel);
    }
    UpdatePrice();
    UpdateButtonsState();
    MonumentPopup::AnimateIn(_shade, _canvasGroup, this, {});
    // Tracked last, so a load that failed above does not count as an opened screen.
    _monumentManager->Analytics().TrackMonumentScreenOpened(
        type, MonumentAnalytics::MonumentAnalyticsSource);
}

void MonumentBlueprintScreen::UpdatePrice() {
    if (_monumentDescriptor == nullptr) {
        return;
    }
    const ResourceSet price = _monumentManager->GetUpgradePrice(*_monumentDescriptor);
    if (_craftPriceIcon) {
        SetResourceIcon(*_craftPriceIcon, price.Type());
    }
    if (_craftPriceValue) {
        _craftPriceValue->SetText(std::to_string(price.Count()));
    }
}

// The two buttons exclude each other, and a state other than these two hides both.
// BuiltCanUpgrade, for example, shows the craft button and hides the fossils one.
void MonumentBlueprintScreen::UpdateButtonsState() {
    if (_monumentDescriptor == nullptr) {
        return;
    }
    const MonumentState state = _monumentManager->GetState(*_monumentDescriptor);
    MonumentPopup::SetShown(_craftButton, state == MonumentState::BuiltCanUpgrade);
    MonumentPopup::SetShown(_notEnoughFossilsButton, state == MonumentState::BuiltNoUpgrade);
}

MonumentHintCallback MonumentBlueprintScreen::HintHandler(bool start) {
    // The guidance may end after the screen closed.
    return [self = Engine::Ref<MonumentBlueprintScreen>::From(this), start](bool flag) {
        // A false flag means the player stays here, so the popup keeps its look. With true, the
        // start handler fades it out and the end handler fades it in. A popup that is closing or
        // not active is left alone, otherwise a late fade-in could bring it back during its own
        // closing.
        if (!self || !flag || self->IsClosing()
            || self->State() != Loomwork::UI::ScreenState::Active) {
            return;
        }
        if (start) {
            MonumentPopup::AnimateOut(self->_shade, self->_canvasGroup, self.Get(), {});
        } else {
            MonumentPopup::AnimateIn(self->_shade, self->_canvasGroup, self.Get(), {});
        }
    };
}

void MonumentBlueprintScreen::Upgrade() {
    // TryUpgrade gets the hint handlers because a refused upgrade may lead to guidance; on false
    // the price, buttons and card stay untouched.
    if (_monumentDescriptor == nullptr
        || !_monumentDescriptor->TryUpgrade(HintHandler(true), HintHandler(false),
                                            MonumentAnalytics::MonumentAnalyticsSource)) {
        return;
    }
    // Runs after the upgrade succeeded, so the price read is that of the following step.
    UpdatePrice();
    if (_canvasGroup) {
        // Input stays off while the card animates, which keeps a second tap from starting another
        // upgrade before the buttons match the new state.
        _canvasGroup->SetInteractable(false);
    }
    if (!_monumentBlueprintItem) {
        UpdateButtonsState();
        return;
    }
    _monumentBlueprintItem->AnimatedUpdateState(
        [self = Engine::Ref<MonumentBlueprintScreen>::From(this)] {
            // The animation can outlast the screen, and a popup already closing must not become
            // interactable again.
            if (!self || self->IsClosing()) {
                return;
            }
            self->UpdateButtonsState();
            self->_monumentBlueprintItem->UpdateState();
            if (self->_canvasGroup) {
                self->_canvasGroup->SetInteractable(true);
            }
        });
}

void MonumentBlueprintScreen::FindFossils() {
    // Asks for one common fossil whichever kind is lacking; the exact shortages are pointed out by
    // the card's punched counters.
    NotEnough::Something(ResourceType::FossilCommon, 1, HintHandler(true), HintHandler(false),
                         MonumentAnalytics::MonumentAnalyticsSource);
    if (_monumentBlueprintItem) {
        _monumentBlueprintItem->OnNotEnoughFossils();
    }
}

void MonumentBlueprintScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing is reached only from the active state, and its result lets a single call
    // through, so repeated taps on the shade or close button start one fade.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _subscriptions.clear();
    ClosingStarted();
    // The result is captured by copy, since the caller's reference may be gone when the fade ends.
    MonumentPopup::AnimateOut(_shade, _canvasGroup, this,
                              [self = Engine::Ref<MonumentBlueprintScreen>::From(this), result] {
                                  if (self) {
                                      // The qualified call skips this override, whose guard would
                                      // turn the second call away.
                                      self->UIScreen::Close(result);
                                  }
                              });
}

// The closing flag and canvas group go to the shared popup helper, which decides what the press
// does; a close from here takes the same animated path as the buttons.
void MonumentBlueprintScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    MonumentPopup::OnBackButton(
        IsClosing(), _canvasGroup, [this] { Close(); }, args);
}

void MonumentBlueprintScreen::OnDestroy() {
    // Tweens go first, so none started for this screen runs on while its parts are torn down.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    // Empty when the load failed or no card is assigned.
    if (_monument) {
        Engine::Object::Destroy(_monument.Get());
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MonumentBlueprintScreen)
ENGINE_COMPONENT_TYPE(MonumentBlueprintScreen)

void RegisterMonumentScreensComponentTypes() {
    using Engine::ComponentTypes;
    // One call registers the component types of the card, the museum and the collection along with
    // this screen's own.
    ComponentTypes::Register<MonumentSettlementNotification>();
    ComponentTypes::Register<MonumentBlueprintItemResource>();
    ComponentTypes::Register<MonumentResourcePanel>();
    ComponentTypes::Register<MonumentBlueprintItem>();
    ComponentTypes::Register<MuseumMonumentProgressBar>();
    ComponentTypes::Register<MuseumMonumentView>();
    ComponentTypes::Register<MuseumGridAdapter>();
    ComponentTypes::Register<MuseumTab>();
    ComponentTypes::Register<MonumentBlueprintScreenTutorialPopup>();
    ComponentTypes::Register<MuseumScreen>();
    ComponentTypes::Register<MuseumMonumentsListAdapter>();
    ComponentTypes::Register<MonumentsSection>();
    ComponentTypes::Register<MonumentCollectionScreen>();
    ComponentTypes::Register<MonumentBlueprintScreen>();
}

}  // namespace Game
