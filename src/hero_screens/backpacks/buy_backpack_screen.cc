/*
 * Runs the popup that offers one backpack for purchase. OnLoaded claims the tracking context,
 * binds the purchase widget, fills the views through ShowBackpack and then pops the window in; a
 * purchase event from the widget closes the screen with Purchased. OnClosing and OnDestroy both
 * undo the subscription and the tracking claim, and _ownTrackingData records whether there is a
 * claim to undo.
 */
#include "hero_screens/backpacks/buy_backpack_screen.h"

#include <string>
#include <utility>

#include "extensions/core/color_scheme.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings_fwd.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// Colours are optional decoration: a graphic that the scene leaves unset is skipped.
void Paint(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

}  // namespace

void BuyBackpackScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _closeButton = std::move(views.closeButton);
    _touchBlocker = std::move(views.touchBlocker);
    _title = std::move(views.title);
    _description = std::move(views.description);
    _placesText = std::move(views.placesText);
    _hero = std::move(views.hero);
    _characterBackpack = std::move(views.characterBackpack);
    _placesRoot = std::move(views.placesRoot);
    _buyBackpackModule = std::move(views.buyBackpackModule);
    _stroke = std::move(views.stroke);
    _background = std::move(views.background);
    _shadow = std::move(views.shadow);
    _line = std::move(views.line);
}

void BuyBackpackScreen::Awake() {
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void BuyBackpackScreen::OnLoaded(const Input& input) {
    const SettingsRecords::BackpackDescriptor& backpack = input.Backpack;
    // The result is kept because the claim fails while another screen's context is pending, and
    // that context must not be reset from here. Claiming before the widget is set up also means
    // the early close below has a claim to release.
    _ownTrackingData = EquipmentServices::Current().TrySetBackpackPurchaseTracking(Placement);
    UIScreen::OnLoaded(input);
    // A scene without the widget and a backpack that is not for sale end the same way, before
    // anything is subscribed or shown.
    if (!_buyBackpackModule || !_buyBackpackModule->Init(backpack, Placement)) {
        Runtime::Console::LogError("Backpack " + backpack.Id() + " is not set up for purchase!");
        Close();
        return;
    }
    _purchased = _buyBackpackModule->ProductWasPurchased.Subscribe(
        [this](const BackpackProduct&) { Close(PurchaseScreenResult::Purchased); });
    ShowBackpack(backpack);
    // Reading the seen count also advances it, so this must run once per opening. Without a save
    // no preview is reported.
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        EquipmentServices::Current().TrackBackpackPreview(
            backpack.Id(), save->GetAndIncreaseBackpackSeenCount(backpack.Id()));
    }
    PopWindowIn();
}

void BuyBackpackScreen::ShowBackpack(const SettingsRecords::BackpackDescriptor& backpack) {
    if (_title) {
        _title->SetKey(backpack.NameKey());
    }
    if (_characterBackpack) {
        _characterBackpack->Select(backpack.Id());
    }
    // A bonus of 8 shows the places line and the normal description; a bonus of 0 hides the line
    // and picks the no-bonus text.
    const bool bonus = backpack.CapacityBonus() >= 1;
    if (_description) {
        _description->SetKey(bonus ? DescriptionKey : NoBonusKey);
    }
    if (_placesRoot) {
        _placesRoot->SetActive(bonus);
    }
    if (bonus && _placesText) {
        // Formatted once and captured by value, since the formatter below is kept by the text
        // module after this method returns. With a text of "+{0}" and places of "8" it yields
        // "+8".
        const std::string places = Runtime::Format(Loomwork::AANotationNumberFormatter::Default(),
                                                   "{0:N}", backpack.CapacityBonus());
        _placesText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [places](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, places);
            }));
        _placesText->SetKey(PlacesKey);
    }
    if (const auto& palette = Palette::Instance()) {
        // The scheme's order differs from the order of the views: 0 is the background, 1 the line,
        // 2 the stroke and 3 the shadow.
        const Tarn::ColorScheme& scheme = palette->GetRarityColors(backpack.Rarity());
        Paint(_stroke, scheme[2]);
        Paint(_background, scheme[0]);
        Paint(_shadow, scheme[3]);
        Paint(_line, scheme[1]);
    }
}

void BuyBackpackScreen::OnClosing() {
    _purchased.Reset();
    ReleaseTracking();
}

void BuyBackpackScreen::ReleaseTracking() {
    if (_ownTrackingData) {
        // Cleared before the reset, so OnClosing followed by OnDestroy resets the context once.
        _ownTrackingData = false;
        EquipmentServices::Current().ResetBackpackPurchaseTracking();
    }
}

// Repeats the cleanup of OnClosing for a screen that is destroyed without being closed; after a
// normal close both steps find nothing to do.
void BuyBackpackScreen::OnDestroy() {
    _purchased.Reset();
    ReleaseTracking();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BuyBackpackScreen)

void RegisterBuyBackpackScreenComponentTypes() {
    Engine::ComponentTypes::Register<BuyBackpackScreen>();
}

}  // namespace Game
