/*
 * Runs the hero screen from its first values to its last check. Awake subscribes to the attack and
 * health values; OnLoaded records what is worn, fills the slots and then loads the inventory
 * pages, whose filter reads those slots. Presses lead to child popups, with one shared lock
 * keeping a second from opening, and their results change the save first and then the slots and
 * pages. Close passes through an interstitial request before the base screen closes. OnDestroy
 * compares the current state with the recorded one to decide whether the public profile needs a
 * sync.
 */
#include "hero_screens/hero_screen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_services.h"
#include "hero_screens/backpack_card.h"
#include "hero_screens/backpack_collection_notification.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/inventory_backpacks_tab.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hero_screens/inventory_material_card.h"
#include "hero_screens/inventory_sorting.h"
#include "hero_screens/item_info_screen.h"
#include "hud/player_name_field.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/equipment_item_rules.h"
#include "player/equipment/equipment_services.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/player_character_settings.h"
#include "settings/small_catalogues.h"
#include "ui/screens/back_button_handler.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// Rounded to the nearest integer, halves to even (2.5 shows 2, 3.5 shows 4).
int RoundHalfToEven(float value) {
    // nearbyint follows the current floating-point rounding mode, whose default is halves to even;
    // std::round would turn 2.5 into 3.
    return static_cast<int>(std::nearbyint(value));
}

std::string KindName(const std::shared_ptr<EquipmentItem>& item) {
    return item ? std::string(Runtime::EnumName(GameSettings::Get().GetEquipmentType(item->Id())))
                : std::string("None");
}

// Either item may be null: it is then reported with an empty id, the kind "None" and level 0.
// Putting an item into an empty slot has a null removed item, and taking one off has a null
// equipped item.
void TrackChange(const std::shared_ptr<EquipmentItem>& equipped,
                 const std::shared_ptr<EquipmentItem>& removed) {
    AnalyticsHelper::TrackEquipmentChanged(
        equipped ? equipped->Id() : std::string(), KindName(equipped),
        equipped ? equipped->StoredLevel() : 0, removed ? removed->Id() : std::string(),
        KindName(removed), removed ? removed->StoredLevel() : 0);
}

// Sorting the pairs into a set makes the comparison in CheckProfile independent of the order in
// which the save lists them.
std::set<std::pair<EquipmentItemType, Runtime::Guid>>
AsSet(const std::vector<std::pair<EquipmentItemType, Runtime::Guid>>& pairs) {
    return {pairs.begin(), pairs.end()};
}

// Copies the pairs out, so the list taken at loading stays as it was while the save changes.
std::vector<std::pair<EquipmentItemType, Runtime::Guid>> WornPairs(const EquipmentArea& save) {
    std::vector<std::pair<EquipmentItemType, Runtime::Guid>> pairs;
    for (const auto& [kind, key] : save.GetEquippedItems()) {
        pairs.emplace_back(kind, key);
    }
    return pairs;
}

}  // namespace

// HeroEquipControl

void HeroEquipControl::Init(const std::map<EquipmentItemType, Item>& equipment) {
    for (const Engine::Ref<EquipmentItemSlot>& slot : _currentEquipment) {
        if (!slot) {
            continue;
        }
        const auto found = equipment.find(slot->EquipmentType());
        // A kind missing from the map clears its slot, so calling this again leaves no item from
        // an earlier call.
        slot->SetItem(found != equipment.end() ? found->second : nullptr);
        slot->RefreshView();
    }
}

void HeroEquipControl::UpdateSummary(StatType statType, float value) {
    for (const Engine::Ref<EquipmentSummary>& summary : _equipmentSummary) {
        // Only the first stat a summary lists is compared; a summary that lists this stat second
        // is passed over.
        if (summary && !summary->StatsTypes().empty()
            && summary->StatsTypes().front() == statType) {
            // The flag stays false until the screen has loaded, so the values that arrive during
            // Awake appear without a change counter.
            summary->TryUpdateText(static_cast<float>(RoundHalfToEven(value)), _showStatsUpdate);
            return;
        }
    }
}

