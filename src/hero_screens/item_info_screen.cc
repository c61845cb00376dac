/*
 * Fills the item popup from one equipment item and turns its button presses into paid level-ups or
 * an animated close. OnLoaded sets the item, its stats and the parameters, then writes the lines,
 * the cost zone and the button states before the pop-in starts. A level-up press goes through
 * PayAndLevelUp, which recomputes the price; on success ReportLevelUp redraws and tells the
 * listeners, on refusal the buttons alone are refreshed. The affordability flag is shared between
 * the cost methods and the button methods, so cost has to be updated before buttons.
 */
#include "hero_screens/item_info_screen.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <utility>

#include "buildings/buildings_services.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/string_extensions.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/equipment_item_rules.h"
#include "player/equipment/equipment_texts.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/player_character_settings.h"
#include "settings/rarity_boost.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// The entry of a rarity's colour scheme that texts on dark backgrounds use.
constexpr int kLightColor = 2;

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

}  // namespace

// Must run before Awake when the views come from here: Awake subscribes to the buttons present at
// that moment, and a button set later would get no handler.
void ItemInfoScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _backRaycastTarget = std::move(views.backRaycastTarget);
    _closeButton = std::move(views.closeButton);
    _itemNameText = std::move(views.itemNameText);
    _rarityText = std::move(views.rarityText);
    _itemCard = std::move(views.itemCard);
    _statsList = std::move(views.statsList);
    _abilityZoneRoot = std::move(views.abilityZoneRoot);
    _abilityNameText = std::move(views.abilityNameText);
    _costZoneRoot = std::move(views.costZoneRoot);
    _playerStorageId = std::move(views.playerStorageId);
    _craftCostList = std::move(views.craftCostList);
    _legacyItemText = std::move(views.legacyItemText);
    _buttonsRoot = std::move(views.buttonsRoot);
    _actionButton = std::move(views.actionButton);
    _actionButtonText = std::move(views.actionButtonText);
    _levelUpButton = std::move(views.levelUpButton);
    _levelUpButtonStateModule = std::move(views.levelUpButtonStateModule);
    _maxLevelButton = std::move(views.maxLevelButton);
    _maxLevelButtonStateModule = std::move(views.maxLevelButtonStateModule);
}

void ItemInfoScreen::Awake() {
    // The exact member pointer type makes &ItemInfoScreen::Close resolve to the overload without
    // arguments, so the close button and the background both answer with a default Result. Buttons
    // that are not set are skipped.
    const auto wire = [this](const Engine::Ref<Engine::UI::Button>& button,
                             void (ItemInfoScreen::*press)()) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe([this, press] { (this->*press)(); }));
        }
    };
    wire(_closeButton, &ItemInfoScreen::Close);
    wire(_backRaycastTarget, &ItemInfoScreen::Close);
    wire(_actionButton, &ItemInfoScreen::PressAction);
    wire(_levelUpButton, &ItemInfoScreen::LevelUpOnce);
    wire(_maxLevelButton, &ItemInfoScreen::LevelUpToMax);
}

void ItemInfoScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    _item = parameters.EquipmentItem;
    const GameSettings& settings = GameSettings::Get();
    // A null item and an id without a descriptor both end up as a null descriptor, so the single
    // check below covers them.
    const auto* descriptor = _item ? settings.GetEquipmentDescriptor(_item->Id()) : nullptr;
    UIScreen::OnLoaded(parameters);
    if (descriptor == nullptr) {
        Runtime::Console::LogError("Item descriptor not found for item "
                                   + (_item ? _item->Id() : std::string()));
        // Calls the base close directly, without the pop-out, because nothing has been popped in.
        // _built is not set on this path, so a first load that fails leaves the level-up
        // unavailable and the tutorial unstarted.
        UIScreen::Close(Result{});
        return;
    }
    _isLegacyItem = _item->IsLegacy();
    if (_itemNameText) {
        _itemNameText->SetText(EquipmentHelper::GetLocalizedName(*_item));
    }
    if (_rarityText) {
        _rarityText->SetText(EquipmentHelper::ToLocalizedString(_item->Rarity()));
        // Without a palette the text keeps the colour it already has.
        if (const auto& palette = Palette::Instance()) {
            _rarityText->SetColor(palette->GetRarityColors(_item->Rarity())[kLightColor]);
        }
    }
    if (_itemCard) {
        _itemCard->Initialize(_item);
    }
    // Only the boosts listed for Common become stat lines. The item's own rarity enters later,
    // when WriteStatLines asks each boost for its value.
    _stats.clear();
    for (const GameSettings::RarityBoost& boost : descriptor->RarityBoosts()) {
        if (boost.Rarity() == ItemRarity::Common) {
            _stats.push_back(boost);
        }
    }
    _itemType = settings.GetEquipmentType(_item->Id());
    // Null for anything but a weapon, and also when WeaponAbility finds nothing; the ability zone
    // is then hidden.
    const AbilityAttackDescriptor* ability =
        _itemType == EquipmentItemType::Weapon ? WeaponAbility(_item->Id()) : nullptr;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_abilityZoneRoot,
                                                                  ability != nullptr);
    if (ability != nullptr && _abilityNameText) {
        _abilityNameText->SetKey(AbilityKey(ability->Type(), "_abname_key"));
    }
    // Set before the updates below, because IsLevelUpAvailable answers false until it is true and
    // UpdateButtonState would otherwise show the level buttons as inactive.
    _built = true;
    WriteStatLines();
    UpdateCostView();
    if (_actionButtonText) {
        _actionButtonText->SetKey(_parameters.ActionKey);
    }
    // Comes after UpdateCostView, which works out whether the storage covers the price that this
    // call reads.
    UpdateButtonState();
    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          OpenSeconds);
}

