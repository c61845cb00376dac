/*
 * Shows what an item would give back and, at the press, takes it apart. DescensionResultOf decides
 * both the refund and whether the item is destroyed or merely reset; the view and Descend each
 * call it, so display and payment follow the same rules. A press changes the item, credits the
 * storage, plays the effects and locks the window, and PostProcess updates the selector after a
 * delay. Picks and deselections from the selector switch between the item's view and the empty
 * one.
 */
#include "hero_screens/raid_hub/items_descension_screen.h"

#include <algorithm>
#include <map>
#include <utility>

#include "buildings/buildings_services.h"
#include "hud/ui_poof_fx.h"
#include "hud/ui_resource_poof_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "player/equipment/equipment_item_rules.h"
#include "player/equipment/equipment_texts.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "settings/player_character_types.h"

namespace Game {

namespace {

// A null list adds nothing, so a missing settings entry simply contributes no refund.
void AppendPrices(std::vector<ResourcePrice>& to, const std::vector<ResourcePrice>* prices) {
    if (prices) {
        to.insert(to.end(), prices->begin(), prices->end());
    }
}

// Lets lookups that return an optional list go through the same path as those that return a
// pointer.
void AppendPrices(std::vector<ResourcePrice>& to,
                  const std::optional<std::vector<ResourcePrice>>& prices) {
    if (prices) {
        AppendPrices(to, &*prices);
    }
}

// Summed per resource, in the resources' value order; sums saturate.
std::vector<ResourcePrice> SummedByType(const std::vector<ResourcePrice>& prices) {
    // Summing in long long avoids int overflow before the clamp: two entries of 2000000000 make
    // 4000000000, which is then cut to 2147483647. A negative sum becomes 0.
    std::map<ResourceType, long long> sums;
    for (const ResourcePrice& price : prices) {
        sums[price.Type()] += price.Amount();
    }
    std::vector<ResourcePrice> summed;
    for (const auto& [type, amount] : sums) {
        summed.emplace_back(type, static_cast<int>(std::clamp<long long>(amount, 0, 2147483647)));
    }
    return summed;
}

}  // namespace

// Writes destroys on every call and returns the matching refund. A destroyed item gives its fixed
// destruction result; any other gives back the ascension and level-up prices up to its present
// state, limited to the important resources.
std::vector<ResourcePrice> DescensionResultOf(const EquipmentItem& item, bool& destroys) {
    const GameSettings& settings = GameSettings::Get();
    const EquipmentItemType kind = settings.GetEquipmentType(item.Id());
    // Stays null for anything but a weapon, and the branches below then skip the prices that
    // depend on a weapon type.
    const WeaponDescriptor* weapon =
        kind == EquipmentItemType::Weapon
            ? settings.GetPlayerCharacterSettings().GetWeaponDescriptor(item.Id())
            : nullptr;
    std::vector<ResourcePrice> result;
    destroys = EquipmentItemRules::IsBasic(item) || item.IsLegacy();
    if (destroys) {
        // Legacy is tested before the kind, so a legacy weapon is paid by rarity and not by its
        // weapon type.
        if (item.IsLegacy()) {
            AppendPrices(result, settings.GetLegacyItemShatterResult(item.Rarity()));
        } else if (kind == EquipmentItemType::Weapon) {
            if (weapon) {
                AppendPrices(result, settings.GetWeaponDestructionResult(
                                         weapon->WeaponType(),
                                         weapon->AbilityAttackType() != AbilityAttackType::None));
            }
        } else {
            AppendPrices(result, settings.GetEquipmentDestructionResult(kind));
        }
        // Returned before the filter at the end: a destruction result is given whole, with
        // unimportant resources included.
        return SummedByType(result);
    }
    for (const auto& member : Runtime::EnumMembers<ItemRarity>()) {
        // Prices are stored under the rarity they lead to, so Common has none to return. An
        // Uncommon item gets the Uncommon price back, and a Rare one gets both the Uncommon and
        // the Rare price.
        if (member.value > ItemRarity::Common && member.value <= item.Rarity()) {
            AppendPrices(result, settings.GetAscensionPrice(item.Id(), member.value));
        }
    }
    // The price at a level is that of leaving it, so the item's own level is not counted. A stored
    // level of 4 returns the prices for 1, 2 and 3; a level of 1 returns none.
    for (int level = 1; level < item.StoredLevel(); ++level) {
        if (kind == EquipmentItemType::Weapon) {
            if (weapon) {
                AppendPrices(result, settings.GetWeaponLevelUpPrice(weapon->WeaponType(), level));
            }
        } else {
            AppendPrices(result, settings.GetEquipmentLevelUpPrice(kind, level));
        }
    }
    const std::vector<ResourceType>& important = settings.ImportantResources();
    // Resources outside the settings' important list are not refunded. If none of them is on it,
    // the result is empty and the item is still reset.
    std::erase_if(result, [&important](const ResourcePrice& price) {
        return std::ranges::find(important, price.Type()) == important.end();
    });
    return SummedByType(result);
}

void ItemsDescensionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _subscriptions.clear();
    if (_resourcesGrid) {
        // Taken before DeselectedView and ShowResources write to the grid, since this is the
        // column count they later restore.
        _flexibleColumns = _resourcesGrid->ConstraintCount();
    }
    if (_inventorySelector) {
        _inventorySelector->Initialize({});
        _subscriptions.push_back(
            _inventorySelector->ItemSelected.Subscribe([this](EquipmentItemCard& card) {
                _selectedItem = card.GetItem();
                SetUpItemView();
            }));
        _subscriptions.push_back(
            _inventorySelector->ItemDeselected.Subscribe([this] { DeselectedView(); }));
        _subscriptions.push_back(_inventorySelector->AvailabilityChanged.Subscribe([this](bool on) {
            // The selector locks the window while its panel moves and unlocks it afterwards, but a
            // closing window is left as it is.
            if (_canvasGroup && !IsClosing()) {
                _canvasGroup->SetInteractable(on);
            }
        }));
    }
    DeselectedView();
    if (_descensionButton) {
        _subscriptions.push_back(_descensionButton->OnClick.Subscribe([this] { Descend(); }));
    }
    CloseOnPress(_closeButton);
    PopupScreen::OnLoaded(parameters);
    AnalyticsHelper::DescensionOpen();
}