Engine::Ref<EquipmentItemSlot> HeroEquipControl::GetEquipmentSlot(EquipmentItemType type) const {
    for (const Engine::Ref<EquipmentItemSlot>& slot : _currentEquipment) {
        if (slot && slot->EquipmentType() == type) {
            return slot;
        }
    }
    return {};
}

std::vector<Runtime::Guid> HeroEquipControl::CurrentEquipment() const {
    std::vector<Runtime::Guid> keys;
    for (const Engine::Ref<EquipmentItemSlot>& slot : _currentEquipment) {
        // A missing slot still adds an empty key, which keeps the result the same length and order
        // as the slots.
        keys.push_back(slot ? slot->ItemKey() : Runtime::Guid());
    }
    return keys;
}

void HeroEquipControl::UpdateLevelUpMarks() {
    for (const Engine::Ref<EquipmentItemSlot>& slot : _currentEquipment) {
        if (slot) {
            slot->UpdateUpgradeBadgeAsLevelUp();
        }
    }
}

// Subscribes to the slots present at this moment. Slots given by a later SetParts are heard from
// the next enabling on.
void HeroEquipControl::OnEnable() {
    for (const Engine::Ref<EquipmentItemSlot>& slot : _currentEquipment) {
        if (slot) {
            _presses.push_back(slot->Pressed.Subscribe(
                [this](EquipmentItemCardBase& card) { EquipmentCardPressed.Raise(card); }));
        }
    }
}

void HeroEquipControl::OnDisable() {
    // Dropping the scoped subscriptions ends them; otherwise enabling the control again would
    // raise EquipmentCardPressed twice for one press.
    _presses.clear();
}

// HeroScreen

void HeroScreen::SetViews(Views views) {
    // The close button and the equipment control are already used in Awake, so the views have to
    // be set before it runs.
    _closeButton = std::move(views.closeButton);
    _playerNameField = std::move(views.playerNameField);
    _playerLevel = std::move(views.playerLevel);
    _equipmentControl = std::move(views.equipmentControl);
    _inventory = std::move(views.inventory);
    _activeBackpackCard = std::move(views.activeBackpackCard);
    _backpackCollectionNotification = std::move(views.backpackCollectionNotification);
}

namespace {

// The page getters return references, so the "none" they hand out has to outlive the call. A
// static empty ref, one per page type, does that where a temporary would dangle.
template <class T>
const Engine::Ref<T>& NoPage() {
    static const Engine::Ref<T> none;
    return none;
}

}  // namespace

const Engine::Ref<InventoryEquipmentTab>& HeroScreen::EquipmentTab() const {
    return _inventory ? _inventory->EquipmentTab() : NoPage<InventoryEquipmentTab>();
}

const Engine::Ref<InventoryMaterialsTab>& HeroScreen::MaterialsTab() const {
    return _inventory ? _inventory->MaterialsTab() : NoPage<InventoryMaterialsTab>();
}

const Engine::Ref<InventoryBackpacksTab>& HeroScreen::BackpacksTab() const {
    return _inventory ? _inventory->BackpacksTab() : NoPage<InventoryBackpacksTab>();
}