// Rewrites the whole list from the item's current level, so it serves both the first display and
// the redraw after a level-up. The ability is looked up again here instead of being kept in a
// field.
void ItemInfoScreen::WriteStatLines() {
    if (!_statsList) {
        return;
    }
    const AbilityAttackDescriptor* ability =
        _itemType == EquipmentItemType::Weapon ? WeaponAbility(_item->Id()) : nullptr;
    // The ability takes one extra line after the stats: with three stats and an ability there are
    // four lines, and index 3 is the ability. An index past _stats therefore implies a non-null
    // ability.
    const int lines = static_cast<int>(_stats.size()) + (ability != nullptr ? 1 : 0);
    // At the cap there is no next level to compare with, and a legacy item cannot be levelled, so
    // neither shows a gain.
    const bool showGain = !IsItemOnMaxLevel() && !_isLegacyItem;
    const GameSettings& settings = GameSettings::Get();
    const auto culture = Loomwork::Localization::LocalizationService::Instance().CurrentCulture();
    // The callback captures locals by reference, so Init has to finish calling it before this
    // method returns.
    _statsList->Init(lines, [&](StatView& view, int index, bool) {
        if (index >= static_cast<int>(_stats.size())) {
            const std::string name = Localized(AbilityKey(ability->Type(), "_abname_key"));
            view.SetDescription(
                name + ": "
                + Tarn::Extensions::StringExtensions::ColorizeRich(
                    ability->GetDamageString(
                        settings.GetEquipmentDescriptor(_item->Id())->GetBoosts(_item->Rarity())),
                    Palette::UpgradeGreen));
            return;
        }
        const GameSettings::Boost& boost = _stats[static_cast<std::size_t>(index)].Boost();
        const auto* type = settings.GetBoostTypeDescriptor(boost.Stat());
        // An unknown stat gives an empty key instead of a null dereference.
        view.SetDescriptionKey(type != nullptr ? type->DescriptionKey() : std::string());
        const std::string pattern = Localized(view.DescriptionKey());
        std::string text = FormatLocalized(view.DescriptionKey(), culture, pattern,
                                           Tarn::Extensions::StringExtensions::ColorizeRich(
                                               boost.ToString(*_item), Palette::UpgradeGreen));
        if (showGain) {
            // The gain is the boost's value one level up minus its value now. If level 4 gives 20
            // and level 5 gives 23, FormatValue gets 3, and a result of "3" is appended as "  +3"
            // in yellow.
            const int level = EquipmentItemRules::Level(*_item);
            const float gain =
                boost.GetValue(_item->Rarity(), level + 1, false) - boost.GetValue(*_item);
            std::string gainText = GameSettings::Boost::FormatValue(boost, gain);
            // An empty string counts as blank too, since all_of is true on an empty range; that
            // keeps front() below from being called on empty text. The unsigned char parameter
            // matters because isspace is undefined for negative values.
            const bool blank = std::all_of(gainText.begin(), gainText.end(),
                                           [](unsigned char c) { return std::isspace(c); });
            if (!blank) {
                // Some formatted values may already carry their plus sign, and a second one must
                // not be added.
                if (gainText.front() != '+') {
                    gainText.insert(gainText.begin(), '+');
                }
                text += Tarn::Extensions::StringExtensions::ColorizeRich("  " + gainText,
                                                                         Palette::UpgradeYellow);
            }
        }
        view.SetDescription(text);
    });
}