void ItemsDescensionScreen::SetUpItemView() {
    if (!_selectedItem) {
        return;
    }
    if (_itemNameTitle) {
        _itemNameTitle->SetText(EquipmentHelper::GetLocalizedName(*_selectedItem));
    }
    if (_sourceItemCard) {
        _sourceItemCard->Initialize(_selectedItem);
    }
    // Fills _destroys through the reference, and the slot and the button text below depend on it.
    _resources = DescensionResultOf(*_selectedItem, _destroys);
    if (_descendedSlot) {
        // A destroyed item leaves nothing to show in the slot. It is switched before
        // ShowResources, which asks whether the slot is shown.
        _descendedSlot->SetActive(!_destroys);
    }
    if (_descensionButtonText) {
        _descensionButtonText->SetKey(_destroys ? DestroyKey : DescendKey);
    }
    ShowResources(_resources);
    if (_inventorySelector) {
        _inventorySelector->SetRarityColors(_selectedItem->Rarity());
    }
}

void ItemsDescensionScreen::ShowResources(const std::vector<ResourcePrice>& resources) {
    if (_resourcesView) {
        _resourcesView->Init(
            resources, [](InventoryMaterialCard& card, const ResourcePrice& entry, int, bool) {
                card.SceneObject()->SetName(std::string(Runtime::EnumName(entry.Type())));
                card.SetResourceType(entry.Type());
                card.SetCount(entry.Amount());
                card.UpdateState();
            });
    }
    // Exactly two resources with the slot shown get 3 columns. One or three resources, or two with
    // the slot hidden, go back to the count read at load.
    _fixedColumns = resources.size() == 2 && IsDescendedSlotShown();
    if (_resourcesGrid) {
        _resourcesGrid->SetConstraintCount(_fixedColumns ? 3 : _flexibleColumns);
    }
}