void HeroScreen::Awake() {
    if (_closeButton) {
        _closeClick = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
    // Both call back at once: the summaries are filled before loading, without counters.
    if (const Engine::Ref<GameplayData>& values = GameplayData::Instance()) {
        // The first call also fixes the initial attack that CheckProfile compares with later, and
        // the same goes for health below.
        _attackPower = values->AttackPower().SubscribeOnChanged(
            [this](float value) { OnValueChanged(StatType::AttackPowerBonus, value); });
        _health = values->Health().SubscribeOnChanged(
            [this](float value) { OnValueChanged(StatType::HealthBonus, value); });
    }
}

// The order matters here: the worn items are recorded and shown in the slots before the inventory
// loads, because the equipment page's filter asks the slots what to leave out.
void HeroScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    // Tells OnDestroy that the starting state was recorded and can be compared.
    _loaded = true;
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (_playerNameField) {
        _playerNameField->InitAsEditablePlayerName();
    }
    if (_playerLevel) {
        const auto experience = CurrentSaveArea<ExperienceArea>();
        // Without an experience area the level shows as 1.
        _playerLevel->SetText(std::to_string(experience ? experience->PlayerXPLevel() : 1));
    }
    std::map<EquipmentItemType, std::shared_ptr<EquipmentItem>> worn;
    if (save) {
        // Kept unchanged for the screen's whole life as the baseline for CheckProfile.
        _initialEquipment = WornPairs(*save);
        for (const auto& [kind, key] : _initialEquipment) {
            worn[kind] = save->GetItemFromInventory(key);
        }
    }
    if (_equipmentControl) {
        _equipmentControl->Init(worn);
        _slotPressed = _equipmentControl->EquipmentCardPressed.Subscribe(
            [this](EquipmentItemCardBase& card) { OnItemPressed(card); });
        // Turned on after the first values are in place, so that later changes fly a counter.
        _equipmentControl->SetShowStatsUpdate(true);
    }
    if (const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>()) {
        // Must come before ShowActiveBackpack, which draws the card from _initialBackpack.
        _initialBackpack = backpacks->GetActivePlayerBackpack();
    }
    ShowActiveBackpack(parameters.ShowBackpacksCollection);
    if (const Engine::Ref<InventoryEquipmentTab>& equipment = EquipmentTab()) {
        // The worn items stay off the page: the slots show them.
        if (const auto slotKeys = equipment->SceneObject()->GetComponent<GuidInventoryFilter>()) {
            // The filter gets a function and not a list, so each time it asks it sees the slots as
            // they are then, including items equipped after loading. A missing control excludes
            // nothing.
            slotKeys->SetExcludedItems([control = _equipmentControl] {
                return control ? control->CurrentEquipment() : std::vector<Runtime::Guid>{};
            });
        }
        _pagePressed = equipment->CardWasPressed.Subscribe(
            [this](EquipmentItemCard& card) { OnItemPressed(card); });
    }
    if (const Engine::Ref<InventoryBackpacksTab>& backpacks = BackpacksTab()) {
        _backpackPagePressed = backpacks->CardWasPressed.Subscribe(
            [this](InventoryBackpackCard& card) { OnBackpackCardPressed(card); });
    }
    if (_inventory) {
        // The callback subscribes to the info button of a material card it is handed. The
        // subscriptions gather in _materialInfo and last as long as the screen, so they are not
        // dropped when LoadContent returns.
        _inventory->LoadContent(parameters.ShowBackpacksCollection, {},
                                [this](InventoryMaterialCard& card) {
                                    _materialInfo.push_back(card.InfoRequested.Subscribe(
                                        [this] { OnMaterialInfoRequested(); }));
                                },
                                {});
    }
    if (save
        && (save->FirstEquippedItemTutorialStep() == 1 || save->FirstSwordTutorialStep() == 1)) {
        BuildingsServices::Current().HideTutorial();
    }
    AnalyticsHelper::OpenHeroScreen();
}

void HeroScreen::ShowActiveBackpack(bool shown) {
    if (!_activeBackpackCard) {
        return;
    }
    // When the collection is not shown, the card is hidden and neither filled nor subscribed, so
    // it cannot open the collection.
    _activeBackpackCard->SceneObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    _activeBackpackCard->Initialize(
        GameSettings::Get().Backpacks().GetDescriptor(_initialBackpack));
    _activeBackpackPressed = _activeBackpackCard->Pressed.Subscribe(
        [this](BackpackCard&) { OnActiveBackpackCardPressed(); });
}

void HeroScreen::OnActiveBackpackCardPressed() {
    if (_lockChildPopupOpening || _close.Requested()) {
        return;
    }
    // The lock is taken before the call, so presses made while the collection opens are ignored.
    // The callback releases it on closing; a false return means nothing opened, so it is released
    // right here, or the screen would ignore presses from then on.
    _lockChildPopupOpening = true;
    if (!EquipmentServices::Current().OpenBackpacksCollection(
            [self = Engine::Ref<HeroScreen>::From(this)](const BackpacksCollectionResult& result) {
                // The screen may be gone by the time the collection closes.
                if (self) {
                    self->OnBackpacksCollectionClosed(result);
                }
            })) {
        _lockChildPopupOpening = false;
    }
}

