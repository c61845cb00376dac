/*
 * Builds the ship cards from the settings and runs the screen's pop-in, hiding and closing.
 * Loading wires the buttons, creates the cards and starts PopIn; afterwards the cards' events
 * drive redrawing, hiding, showing again or closing. The animations carry the screen as their id,
 * so each new phase first kills the running one. IsClosing and the Active state guard the late
 * callbacks.
 */
#include "island_screens/trade_port_upgrade_screen.h"

#include <string>
#include <utility>

#include "buildings/popup_animation.h"
#include "buildings/trade_port_info_screen.h"
#include "buildings/trade_port_views.h"
#include "extensions/core/engine_classes_extensions.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/trade_port_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kTradePortOpenSeconds = 0.2f;
constexpr float kCaptionDelaySeconds = 0.2f;
constexpr float kUpgradeCloseSeconds = 0.3f;
constexpr float kStartScale = 0.1f;

}  // namespace

void TradePortUpgradeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    for (const Engine::Ref<Engine::UI::Button>& button : {_closeButton, _touchBlocker}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    if (_infoButton) {
        _subscriptions.push_back(
            _infoButton->OnClick.Subscribe([] { TradePortInfoScreen::Show(); }));
    }
    CreateCards();
    UIScreen::OnLoaded(parameters);
    PopIn();
}

void TradePortUpgradeScreen::CreateCards() {
    _cards.clear();
    if (!_shipViewTemplate) {
        return;
    }
    const auto& ships = GameSettings::Get().GetTradePortShipSettings();
    if (ships.empty()) {
        // With no ships the scene's own card would stay visible without data, so it is hidden.
        _shipViewTemplate->SceneObject()->SetActive(false);
        return;
    }
    Engine::Transform* parent = _shipsParent ? &_shipsParent->Transform() : nullptr;
    // The scene's card serves index 0 and is copied for the rest: three ships make two copies.
    // Copies are taken after that card was initialized, so each needs its own id and index set
    // here.
    for (std::size_t index = 0; index < ships.size(); ++index) {
        Engine::Ref<TradePortShipView> card =
            index == 0 ? _shipViewTemplate
                       : Tarn::Extensions::EngineClassesExtensions::Instantiate(*_shipViewTemplate,
                                                                                parent);
        if (!card) {
            continue;
        }
        card->Initialize(ships[index].Id(), static_cast<int>(index));
        // A plain callback with a raw this, not a scoped subscription; OnDestroy has to reset it
        // on the cards.
        card->OnSomethingPurchased = [this](TradePortShipView& view, bool shipBought) {
            OnSomethingPurchased(view, shipBought);
        };
        _subscriptions.push_back(
            card->HintStarted.Subscribe([this](bool shown) { OnHintStarted(shown); }));
        _subscriptions.push_back(
            card->HintCompleted.Subscribe([this](bool shown) { OnHintCompleted(shown); }));
        _cards.push_back(std::move(card));
    }
}

void TradePortUpgradeScreen::OnSomethingPurchased(TradePortShipView& card, bool shipBought) {
    if (IsClosing()) {
        return;
    }
    // Closing comes before any redraw, since the other cards are about to disappear with the
    // screen.
    if (shipBought) {
        Close();
        return;
    }
    for (const Engine::Ref<TradePortShipView>& other : _cards) {
        if (other && other.Get() != &card) {
            other->UpdateView();
        }
    }
}

void TradePortUpgradeScreen::OnHintStarted(bool shown) {
    // The guidance may end after the screen closed: the cards' callbacks hold them, not us.
    if (!shown || IsClosing() || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    Engine::Tweens::Kill(this);
    SetInteractable(false);
    // No completion callback is passed, so the screen stays loaded and Active, which
    // OnHintCompleted requires to show it again.
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kUpgradeCloseSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, nullptr);
}

void TradePortUpgradeScreen::OnHintCompleted(bool shown) {
    if (!shown || IsClosing() || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    PopIn();
}

// Always starts from the hidden state, so it serves both the first opening and the return after
// guidance.
void TradePortUpgradeScreen::PopIn() {
    Engine::Tweens::Kill(this);
    SetInteractable(false);
    HidePopup(_shade, _canvasGroup);
    if (_canvasGroup) {
        // While the panel takes no input, OnBackButtonPressed also swallows the back button.
        _canvasGroup->SetInteractable(false);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::One() * kStartScale);
    }
    if (_caption) {
        _caption->SetAlpha(0);
    }
    AnimatePopup(_shade, _canvasGroup, this, ShadeAlpha, 1, kTradePortOpenSeconds,
                 Engine::Ease::Unset, Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _canvasGroup,
                                        [self = Engine::Ref<TradePortUpgradeScreen>::From(this)] {
                                            // The tween may end after the screen is gone or has
                                            // begun to close; input must not come back then.
                                            if (self && !self->IsClosing()) {
                                                self->SetInteractable(true);
                                            }
                                        }));
    if (_caption) {
        // The caption waits 0.2 s and fades for 0.2 s, so it is full at 0.4 s. The id lets
        // Kill(this) stop it along with the panel.
        Engine::Tweens::Sequence()
            .AppendInterval(kCaptionDelaySeconds)
            .Append(Engine::UI::UiTweens::Fade(*_caption, 1, kTradePortOpenSeconds))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void TradePortUpgradeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so BeginClosing is not used up by a call made before the screen
    // is Active.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // From here the buttons and the cards' hint events no longer reach the screen.
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    ClosingStarted();
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kUpgradeCloseSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset,
                 [self = Engine::Ref<TradePortUpgradeScreen>::From(this), result] {
                     if (self) {
                         // The qualified call goes to the base class. The override would return at
                         // BeginClosing, and the screen would never finish closing.
                         self->UIScreen::Close(result);
                     }
                 });
}

void TradePortUpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && _canvasGroup && _canvasGroup->Interactable()) {
        Close();
    } else {
        // Suppressed while the panel pops in, is hidden for guidance or closes, so the press does
        // not pass on to another handler.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void TradePortUpgradeScreen::OnDestroy() {
    _subscriptions.clear();
    for (const Engine::Ref<TradePortShipView>& card : _cards) {
        if (card) {
            // A card that outlives the screen would otherwise call into a destroyed object.
            card->OnSomethingPurchased = nullptr;
        }
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(TradePortUpgradeScreen)

void RegisterTradePortUpgradeScreenComponentTypes() {
    Engine::ComponentTypes::Register<TradePortUpgradeScreen>();
}

}  // namespace Game
