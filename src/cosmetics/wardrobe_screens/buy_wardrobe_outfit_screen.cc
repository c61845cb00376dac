/*
 * Runs the purchase popup for one outfit item, with one static record shared by its openings to
 * keep a second popup out. TryShow claims the record and passes the input to Show; OnLoaded then
 * puts the item on the model, fills in the texts and connects the purchase module. A purchase goes
 * through OnPurchased to Close, OnClosing puts the earlier preview back, and the callback given to
 * Show frees the record and reports the result.
 */
#include "cosmetics/wardrobe_screens/buy_wardrobe_outfit_screen.h"

#include <utility>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "hero_screens/buy_outfit_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/wardrobe_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// One popup at a time; a payment that lands while it closes turns its result into a purchase.
struct BuyWardrobeOutfitOpening {
    // Set before the popup loads and cleared in its close callback, so it covers loading and
    // closing as well as the time on screen.
    bool open = false;
    bool purchased = false;
};

BuyWardrobeOutfitOpening& CurrentBuyWardrobeOutfitOpening() {
    static BuyWardrobeOutfitOpening opening;
    return opening;
}

}  // namespace

bool BuyWardrobeOutfitScreen::IsOpenOrOpening() {
    return CurrentBuyWardrobeOutfitOpening().open;
}

bool BuyWardrobeOutfitScreen::TryShow(Input input, std::function<void(const Result&)> closed) {
    BuyWardrobeOutfitOpening& opening = CurrentBuyWardrobeOutfitOpening();
    if (opening.open) {
        return false;
    }
    // Claimed before Show, so that a request made while the popup still loads is already refused.
    opening = {true, false};
    Show(std::move(input), [closed = std::move(closed)](const Result& result) {
        BuyWardrobeOutfitOpening& ended = CurrentBuyWardrobeOutfitOpening();
        // If the popup closes with a false result and the payment lands meanwhile, the caller gets
        // false || true, which is true. The flag has to be read before the record is cleared.
        const Result delivered{result.ItemWasPurchased || ended.purchased};
        // Cleared before the callback runs, so that the callback can itself open the next popup.
        ended = {};
        if (closed) {
            closed(delivered);
        }
    });
    return true;
}

void BuyWardrobeOutfitScreen::Awake() {
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void BuyWardrobeOutfitScreen::OnLoaded(const Input& input) {
    _itemId = input.Item.ItemId();
    _activeCharacter = input.CharacterType;
    UIScreen::OnLoaded(input);
    const auto controller = WardrobeController::FromGameManager();
    for (const Engine::Ref<WardrobeCharacter>& character : _characters) {
        if (!character) {
            continue;
        }
        character->Initialize();
        const bool shown = character->CharacterType() == _activeCharacter;
        character->SceneObject()->SetActive(shown);
        if (shown) {
            character->DoFeedback();
        }
    }
    if (controller) {
        // The preview is copied before the item is tried on. A copy taken afterwards could include
        // the item, and OnClosing would then put it back on the models.
        _previewedItems = controller->GetPreviewedItems(_activeCharacter);
        controller->PreviewSelectedItem(_itemId, _activeCharacter, false);
    }
    const std::optional<std::string> setId =
        controller ? controller->GetOutfitItemSet(_itemId) : std::nullopt;
    // Null without a controller, for an item in no set, or when the character lacks that set; the
    // title and description then keep their text.
    const CharacterOutfitItemsSet* set =
        setId ? controller->GetCategoryItemsSet(_activeCharacter, *setId) : nullptr;
    if (set != nullptr) {
        if (_title) {
            _title->SetKey(set->PopupTitleLocalizedKey());
        }
        if (_description) {
            _description->SetKey(set->PopupDescriptionLocalizedKey());
        }
    }
    // An item the module can't take closes the popup here, before the purchase subscription is
    // made and before the opening is counted.
    if (!_buyOutfitModule || !_buyOutfitModule->Init(input.Item, Placement)) {
        Runtime::Console::LogError("Item " + _itemId + " is not set up for purchase!");
        Close();
        return;
    }
    _purchased = _buyOutfitModule->ProductWasPurchased.Subscribe(
        [this](const OutfitProduct&) { OnPurchased(); });
    PopWindowIn();
    const auto save = CurrentSave();
    if (save) {
        WardrobeData& wardrobe = SaveArea<PetsAndBackpacksArea>(save)->GetWardrobeData();
        // The event carries the count before this opening: with 4 stored it reports 4, and 5 is
        // stored afterwards.
        AnalyticsHelper::TrackCharacterOutfitPurchaseScreenOpening(
            input.Item, setId.value_or(std::string()), _activeCharacter,
            wardrobe.PurchaseScreenOpeningNumber());
        wardrobe.SetPurchaseScreenOpeningNumber(
            Runtime::SafePlus(wardrobe.PurchaseScreenOpeningNumber(), 1));
    }
}

void BuyWardrobeOutfitScreen::OnPurchased() {
    if (const auto controller = WardrobeController::FromGameManager()) {
        controller->ResetNewOutfit(_itemId);
    }
    // The popup is already on its way out with its own result, so the purchase is left in the
    // shared record for the close callback to pick up.
    if (IsClosing()) {
        CurrentBuyWardrobeOutfitOpening().purchased = true;
        return;
    }
    Close(Result{true});
}

// Puts the earlier preview back once; a repeated call leaves alone whatever has been previewed
// since.
void BuyWardrobeOutfitScreen::OnClosing() {
    // The purchase module may still answer while the popup goes (a video ending late).
    if (_previewRestored) {
        return;
    }
    _previewRestored = true;
    if (const auto controller = WardrobeController::FromGameManager()) {
        controller->PreviewSelectedItems(_previewedItems, _activeCharacter);
    }
}

void BuyWardrobeOutfitScreen::OnDestroy() {
    // The handler holds a bare this, so the subscription must not outlive the component.
    _purchased.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BuyWardrobeOutfitScreen)
ENGINE_COMPONENT_TYPE(BuyWardrobeOutfitScreen)

}  // namespace Game