void HeroScreen::OnBackpacksCollectionClosed(const BackpacksCollectionResult& result) {
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    if (backpacks) {
        backpacks->MarkBackpackCollectionSeen();
    }
    if (_backpackCollectionNotification) {
        _backpackCollectionNotification->SetState(false);
    }
    if (result.ShouldUpdateBackpacks && BackpacksTab()) {
        // New cards are added before UpdateEquippedStates below, so that the refresh takes them in
        // as well.
        BackpacksTab()->AddNewBackpacks();
    }
    const std::string& active = backpacks ? backpacks->GetActivePlayerBackpack() : _initialBackpack;
    // Redraws the card only if it has no backpack yet or shows another one than the one now worn.
    if (_activeBackpackCard
        && (!_activeBackpackCard->ID() || *_activeBackpackCard->ID() != active)) {
        _activeBackpackCard->Initialize(GameSettings::Get().Backpacks().GetDescriptor(active));
        if (BackpacksTab()) {
            BackpacksTab()->UpdateEquippedStates();
        }
    }
    _lockChildPopupOpening = false;
    // Once true it stays true: a backpack picked by hand on the page still counts as manual after
    // a collection visit that reports false.
    _wasBackpackChangeManual = _wasBackpackChangeManual || result.WasBackpackChangeManual;
}

void HeroScreen::OnMaterialInfoRequested() {
    if (_lockChildPopupOpening || _close.Requested()) {
        return;
    }
    _lockChildPopupOpening = true;
    if (!BuildingScreens::Current().ShowScreen(
            ScreenRequest(SpheresHintScreenName),
            [self = Engine::Ref<HeroScreen>::From(this)](int place) {
                if (!self) {
                    return;
                }
                self->_lockChildPopupOpening = false;
                // A place of 0 means none was chosen and the hero screen stays open. Any other
                // place is stored before Close, because the closing callback reads it to show the
                // place.
                if (place != 0) {
                    self->_hintPlace = place;
                    self->Close();
                }
            })) {
        _lockChildPopupOpening = false;
    }
}

void HeroScreen::OnBackpackCardPressed(InventoryBackpackCard& card) {
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    // An empty card has no id to read, so IsEmpty is tested before ID is dereferenced. Pressing
    // the backpack already worn changes nothing.
    if (_lockChildPopupOpening || card.IsEmpty() || !backpacks
        || *card.ID() == backpacks->GetActivePlayerBackpack()) {
        return;
    }
    const std::string id = *card.ID();
    backpacks->SetActivePlayerBackpack(id);
    // Close passes this to analytics to tell the player's own choice from other changes.
    _wasBackpackChangeManual = true;
    BackpacksTab()->UpdateEquippedStates();
    if (_activeBackpackCard) {
        _activeBackpackCard->Initialize(GameSettings::Get().Backpacks().GetDescriptor(id));
    }
}

// Applies the weapon multiplier (attack only), then the animal form's multiplier and addend, and
// rounds last. An attack of 100 with a weapon factor of 1.5 and a form of x2 and +5 becomes 150,
// then 305.
void HeroScreen::OnValueChanged(StatType stat, float value) {
    if (stat == StatType::AttackPowerBonus) {
        const auto save = CurrentSaveArea<EquipmentArea>();
        // With no weapon worn, or no descriptor for it, the attack goes on without a weapon
        // factor.
        const auto weapon = save ? save->GetEquippedItem(EquipmentItemType::Weapon) : nullptr;
        const WeaponDescriptor* descriptor =
            weapon
                ? GameSettings::Get().GetPlayerCharacterSettings().GetWeaponDescriptor(weapon->Id())
                : nullptr;
        const Engine::Ref<GameplayData>& values = GameplayData::Instance();
        if (descriptor != nullptr && values) {
            value *= values->GetAttackPowerBonus(descriptor->WeaponType());
        }
    }
    // An active animal form boosts both values.
    const Engine::Ref<PlayerAnimalFormOfferController>& forms =
        PlayerAnimalFormOfferController::Instance();
    // The value -1 is ruled out before the lookup, and a form without a descriptor leaves the
    // value as it is.
    if (forms && forms->IsEnabled() && forms->HasActive()
        && forms->GetFirst() != static_cast<PlayerAnimalFormType>(-1)) {
        if (const PlayerAnimalFormDescriptor* form =
                GameSettings::Get().GetPlayerAnimalFormSettings().GetDescriptor(
                    forms->GetFirst())) {
            const PlayerAnimalFormBoost& boost =
                stat == StatType::AttackPowerBonus ? form->DamageBoost() : form->HealthBoost();
            value = value * boost.ValueToMul() + boost.ValueToAdd();
        }
    }
    if (_equipmentControl) {
        _equipmentControl->UpdateSummary(stat, value);
    }
    const int rounded = RoundHalfToEven(value);
    if (stat == StatType::AttackPowerBonus) {
        _currentAttack = rounded;
        // value_or keeps the first number heard: after 120 and then 135 the initial attack is
        // still 120 and the current one 135. Both are stored rounded, so a change that does not
        // move the shown number counts as none.
        _initialAttack = _initialAttack.value_or(rounded);
    } else {
        _currentHealth = rounded;
        _initialHealth = _initialHealth.value_or(rounded);
    }
}