// A level above the maximum also counts as the cap. Without an item the answer is false.
bool ItemInfoScreen::IsItemOnMaxLevel() const {
    return _item && EquipmentItemRules::Level(*_item) >= EquipmentItemRules::MaxLevel(*_item);
}

// Relies on the flag from the latest UpdateCostValue and does not look at the storage itself. Call
// that first when the storage or the level may have changed.
bool ItemInfoScreen::IsLevelUpAvailable() const {
    return _built && !_isLegacyItem && !IsItemOnMaxLevel() && _isEnoughResourcesToLevelUp;
}

// Needs _item. A missing price leaves the list empty and the flag false, so having no price never
// reads as a level that costs nothing.
void ItemInfoScreen::UpdateCostValue() {
    const std::optional<std::vector<ResourcePrice>> price =
        EquipmentItemRules::NextLevelPrice(*_item);
    _nextLevelUpPrice = price.value_or(std::vector<ResourcePrice>{});
    _isEnoughResourcesToLevelUp =
        price
        && ResourcePrice::CanBeCovered(std::span<const ResourcePrice>(*price),
                                       EquipmentItemRules::kPriceStorage);
}

// Ends in one of two ways: an early return that leaves the cost zone standing, or the fall through
// to the end, which hides the zone and both level buttons. Items at the cap, items without a price
// and openers that turned the cost info off take the second way.
void ItemInfoScreen::UpdateCostView() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyItemText, _isLegacyItem);
    if (_isLegacyItem) {
        if (_parameters.UpgradeCostInfoEnabled) {
            // The zone and the level buttons keep their scene state.
            _nextLevelUpPrice.clear();
            _isEnoughResourcesToLevelUp = false;
            if (_craftCostList) {
                _craftCostList->ClearElements();
            }
            return;
        }
    } else if (!IsItemOnMaxLevel()) {
        // Switched on before the price is known; if there turns out to be nothing to show, the
        // code at the end switches it off again within the same call.
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_costZoneRoot, true);
        UpdateCostValue();
        if (!_nextLevelUpPrice.empty() && _parameters.UpgradeCostInfoEnabled) {
            if (_craftCostList) {
                _craftCostList->Init(
                    _nextLevelUpPrice,
                    [this](CraftResourceCounter& counter, const ResourcePrice& price, int, bool) {
                        counter.SetRequiredAmount(price.Amount());
                        counter.SetResourceType(price.Type());
                        counter.Initialize(_playerStorageId);
                    });
            }
            return;
        }
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_costZoneRoot, false);
    if (_levelUpButton) {
        _levelUpButton->SceneObject()->SetActive(false);
    }
    if (_maxLevelButton) {
        _maxLevelButton->SceneObject()->SetActive(false);
    }
}

// The button root follows the opener's choice alone. When it is hidden, the state modules are left
// as they are.
void ItemInfoScreen::UpdateButtonState() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_buttonsRoot,
                                                                  _parameters.ButtonsEnabled);
    if (!_parameters.ButtonsEnabled) {
        return;
    }
    const bool available = IsLevelUpAvailable();
    if (_levelUpButtonStateModule) {
        _levelUpButtonStateModule->SetIsButtonActive(available);
    }
    if (_maxLevelButtonStateModule) {
        _maxLevelButtonStateModule->SetIsButtonActive(available);
    }
}

bool ItemInfoScreen::PayAndLevelUp() {
    // The storage may have changed since the view was built: the price and the storage are read
    // again, so a level is never given for less than its price.
    UpdateCostValue();
    if (!IsLevelUpAvailable()) {
        return false;
    }
    // A copy, so the loop below charges the price that was just checked even if the member is
    // recomputed while the level or the storage changes.
    const std::vector<ResourcePrice> price = _nextLevelUpPrice;
    EquipmentItemRules::LevelUp(*_item);
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        for (const ResourcePrice& each : price) {
            storage->RemoveResource(std::string(EquipmentItemRules::kPriceStorage), each.Type(),
                                    each.Amount(), LevelUpPlacement);
        }
    }
    return true;
}

