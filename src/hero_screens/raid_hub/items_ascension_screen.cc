/*
 * Switches the popup between an empty view and a picked-item view, following the selector's
 * events. OnLoaded may first prepare the guided ascension; SetUp then subscribes to the selector
 * and the button, so a pick fills the view and a deselection empties it. A press runs Ascend,
 * which changes the real item, locks the window and leaves the redraw to Refresh half a second
 * later. _selectedItem is the inventory's own item, while _targetItem is a copy made only for the
 * preview. _hintOpen holds back the button and the selector's unlocking while the spheres' popup
 * is up.
 */
#include "hero_screens/raid_hub/items_ascension_screen.h"

#include <string>
#include <utility>

#include "buildings/buildings_services.h"
#include "hero_screens/raid_hub/spheres_hint.h"
#include "hud/item_ascension_vfx_brush.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/equipment_item_rules.h"
#include "player/equipment/equipment_texts.h"
#include "production/arena_drop_controller.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// A range test over the enum's values: it holds only while the sphere types stay together between
// OrbUncommon and OrbLegend. A new type inserted between those two would count as a sphere as
// well.
bool IsAscensionSphere(ResourceType type) {
    return type >= ResourceType::OrbUncommon && type <= ResourceType::OrbLegend;
}

// The item's next-rarity price; empty when the settings hold none.
std::vector<ResourcePrice> AscensionPriceOf(const EquipmentItem& item) {
    // Callers cannot tell a missing price from an empty one, and they treat both as an item that
    // cannot be ascended.
    const std::vector<ResourcePrice>* price = GameSettings::Get().GetAscensionPrice(item);
    return price ? *price : std::vector<ResourcePrice>{};
}

}  // namespace

// Falls back to the default storage id when the selector or its storage is absent, so the price
// can still be read and paid.
std::string ItemsAscensionScreen::StorageName() const {
    if (_inventorySelector && _inventorySelector->PlayerStorage()) {
        return _inventorySelector->PlayerStorage()->Id();
    }
    return std::string(PlayerStorage::kPlayerStorageId);
}

void ItemsAscensionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    if (equipment && equipment->IsFirstAscensionTutorial()) {
        // Cleared first: an interrupted tutorial does not come back.
        equipment->SetIsFirstAscensionTutorial(false);
        // Must run before SetUp, which initialises the selector: the weapon has to be in the
        // inventory by then for the loop below to find its card.
        PrepareTutorial();
    }
    SetUp();
    if (_tutorialWeapon && _inventorySelector) {
        for (const auto& card : _inventorySelector->EquipmentCards()) {
            // Compared by pointer, so another weapon with the same id is not taken for the
            // prepared one. When no card matches, the step stays None and no guide appears.
            if (card && card->GetItem() == _tutorialWeapon) {
                card->Transform().SetAsFirstSibling();
                _tutorialStep = TutorialStep::PointAtCard;
                PointAt(Engine::Ref<Engine::SceneObject>(card->SceneObject()));
                break;
            }
        }
    }
    PopupScreen::OnLoaded(parameters);
}

// Leaves _tutorialWeapon null when either save area is absent, and OnLoaded then skips the guide.
// A weapon is created and collected only when the arena controller offers none.
void ItemsAscensionScreen::PrepareTutorial() {
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!equipment || !storage) {
        return;
    }
    _tutorialWeapon = ArenaDropController::TryToGetWeaponForAscensionTutorial();
    if (!_tutorialWeapon) {
        _tutorialWeapon = std::make_shared<EquipmentItem>(GameSettings::Get().DefaultArenaWeapon(),
                                                          ItemRarity::Common, 1);
        equipment->CollectItem(_tutorialWeapon, TutorialPlacement, false);
    }
    for (const ResourcePrice& entry : AscensionPriceOf(*_tutorialWeapon)) {
        // Only the shortfall is added: with a price of 5 and 3 held, 2 are given; with 7 held the
        // result is -2 and nothing is given. An item without a price adds nothing.
        const int missing = entry.Amount() - storage->GetResource(StorageName(), entry.Type());
        if (missing > 0) {
            storage->AddResource(StorageName(), entry.Type(), missing, TutorialPlacement, true);
        }
    }
}