void HeroScreen::OnItemPressed(EquipmentItemCardBase& pressed) {
    // Cards of another type and cards without an item, such as an empty slot, are ignored.
    auto* card = dynamic_cast<EquipmentItemCard*>(&pressed);
    if (_lockChildPopupOpening || card == nullptr || !card->GetItem()) {
        return;
    }
    BuildingsServices::Current().HideTutorial();
    card->SetSelected(true);
    card->MarkedSeen();
    card->GetItem()->SetIsNew(false);
    _lockChildPopupOpening = true;
    // The shared pointer keeps the item alive for the callbacks, even if the card is removed or
    // given another item meanwhile.
    const std::shared_ptr<EquipmentItem> item = card->GetItem();
    // Picks only the label of the action button; the result callback asks again, as the item may
    // have changed by then.
    const bool worn = EquipmentItemRules::IsEquipped(*item);
    const auto& keys = LocalizationDynamicKeys::Instance();
    ItemInfoScreen::Parameters parameters;
    parameters.EquipmentItem = item;
    if (keys) {
        parameters.ActionKey = worn ? keys->UnEquipKey() : keys->EquipKey();
    }
    const Engine::Ref<EquipmentItemCard> cardRef = Engine::Ref<EquipmentItemCard>::From(card);
    const Engine::Ref<HeroScreen> self = Engine::Ref<HeroScreen>::From(this);
    ItemInfoScreen::Show(
        std::move(parameters),
        [self, cardRef, item](const ItemInfoScreen::Result& result) {
            if (!self) {
                return;
            }
            // Released before the result is examined, so that leaving the popup without pressing
            // the action button unlocks the screen too.
            self->_lockChildPopupOpening = false;
            if (!result.IsActionButtonPressed) {
                return;
            }
            // Taking off needs both a press on a slot and an item still worn. A press on an
            // inventory card fails the cast and leads to Equip. The ref is tested first because
            // the card may have gone while the popup was open.
            auto* slot = cardRef ? dynamic_cast<EquipmentItemSlot*>(cardRef.Get()) : nullptr;
            if (slot != nullptr && EquipmentItemRules::IsEquipped(*item)) {
                self->UnEquip(*slot);
            } else {
                self->Equip(item);
            }
        },
        false, {},
        [self, cardRef](ItemInfoScreen& info) {
            // A level-up happens while the popup is still open, so the pressed card's level text
            // and the upgrade marks of the slots are refreshed at once and not on closing.
            info.ItemLevelUp.Add([self, cardRef] {
                if (cardRef) {
                    cardRef->UpdateLevelText();
                }
                if (self && self->_equipmentControl) {
                    self->_equipmentControl->UpdateLevelUpMarks();
                }
            });
            // The selection ends with the popup's closing, whichever button caused it.
            info.ScreenClosing().Add([cardRef](ItemInfoScreen&) {
                if (cardRef) {
                    cardRef->SetSelected(false);
                }
            });
        });
}