// Used at load and on each deselection. Clearing _selectedItem also makes Descend ignore the
// button.
void ItemsDescensionScreen::DeselectedView() {
    _selectedItem = nullptr;
    _resources.clear();
    _destroys = false;
    if (_sourceItemCard) {
        _sourceItemCard->Initialize(nullptr);
    }
    if (_itemNameTitle) {
        _itemNameTitle->SetText("");
    }
    if (_descendedSlot) {
        _descendedSlot->SetActive(true);
    }
    // A single entry of type None keeps one blank card in the list.
    ShowResources({ResourcePrice(ResourceType::None, 0)});
    _fixedColumns = false;
    if (_resourcesGrid) {
        _resourcesGrid->SetConstraintCount(_flexibleColumns);
    }
    if (_inventorySelector) {
        _inventorySelector->SetRarityColors(ItemRarity::Common);
        _inventorySelector->RefreshTitle();
    }
}

// Works from a fresh result and local copies, not from _resources and _destroys, which belong to
// the view.
void ItemsDescensionScreen::Descend() {
    if (!_selectedItem || IsClosing()) {
        return;
    }
    // Holds the item through the whole method: its id is still needed for analytics after
    // RemoveItem has taken it out of the inventory.
    const std::shared_ptr<EquipmentItem> item = _selectedItem;
    // Rarity and level are copied before the reset, so that analytics reports the item as it was.
    const std::string rarity(Runtime::EnumName(item->Rarity()));
    const int level = item->StoredLevel();
    bool destroys = false;
    // Has to come before the item changes, because the refund is worked out from its rarity and
    // stored level.
    const std::vector<ResourcePrice> resources = DescensionResultOf(*item, destroys);
    // The item changes before the refund is given, so the refund can never come twice.
    if (destroys) {
        if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
            equipment->RemoveItem(item, Placement);
        }
    } else {
        EquipmentItemRules::ResetAllUpgrades(*item);
    }
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    const std::string storageName = _inventorySelector && _inventorySelector->PlayerStorage()
                                        ? _inventorySelector->PlayerStorage()->Id()
                                        : std::string(PlayerStorage::kPlayerStorageId);
    if (storage) {
        for (const ResourcePrice& entry : resources) {
            storage->AddResource(storageName, entry.Type(), entry.Amount(), Placement);
        }
    }
    if (_resourcePoofFx && !resources.empty()) {
        std::map<ResourceType, int> icons;
        for (const ResourcePrice& entry : resources) {
            // A type's first lookup creates a 0, and SafePlus keeps the total within range. With
            // an empty refund the effect is not played at all.
            icons[entry.Type()] = Runtime::SafePlus(icons[entry.Type()], entry.Amount());
        }
        _resourcePoofFx->Play(icons);
    }
    AnalyticsHelper::DescensionDone(item->Id(), rarity, level);
    if (_poofFx) {
        _poofFx->Play();
    }
    BuildingsServices::Current().PlayItemFeedback(ItemFeedback::Downgrade);
    if (_canvasGroup) {
        // Stays locked until PostProcess, so the button cannot be pressed again while the selector
        // still shows the old card.
        _canvasGroup->SetInteractable(false);
    }
    Engine::Tweens::Sequence()
        .AppendInterval(RefreshDelaySeconds)
        .AppendCallback([self = Engine::Ref<ItemsDescensionScreen>::From(this), destroys] {
            if (self) {
                self->PostProcess(destroys);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// A destroyed item's card is removed. A reset item keeps its card, which is refreshed before the
// sorting so that the order follows its new state.
void ItemsDescensionScreen::PostProcess(bool destroyed) {
    if (_inventorySelector) {
        if (destroyed) {
            _inventorySelector->RemoveSelectedCard();
        } else {
            (void)_inventorySelector->UpdateSelectedCard(true);
            _inventorySelector->ResortInventory();
        }
    }
    if (_canvasGroup && !IsClosing()) {
        _canvasGroup->SetInteractable(true);
    }
}

void ItemsDescensionScreen::OnDestroy() {
    // The handlers capture a bare this, so they are dropped before the base class tears the screen
    // down.
    _subscriptions.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ItemsDescensionScreen)
ENGINE_COMPONENT_TYPE(ItemsDescensionScreen)

}  // namespace Game