void ItemsAscensionScreen::SetUp() {
    // Dropping the old subscriptions first keeps a repeated set-up from handling one event twice.
    _subscriptions.clear();
    if (_inventorySelector) {
        _inventorySelector->Initialize([](EquipmentItemCard& card) {
            if (card.GetItem()) {
                card.SetUpgradeBadge(EquipmentItemRules::IsAscensionAvailable(*card.GetItem()));
            }
        });
        _subscriptions.push_back(
            _inventorySelector->ItemSelected.Subscribe([this](EquipmentItemCard& card) {
                _selectedItem = card.GetItem();
                SetUpItemView();
                // The guide moves on at the first pick, whichever card it was. Later picks find
                // PointAtButton and leave the pointer where it is.
                if (_tutorialStep == TutorialStep::PointAtCard && _ascensionButton) {
                    _tutorialStep = TutorialStep::PointAtButton;
                    PointAt(Engine::Ref<Engine::SceneObject>(_ascensionButton->SceneObject()));
                }
            }));
        _subscriptions.push_back(
            _inventorySelector->ItemDeselected.Subscribe([this] { DeselectedView(); }));
        _subscriptions.push_back(_inventorySelector->AvailabilityChanged.Subscribe([this](bool on) {
            // The selector reports false when its panel starts moving and true when it settles. A
            // move that ends while the hint is open or the window is closing must not unlock the
            // window.
            if (_canvasGroup && !IsClosing() && !_hintOpen) {
                _canvasGroup->SetInteractable(on);
            }
        }));
    }
    if (_sourceItemCard) {
        _sourceItemCard->Initialize(nullptr);
    }
    if (_targetItemCard) {
        _targetItemCard->Initialize(nullptr);
    }
    DeselectedView();
    if (_ascensionButton) {
        _subscriptions.push_back(_ascensionButton->OnClick.Subscribe([this] { Ascend(); }));
    }
    CloseOnPress(_closeButton);
    AnalyticsHelper::AscensionOpen();
}

void ItemsAscensionScreen::SetUpItemView() {
    if (!_selectedItem) {
        return;
    }
    if (_itemNameTitle) {
        _itemNameTitle->SetText(EquipmentHelper::GetLocalizedName(*_selectedItem));
    }
    if (_sourceItemCard) {
        _sourceItemCard->Initialize(_selectedItem);
    }
    // The next rarity is shown on a copy, so that a mere pick does not change the player's item.
    // Ascend later calls Reforge with the same kind of argument on the real one, which keeps
    // preview and result in step.
    _targetItem = std::make_shared<EquipmentItem>(EquipmentItem::CopyOf(*_selectedItem));
    EquipmentItemRules::Reforge(*_targetItem, _targetItem->StoredLevel());
    if (_targetItemCard) {
        _targetItemCard->Initialize(_targetItem);
    }
    if (_inventorySelector) {
        // Clears the marks of the item picked before. Without it, going from a price of 5 gold and
        // 1 sphere to one of 2 gold would leave the sphere's minimum of 1 standing.
        _inventorySelector->ResetMaterialsMinValues();
    }
    const std::vector<ResourcePrice> price = AscensionPriceOf(*_selectedItem);
    if (price.empty()) {
        if (_inventorySelector) {
            // The reset raises ItemDeselected, so DeselectedView has already emptied both items by
            // the time this method returns. This is also how the view empties after an ascension
            // to a rarity with no further price.
            _inventorySelector->ResetSelection();
        }
        return;
    }
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    // These subscriptions belong to the price on show, so they are kept apart from _subscriptions
    // and renewed with each price.
    _costInfo.clear();
    if (_costView) {
        // The callback borrows the local storage pointer by reference, so it is valid only while
        // Init runs and must not be kept.
        _costView->Init(price, [this, &storage](InventoryMaterialCard& card,
                                                const ResourcePrice& entry, int, bool) {
            const int held = storage ? storage->GetResource(StorageName(), entry.Type()) : 0;
            card.SceneObject()->SetName(std::string(Runtime::EnumName(entry.Type())));
            card.SetResourceType(entry.Type());
            // The held amount is written into the format and the price fills the placeholder: 3
            // held of 5 gives the format "3/{0}", then the count 5, shown in red because 3 < 5.
            // Without a storage area the held amount counts as 0.
            card.SetCustomCounterFormat(std::to_string(held) + "/{0}");
            card.SetCount(entry.Amount());
            card.SetCounterRed(held < entry.Amount());
            card.UpdateState();
            // A request for information on any of the price's cards, gold included, opens the
            // spheres' hint.
            _costInfo.push_back(card.InfoRequested.Subscribe([this] { ShowSpheresHint(); }));
            if (_inventorySelector) {
                _inventorySelector->SetMaterialMinValueTo(entry.Type(), entry.Amount());
            }
        });
    }
    if (_inventorySelector) {
        // The colours follow the rarity about to be reached, not the one the item has now.
        _inventorySelector->SetRarityColors(_targetItem->Rarity());
    }
    if (_ascensionVfxBrush) {
        if (const auto& palette = Palette::Instance()) {
            _ascensionVfxBrush->SetColors(palette->GetRarityColors(_targetItem->Rarity()));
        }
    }
}

