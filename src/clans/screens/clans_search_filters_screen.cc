/*
 * Runs the search filters dialog from the filters it is given to the single result it answers.
 * Awake wires the buttons, OnLoaded copies the input into the controls, and Apply reads the
 * controls back into a result. Button clicks and the back button end in Close(result), which lets
 * only the first close through. Controls may be unset references, in which case the defaults of
 * ClansSearchFilters take their place.
 */
#include "clans/screens/clans_search_filters_screen.h"

#include <string>
#include <utility>

#include "clans/screens/clan_button_clicks.h"
#include "hud/backpack_filter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/toggle.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

void ClansSearchFiltersScreen::Awake() {
    using Action = ClansSearchFiltersResult::ActionType;
    SubscribeClanButtonClick(_subscriptions, _closeButton, [this] { Close(); });
    // Clearing answers with an action and no filters, so the toggles and the language on show are
    // not read.
    SubscribeClanButtonClick(_subscriptions, _clearButton, [this] {
        Close({Action::ClearFilters, std::nullopt});
    });
    SubscribeClanButtonClick(_subscriptions, _applyButton, [this] { Apply(); });
}

void ClansSearchFiltersScreen::OnDestroy() {
    // The click handlers capture this, so they are dropped before the base class tears down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void ClansSearchFiltersScreen::OnLoaded(const ClansSearchFiltersInput& input) {
    // Kept for Apply, which passes it on beside the chosen language.
    _defaultLanguage = input.DefaultLanguage;
    if (_flagSwitcher) {
        // The list goes in before the value, so that SetValue has the languages to choose from.
        _flagSwitcher->SetValuesList(ClansSearchLanguages(
            Loomwork::Localization::LocalizationService::Instance().SupportedCultures()));
        _flagSwitcher->SetValue(input.Filters.Language.value_or(ClansSearchFilters::kWorldWide));
    }
    // Only a missing value takes the fallback: a stored false stays false even where the default
    // is true.
    const auto show = [](const Engine::Ref<Engine::UI::Toggle>& toggle, std::optional<bool> value,
                         bool fallback) {
        if (toggle) {
            toggle->SetIsOn(value.value_or(fallback));
        }
    };
    show(_showPrivateClansToggle, input.Filters.ShowClosed, ClansSearchFilters::kShowClosedDefault);
    show(_showFullClansToggle, input.Filters.ShowFull, ClansSearchFilters::kShowFullDefault);
    show(_showHighLevelClansToggle, input.Filters.ShowHighLevel,
         ClansSearchFilters::kShowHighLevelDefault);
    if (_clearButton) {
        _clearButton->SceneObject()->SetActive(!input.Filters.IsDefault);
    }
    UIScreen::OnLoaded(input);
}

void ClansSearchFiltersScreen::Apply() {
    const auto isOn = [](const Engine::Ref<Engine::UI::Toggle>& toggle, bool fallback) {
        return toggle ? toggle->IsOn() : fallback;
    };
    Close(ApplyClansSearchFilters(
        isOn(_showPrivateClansToggle, ClansSearchFilters::kShowClosedDefault),
        isOn(_showFullClansToggle, ClansSearchFilters::kShowFullDefault),
        isOn(_showHighLevelClansToggle, ClansSearchFilters::kShowHighLevelDefault), Language(),
        _defaultLanguage));
}

std::string ClansSearchFiltersScreen::Language() const {
    return _flagSwitcher ? _flagSwitcher->Value() : std::string(ClansSearchFilters::kWorldWide);
}

// Back closes with no change while the dialog is open and interactable; otherwise the press is
// suppressed.
void ClansSearchFiltersScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The state is tested first, so BeginClosing is not called on a screen that is not active.
void ClansSearchFiltersScreen::Close(const ClansSearchFiltersResult& result) {
    // The first close wins.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(result);
}

RUNTIME_RECORD_CONVERSIONS(ClansSearchFiltersScreen)
ENGINE_COMPONENT_TYPE(ClansSearchFiltersScreen)

}  // namespace Game::Clans
