/*
 * Fills the offer popup from a chest and turns a finished ticket or video into its answer. Awake
 * sets the placements and subscribes to the button module, OnLoaded writes the amounts and icons,
 * and a successful use closes the popup as earned. The subscription lives from waking up until
 * closing or destruction, whichever comes first.
 */
#include "hero_screens/chest_offer_screen.h"

#include <cstdint>
#include <string>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/resource_icons.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

// Skips a text that is not set, so a layout may leave out some of them.
void SetText(const Engine::Ref<Engine::UI::UIText>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

// Both numbers are widened to 64 bits before the multiplication, so the product itself cannot
// overflow and is only clamped at the end: 50 times 3 gives 150, and INT_MAX times 4 gives
// 2147483647.
int ChestOfferScreen::FactoredValue(const SettingsRecords::ChestResourceSet& chest) {
    return Runtime::SaturateToInt32(static_cast<std::int64_t>(chest.Count())
                                    * static_cast<std::int64_t>(chest.XFactor()));
}

// Call it before Awake, which subscribes to the module and the close button it finds at that
// moment.
void ChestOfferScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _valueText = std::move(views.valueText);
    _valueFactoredText = std::move(views.valueFactoredText);
    _factorText = std::move(views.factorText);
    _valueFactoredTextTicket = std::move(views.valueFactoredTextTicket);
    _factorTextTicket = std::move(views.factorTextTicket);
    _resourceIcons = std::move(views.resourceIcons);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _closeButton = std::move(views.closeButton);
}

void ChestOfferScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &ChestOfferScreen::OnTicketAdUseCompleted);
    }
    CloseOnPress(_closeButton);
}

void ChestOfferScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    const SettingsRecords::ChestResourceSet& chest = _parameters.ChestResourceSet;
    if (_ticketRewardedVideoButtonModule) {
        // Blank placements keep the ones set at wake-up; only the shown button follows.
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    // The product and the factor each go to two texts, the plain one and the ticket one, so both
    // show the same numbers.
    const std::string factored = std::to_string(FactoredValue(chest));
    const std::string factor = "x" + std::to_string(chest.XFactor());
    SetText(_valueText, std::to_string(chest.Count()));
    SetText(_valueFactoredText, factored);
    SetText(_valueFactoredTextTicket, factored);
    SetText(_factorText, factor);
    SetText(_factorTextTicket, factor);
    for (const Engine::Ref<Engine::UI::Image>& icon : _resourceIcons) {
        if (icon) {
            SetResourceIcon(*icon, chest.Type());
        }
    }
    UIScreen::OnLoaded(parameters);

    PopWindowIn();
}

void ChestOfferScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // A video not watched leaves the offer open for another try.
    if (success) {
        // Passes the earned result explicitly; a close without one leaves Earned at false.
        Close(Result{.Earned = true});
    }
}

// Ends the subscription as soon as closing begins, so a late completion cannot reach a popup that
// is on its way out.
void ChestOfferScreen::OnClosing() {
    _completed.Reset();
}

// Covers a popup that is destroyed without having been closed.
void ChestOfferScreen::OnDestroy() {
    _completed.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ChestOfferScreen)

void RegisterChestOfferScreenComponentTypes() {
    Engine::ComponentTypes::Register<ChestOfferScreen>();
}

}  // namespace Game