// Serves both as the first view, from SetUp, and as the answer to a deselection. Clearing
// _selectedItem also disarms the button, because Ascend returns at once without an item.
void ItemsAscensionScreen::DeselectedView() {
    _selectedItem = nullptr;
    _targetItem = nullptr;
    if (_sourceItemCard) {
        _sourceItemCard->Initialize(nullptr);
    }
    if (_targetItemCard) {
        _targetItemCard->Initialize(nullptr);
    }
    if (_itemNameTitle) {
        _itemNameTitle->SetText("");
    }
    if (_costView) {
        // Three placeholder cards stand in for a price while nothing is picked.
        _costView->Init(3, [](InventoryMaterialCard& card, int, bool) {
            card.SceneObject()->SetName("EmptyCost");
            card.SetResourceType(ResourceType::None);
            card.SetCustomCounterFormat("");
            card.SetCounterRed(false);
            card.UpdateState();
        });
    }
    if (_inventorySelector) {
        _inventorySelector->SetRarityColors(ItemRarity::Common);
        _inventorySelector->RefreshTitle();
    }
}

// Checks the whole price before touching anything, then pays, raises the item and only afterwards
// tells the listeners, the save areas and the guide.
void ItemsAscensionScreen::Ascend() {
    if (!_selectedItem || _selectedItem->IsLegacy() || _hintOpen) {
        return;
    }
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return;
    }
    // Read again: the storage may have changed since the price was shown.
    const std::vector<ResourcePrice> price = AscensionPriceOf(*_selectedItem);
    if (price.empty()) {
        return;
    }
    bool enough = true;
    bool enoughSpheres = true;
    for (const ResourcePrice& entry : price) {
        if (storage->GetResource(StorageName(), entry.Type()) < entry.Amount()) {
            enough = false;
            // Turns false as soon as one missing part is a sphere. Short of gold alone it stays
            // true and the press does nothing; short of gold and a sphere it ends false and the
            // hint opens.
            enoughSpheres = enoughSpheres && !IsAscensionSphere(entry.Type());
        }
    }
    if (!enough) {
        if (!enoughSpheres) {
            ShowSpheresHint();
        }
        return;
    }
    // Reached only when each entry was covered, so a shortage never leaves the price partly paid.
    for (const ResourcePrice& entry : price) {
        storage->RemoveResource(StorageName(), entry.Type(), entry.Amount(), Placement);
    }
    // An own reference keeps the item at hand for the calls below, even if a listener of
    // ItemAscended causes a deselection that clears _selectedItem.
    const std::shared_ptr<EquipmentItem> item = _selectedItem;
    EquipmentItemRules::Reforge(*item, item->StoredLevel());
    // Reported after Reforge, so the rarity sent is the new one.
    AnalyticsHelper::AscensionDone(item->Id(), std::string(Runtime::EnumName(item->Rarity())),
                                   EquipmentItemRules::Level(*item));
    BuildingsServices::Current().PlayItemFeedback(ItemFeedback::Upgrade);
    ItemAscended.Raise(*item);
    // Locked until Refresh, so that a second press cannot pay for another step while the old view
    // is still shown.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    // The callback holds a Ref and tests it, because the screen may be gone before the delay ends.
    // Unscaled time keeps the wait independent of the game's time scale.
    Engine::Tweens::Sequence()
        .AppendInterval(RefreshDelaySeconds)
        .AppendCallback([self = Engine::Ref<ItemsAscensionScreen>::From(this)] {
            if (self) {
                self->Refresh();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
        equipment->AscendEquipmentEvent(item);
    }
    if (const auto missions = CurrentSaveArea<MissionsArea>()) {
        missions->CompleteMissionAction(MissionAction);
    }
    if (_tutorialStep == TutorialStep::PointAtButton) {
        // Done also tells OnDestroy that there is no pointer of this screen left to hide.
        _tutorialStep = TutorialStep::Done;
        if (const auto& tutorial = TutorialController::Instance()) {
            tutorial->HideAll();
        }
    }
}

// Runs after the delay and brings the cards, their order and the badges up to date before the
// window is unlocked.
void ItemsAscensionScreen::Refresh() {
    if (_inventorySelector) {
        const bool stays = _inventorySelector->UpdateSelectedCard(false);
        _inventorySelector->ResortInventory();
        for (const auto& card : _inventorySelector->EquipmentCards()) {
            if (card && card->GetItem()) {
                card->SetUpgradeBadge(EquipmentItemRules::IsAscensionAvailable(*card->GetItem()));
            }
        }
        // UpdateSelectedCard answers false when nothing is selected, and there is then no view to
        // rebuild. Otherwise the ascended item is shown afresh with its next price, or the
        // selection is reset if it has none.
        if (stays) {
            SetUpItemView();
        }
    }
    if (_canvasGroup && !IsClosing()) {
        _canvasGroup->SetInteractable(true);
    }
}

void ItemsAscensionScreen::ShowSpheresHint() {
    if (_hintOpen || IsClosing()) {
        return;
    }
    _hintOpen = true;
    // A result of None means no place was chosen, so the altar stays open and usable. Any other
    // result is passed on as this screen's own result. The Ref covers a screen destroyed before
    // the popup answers.
    ShowSpheresHintOver(_canvasGroup, [self = Engine::Ref<ItemsAscensionScreen>::From(this)](
                                          ResourceHintResult result) {
        if (self) {
            self->_hintOpen = false;
            if (result != ResourceHintResult::None) {
                self->Close(result);
            }
        }
    });
}

// Needs the tutorial controller and a live target. Without them nothing is drawn, but the callers
// have already set the step, so the guide's state still advances.
void ItemsAscensionScreen::PointAt(const Engine::Ref<Engine::SceneObject>& target) {
    const auto& tutorial = TutorialController::Instance();
    if (!tutorial || !target) {
        return;
    }
    if (const auto& shade = tutorial->Shade()) {
        TutorialShadeExtensions::ShowBindedToRectTransform(
            *shade, target->GetComponent<Engine::UI::RectTransform>());
    }
    if (const Engine::Ref<ClickTutorial> click = tutorial->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*click, target, {0, -20, 0});
    }
}

void ItemsAscensionScreen::OnDestroy() {
    _subscriptions.clear();
    _costInfo.clear();
    // HideAll is called only while this screen's guide is under way, so closing the altar at other
    // times leaves the tutorial overlays alone.
    if (_tutorialStep == TutorialStep::PointAtCard
        || _tutorialStep == TutorialStep::PointAtButton) {
        if (const auto& tutorial = TutorialController::Instance()) {
            tutorial->HideAll();
        }
    }
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ItemsAscensionScreen)
ENGINE_COMPONENT_TYPE(ItemsAscensionScreen)

}  // namespace Game