void HeroScreen::Equip(const std::shared_ptr<EquipmentItem>& item) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!item || !save || !_equipmentControl) {
        return;
    }
    // The slot follows from the item's kind. Without a slot for that kind nothing is saved, as the
    // check comes before EquipItem.
    const Engine::Ref<EquipmentItemSlot> slot =
        _equipmentControl->GetEquipmentSlot(GameSettings::Get().GetEquipmentType(item->Id()));
    if (!slot) {
        return;
    }
    BuildingsServices::Current().PlayItemFeedback(ItemFeedback::Equip);
    save->EquipItem(item);
    // Read before SetItem overwrites it; the page needs the old item to show it again, and it is
    // null if the slot was empty.
    const std::shared_ptr<EquipmentItem> previous = slot->GetItem();
    slot->SetItem(item);
    slot->RefreshView();
    if (EquipmentTab()) {
        // By now the slot holds the new item, so the page's filter, which reads the slots, already
        // leaves it out while the previous item is no longer excluded.
        EquipmentTab()->ReplaceCard(item->Key(), previous);
    }
    TrackChange(item, previous);
}

void HeroScreen::UnEquip(EquipmentItemSlot& slot) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return;
    }
    BuildingsServices::Current().PlayItemFeedback(ItemFeedback::Equip);
    save->UnEquipItem(slot.EquipmentType());
    // Taken before the slot is emptied, since both the new card on the page and the analytics need
    // it.
    const std::shared_ptr<EquipmentItem> removed = slot.GetItem();
    slot.SetItem(nullptr);
    slot.RefreshView();
    if (EquipmentTab()) {
        EquipmentTab()->AddCard(removed);
    }
    TrackChange(nullptr, removed);
}

void HeroScreen::Close() {
    // A repeated press during the interstitial request, or a call while the screen is not active,
    // does nothing, so the backpack change is reported once.
    if (_close.Requested() || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    if (const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>()) {
        const std::string& active = backpacks->GetActivePlayerBackpack();
        // Compares the start with the end only: going from one backpack to another and back
        // reports nothing.
        if (active != _initialBackpack) {
            AnalyticsHelper::BackpackChange(_initialBackpack, active, _wasBackpackChangeManual);
        }
    }
    EquipmentServices::Current().RefreshBackpackNotifications();
    _close.Request([self = Engine::Ref<HeroScreen>::From(this)] {
        // Tested again because the screen may have been closed or destroyed while the request was
        // pending.
        if (self && self->State() == Loomwork::UI::ScreenState::Active) {
            // Copied out first, so that nothing is read from the screen once it has closed.
            const int place = self->_hintPlace;
            // Names the base class's Close; the screen's own Close() would return at its Requested
            // check.
            self->UIScreen::Close({});
            if (place != 0) {
                BuildingScreens::Current().PostProcessResourceHint(place);
            }
        }
    });
}

void HeroScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The press is suppressed while a child popup is open or the close is under way, and the hero
    // screen does not act on it.
    if (_lockChildPopupOpening || _close.Requested()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

// Net changes count, not steps: health going 500, 520, 500 asks for no sync. A missing save area
// counts as unchanged, whereas health or attack never heard makes the state count as changed.
void HeroScreen::CheckProfile() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    const bool same = _initialHealth && _initialAttack && *_initialHealth == _currentHealth
                      && *_initialAttack == _currentAttack
                      && (!backpacks || backpacks->GetActivePlayerBackpack() == _initialBackpack)
                      && (!save || AsSet(WornPairs(*save)) == AsSet(_initialEquipment));
    if (!same) {
        GameSaveServices::Current().SyncUserMetadata();
    }
}

void HeroScreen::OnDestroy() {
    UIScreen::OnDestroy();
    Engine::Tweens::Kill(this);
    // The value subscriptions end before the check, so the numbers it compares no longer move.
    _attackPower.Reset();
    _health.Reset();
    // A screen destroyed before loading has no recorded equipment or backpack, and comparing with
    // those empty values would look like a change.
    if (_loaded) {
        CheckProfile();
    }
}

RUNTIME_RECORD_CONVERSIONS(HeroEquipControl)
RUNTIME_RECORD_CONVERSIONS(HeroScreen)

void RegisterHeroScreenComponentTypes() {
    Engine::ComponentTypes::Register<HeroEquipControl>();
    Engine::ComponentTypes::Register<HeroScreen>();
}

}  // namespace Game
