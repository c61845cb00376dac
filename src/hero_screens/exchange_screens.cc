/*
 * Runs two popup screens that list exchange rates and preview how much the player holds of the
 * resources involved. A shared base handles animation, closing and storage updates, while each
 * screen decides which rates and types fill its slots. Loading stores the parameters, fills the
 * rows and previews, then starts the opening animation. While the screen is enabled, storage
 * changes redraw the previews if the type is one the screen follows. Closing plays the animation
 * out first and hands the result to the base screen afterwards.
 */
#include "hero_screens/exchange_screens.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/shop_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

// The inventory's own moves, which change nothing the player traded.
constexpr std::array<std::string_view, 3> kIgnoredPlacements = {
    "inventory_screen_dropped_resource", "container_move", "inventory_screen_drop"};

// The list of previewed gems also decides which storage changes matter, so adding a gem there
// extends both the previews and the refreshes.
bool IsGem(ResourceType type) {
    return std::find(std::begin(ExchangeScreen::PreviewGems), std::end(ExchangeScreen::PreviewGems),
                     type)
           != std::end(ExchangeScreen::PreviewGems);
}

// Without a current save the amount counts as 0, so the previews can be drawn before one exists.
int Held(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    return save ? save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
}

template <class T>
void SetExchangePartShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::SetViews(Views views) {
    // Must run before Awake, which subscribes only to the buttons it finds set at that moment.
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _closeButton = std::move(views.closeButton);
    _touchBlocker = std::move(views.touchBlocker);
    _previewElements = std::move(views.previewElements);
    _exchangeElement = std::move(views.exchangeElements);
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::Awake() {
    this->SetUnloadUnusedAssetsAfterClose(false);
    if (_closeButton) {
        _clicks.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_touchBlocker) {
        _clicks.push_back(_touchBlocker->OnClick.Subscribe([this] {
            // Switched off before closing, so a second tap on the blocker does not ask to close
            // again.
            _touchBlocker->SetInteractable(false);
            Close();
        }));
    }
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnLoaded(const TParameters& parameters) {
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnLoaded(parameters);
    // Stored before the elements are filled, because the shell screen's rows, caption and previews
    // are all read from _parameters. The close request is reset so that this showing of the screen
    // can be closed in its turn.
    _parameters = parameters;
    _close.Reset();
    InitializeElements();
    RefreshPreview();

    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          AnimationSeconds);
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnEnable() {
    // Before the base's enable, whose layout steps may fail without a host.
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        // With no save there is nothing to subscribe to, and the previews keep the amounts drawn
        // in OnLoaded. The subscription lasts until OnDisable clears it.
        _storage = save->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId),
                                                  this, &ExchangeScreenBase::OnResourceUpdated);
    }
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnEnable();
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnDisable() {
    _storage.clear();
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnDisable();
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnDestroy() {
    // Clearing again does no harm if OnDisable has already done it. Tweens are then killed for
    // both targets, the close button and the screen, before the base tears the screen down, so
    // none goes on working on a destroyed object.
    _storage.clear();
    if (_closeButton) {
        Engine::Tweens::Kill(_closeButton.Get());
    }
    Engine::Tweens::Kill(this);
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnDestroy();
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnResourceUpdated(
    ResourceType type, int, int, const std::string& placement) {
    // The placement must match an entry exactly. A "container_move" of a followed gem ends here
    // without a redraw; with another placement the same change goes on to the type check.
    if (std::find(kIgnoredPlacements.begin(), kIgnoredPlacements.end(), placement)
        != kIgnoredPlacements.end()) {
        return;
    }
    if (FollowsType(type)) {
        // The amounts passed to the handler are ignored: every preview is redrawn and reads its
        // amount from the storage again.
        RefreshPreview();
    }
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::ShowPreview(std::size_t index,
                                                                     ResourceType type) {
    // An index past the previews or an empty entry is skipped, so callers need not check the
    // views. The type None hides the preview, and its amount is then not looked up.
    if (index >= _previewElements.size() || !_previewElements[index]) {
        return;
    }
    const Engine::Ref<ChangePreviewElement>& preview = _previewElements[index];
    const bool shown = type != ResourceType::None;
    preview->SceneObject()->SetActive(shown);
    if (shown) {
        preview->UpdateView(type, Held(type));
    }
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::Close() {
    // The callback checks its reference to the screen before using it, in case the screen is gone
    // by then. Passing nullptr selects the overload that takes a result, so this does not call
    // itself.
    _close.Request([self = Engine::Ref<ExchangeScreenBase>::From(this)] {
        if (self) {
            self->Close(nullptr);
        }
    });
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::Close(
    const Loomwork::UI::UntypedScreenValue& result) {
    // The order matters: BeginClosing is asked only when the screen is active, and a refusal stops
    // here, so a close already under way is not started twice.
    if (this->State() != Loomwork::UI::ScreenState::Active || !this->BeginClosing()) {
        return;
    }
    if (_closeButton) {
        Engine::Tweens::Kill(_closeButton.Get());
    }
    this->ClosingStarted();
    // The base Close is left to the callback so the popup can animate out first. The result is
    // captured by value because the caller's object may be gone by then. The call names the base
    // class explicitly; a plain Close(result) would come back to this override.
    PopOut(this, _shade, _canvasGroup, AnimationSeconds,
           [self = Engine::Ref<ExchangeScreenBase>::From(this), result] {
               if (self) {
                   self->Loomwork::UI::template UIScreen<TScreen, TParameters>::Close(result);
               }
           });
}

template <class TScreen, class TParameters, class TElement>
void ExchangeScreenBase<TScreen, TParameters, TElement>::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    // A missing canvas group counts as interactable. If the popup is already closing or its group
    // does not accept input, the press is suppressed instead of starting a close.
    if (!this->IsClosing() && (!_canvasGroup || _canvasGroup->Interactable())) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The base's methods are defined in this source file, so other sources can link only to the two
// forms instantiated here. A further screen built on the base needs its own line.
template class ExchangeScreenBase<ExchangeScreen, ExchangeScreenParameters, ExchangeElement>;
template class ExchangeScreenBase<ExchangeShellScreen, ExchangeShellScreenParameters,
                                  ExchangeShellElement>;

void ExchangeScreen::InitializeElements() {
    const std::vector<GemsExchangeRate>& rates = GameSettings::Get().GetGemsExchangeRates();
    for (std::size_t i = 0; i < _exchangeElement.size(); ++i) {
        const Engine::Ref<ExchangeElement>& element = _exchangeElement[i];
        if (!element) {
            continue;
        }
        // Rows and rates are paired by position. With 5 rows and 3 rates, rows 0 to 2 are filled
        // and rows 3 and 4 are hidden; rates beyond the last row are not shown.
        const bool shown = i < rates.size();
        element->SceneObject()->SetActive(shown);
        if (shown) {
            element->Initialize(rates[i]);
        }
    }
}

void ExchangeScreen::RefreshPreview() {
    for (std::size_t i = 0; i < _previewElements.size(); ++i) {
        // Previews beyond the list of gems get None and are hidden. The event is raised once,
        // after the whole set is up to date.
        ShowPreview(i, i < std::size(PreviewGems) ? PreviewGems[i] : ResourceType::None);
    }
    PreviewsUpdated.Raise();
}

bool ExchangeScreen::FollowsType(ResourceType type) const {
    return IsGem(type);
}

// Maps a slot to the type at the same position in the parameters, then to the first rate that
// converts from that type. Null means the slot is past the list or its type has no rate.
const ShellsExchangeRate* ExchangeShellScreen::RateOf(std::size_t index) const {
    const std::vector<ResourceType>& types = _parameters.ResourceTypes;
    if (index >= types.size()) {
        return nullptr;
    }
    for (const ShellsExchangeRate& rate : GameSettings::Get().GetShellsExchangeRates()) {
        if (rate.TypeFrom() == types[index]) {
            return &rate;
        }
    }
    return nullptr;
}

void ExchangeShellScreen::InitializeElements() {
    if (_caption) {
        _caption->SetKey(_parameters.CaptionText);
    }
    for (std::size_t i = 0; i < _exchangeElement.size(); ++i) {
        const Engine::Ref<ExchangeShellElement>& element = _exchangeElement[i];
        if (!element) {
            continue;
        }
        const ShellsExchangeRate* rate = RateOf(i);
        // A type without a rate hides its own row and the later ones do not move up: if only the
        // second of two types has a rate, row 0 is hidden and row 1 is filled.
        element->SceneObject()->SetActive(rate != nullptr);
        if (rate != nullptr) {
            element->Initialize(*rate);
        }
    }
}

void ExchangeShellScreen::RefreshPreview() {
    for (std::size_t i = 0; i < _previewElements.size(); ++i) {
        // Uses the same lookup as the rows, so preview and row at one index belong to the same
        // type and are hidden together.
        const ShellsExchangeRate* rate = RateOf(i);
        ShowPreview(i, rate != nullptr ? rate->TypeFrom() : ResourceType::None);
    }
    PreviewsUpdated.Raise();
}

// Follows every type in the parameters, even one without a rate; a change to such a type only
// causes a redraw in which its preview stays hidden.
bool ExchangeShellScreen::FollowsType(ResourceType type) const {
    const std::vector<ResourceType>& types = _parameters.ResourceTypes;
    return std::find(types.begin(), types.end(), type) != types.end();
}

RUNTIME_RECORD_CONVERSIONS(ExchangeScreen)
RUNTIME_RECORD_CONVERSIONS(ExchangeShellScreen)

void RegisterExchangeScreensComponentTypes() {
    Engine::ComponentTypes::Register<ExchangeScreen>();
    Engine::ComponentTypes::Register<ExchangeShellScreen>();
}

}  // namespace Game