// A refused press still refreshes the buttons, because PayAndLevelUp has just reread the storage
// and the level may no longer be affordable. During the close nothing is paid.
void ItemInfoScreen::LevelUpOnce() {
    if (IsClosing() || !PayAndLevelUp()) {
        UpdateButtonState();
        return;
    }
    ReportLevelUp();
}

void ItemInfoScreen::LevelUpToMax() {
    // The first level is paid outside the loop so that a press that buys nothing skips
    // ReportLevelUp, with its feedback and event.
    if (IsClosing() || !PayAndLevelUp()) {
        UpdateButtonState();
        return;
    }
    // Each pass checks the price of the level reached so far, and the loop ends at the cap, at a
    // missing price or when the storage falls short. With 35 stored and prices of 10, 20 and 30,
    // it pays 10 and 20 and stops with 5 left.
    while (PayAndLevelUp()) {
    }
    ReportLevelUp();
}

// Runs after the item has changed. UpdateCostView must precede UpdateButtonState: after a single
// level-up the flag still describes the level just bought, with the storage as it was before
// paying.
void ItemInfoScreen::ReportLevelUp() {
    if (_itemCard) {
        _itemCard->UpdateLevelText();
    }
    WriteStatLines();
    UpdateCostView();
    UpdateButtonState();
    BuildingsServices::Current().PlayItemFeedback(ItemFeedback::Upgrade);
    // Raised once the view is up to date, so a listener that reads this screen finds the new price
    // and button state.
    ItemLevelUp.Raise();
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        save->UpgradeEquipmentEvent(_item);
    }
}

// The pointer is hidden first, since it may still be aimed at this button.
void ItemInfoScreen::PressAction() {
    BuildingsServices::Current().HideTutorial();
    Close(Result{.IsActionButtonPressed = true});
}

void ItemInfoScreen::Update() {
    // Waits until the canvas group accepts input, so the pointer does not appear over a popup that
    // cannot be pressed yet. The flag is set before the call, which limits it to one run per
    // screen object.
    if (_built && !_tutorialDone && !IsClosing() && _canvasGroup && _canvasGroup->Interactable()) {
        _tutorialDone = true;
        RunFirstItemTutorial();
    }
}

// Without a save area or an action button the steps stay untouched, so a later opening can still
// show the pointer.
void ItemInfoScreen::RunFirstItemTutorial() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (save == nullptr || !_actionButton) {
        return;
    }
    auto* target = _actionButton->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
    const auto point = [target] {
        if (target != nullptr) {
            BuildingsServices::Current().ShowClickTutorial(*target);
        }
    };
    // Step 2 is the one this screen answers; moving it to 3 keeps the pointer from returning at
    // the next opening. When both tutorials stand at 2, the equipped-item one goes first and the
    // sword one waits for another opening.
    if (save->FirstEquippedItemTutorialStep() == 2) {
        point();
        save->SetFirstEquippedItemTutorialStep(3);
    } else if (save->FirstSwordTutorialStep() == 2) {
        point();
        save->SetFirstSwordTutorialStep(3);
    }
}

void ItemInfoScreen::Close() {
    Close(Result{});
}

void ItemInfoScreen::Close(const Result& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The callback runs when the fade is over, so it holds a Ref it can test in case the screen is
    // gone by then, and a copy of the result, since Close() passes a temporary.
    PopOut(this, _shade, _canvasGroup, CloseSeconds,
           [self = Engine::Ref<ItemInfoScreen>::From(this), result] {
               if (self) {
                   // The qualified name reaches the base close. A plain Close(result) would enter
                   // this override again, whose BeginClosing check guards against repeats.
                   self->UIScreen::Close(result);
               }
           });
}

// While the popup is not yet interactable or is already closing, the press is suppressed instead
// of starting a close.
void ItemInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && _canvasGroup && _canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// The click handlers hold a bare this, and the pop animations were started with this as their
// owner, so both are ended before the base is destroyed.
void ItemInfoScreen::OnDestroy() {
    _clicks.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ItemInfoScreen)

void RegisterItemInfoScreenComponentTypes() {
    Engine::ComponentTypes::Register<Loomwork::UI::ButtonStateModule>();
    Engine::ComponentTypes::Register<ItemInfoScreen>();
}

void ShowItemInfoScreen(ItemInfoParameters parameters,
                        std::function<void(const ItemInfoResult&)> closed) {
    ItemInfoScreen::Show(std::move(parameters), std::move(closed));
}

}  // namespace Game
