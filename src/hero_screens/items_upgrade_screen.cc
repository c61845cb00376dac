/*
 * Groups the player's inventory by item id and rarity and merges the copies of a group into one
 * item of higher rarity, for a price. Each Upgrade holds the copies to merge, a preview of the
 * result and the price, all refreshed by Recalculate; the screen pages through the groups with
 * _idx. A press checks copies and resources, pays, runs Execute on the group and then repairs the
 * group list, since a merge changes which copies exist at two rarities. _idx must name an existing
 * group whenever the list is not empty, which is why it is checked again before drawing and after
 * removals.
 */
#include "hero_screens/items_upgrade_screen.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/hero_screens_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_item_rules.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/analytics_contexts_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kAlertSeconds = 0.8f;

// One price function shared by the whole program, created on first use. While it is empty no
// upgrade has a price, so every upgrade press is refused.
ItemsUpgradeScreen::PriceFunction& Prices() {
    static ItemsUpgradeScreen::PriceFunction prices;
    return prices;
}

bool Covered(const std::vector<ResourcePrice>& price) {
    return ResourcePrice::CanBeCovered(std::span<const ResourcePrice>(price),
                                       EquipmentItemRules::kPriceStorage);
}

// Reads the inventory afresh and keeps its order. The result is empty without a save area or a
// match, so callers must check before using front().
std::vector<ItemsUpgradeScreen::Item> InventoryItems(const std::string& id, ItemRarity rarity) {
    std::vector<ItemsUpgradeScreen::Item> items;
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        for (const auto& item : save->GetInventory()) {
            if (item->Id() == id && item->Rarity() == rarity) {
                items.push_back(item);
            }
        }
    }
    return items;
}

}  // namespace

// Upgrade

ItemsUpgradeScreen::Upgrade::Upgrade(std::vector<Item> sourceItems)
    : _sourceItems(std::move(sourceItems)) {
    // The type is set before Recalculate, which hands the whole upgrade to the price function. An
    // empty group keeps the default type.
    if (!_sourceItems.empty()) {
        _type = GameSettings::Get().GetEquipmentType(_sourceItems.front()->Id());
    }
    Recalculate();
}

// The mean is cut down to a whole level: 3, 4 and 4 sum to 11, and 11 / 3 gives 3. The size is
// cast to a signed type so that the division is not done unsigned.
int ItemsUpgradeScreen::Upgrade::AverageLevel() const {
    if (_sourceItems.empty()) {
        return 0;
    }
    long long sum = 0;
    for (const Item& item : _sourceItems) {
        sum += EquipmentItemRules::Level(*item);
    }
    return static_cast<int>(sum / static_cast<long long>(_sourceItems.size()));
}

void ItemsUpgradeScreen::Upgrade::Recalculate() {
    // Surplus copies are sorted by level and the tail is dropped from the group, not from the
    // inventory. After this a group holds at most ItemsToMerge copies, and AverageLevel counts
    // just those. Smaller groups keep their order.
    if (static_cast<int>(_sourceItems.size()) > ItemsToMerge) {
        std::stable_sort(_sourceItems.begin(), _sourceItems.end(),
                         [](const Item& a, const Item& b) {
                             return EquipmentItemRules::CompareByLevelTo(*a, *b) < 0;
                         });
        _sourceItems.resize(ItemsToMerge);
    }
    _targetItem.reset();
    if (!_sourceItems.empty()) {
        const EquipmentItem& first = *_sourceItems.front();
        // A new object, so reforging the preview leaves the player's first copy alone. At the top
        // tier it stays a plain copy, since there is no higher rarity to cast to.
        _targetItem =
            std::make_shared<EquipmentItem>(first.Id(), first.Rarity(), first.StoredLevel());
        // A preview, never stored: reforged without reaching the save.
        if (_targetItem->Rarity() < EquipmentItem::TopTierRarity) {
            EquipmentItemRules::ReforgeTo(
                *_targetItem, static_cast<ItemRarity>(static_cast<int>(first.Rarity()) + 1),
                AverageLevel(), false);
        }
        _targetItem->SetIsNew(false);
    }
    // Asked last, so the function can read the trimmed copies and the new preview. An empty result
    // means the upgrade cannot be bought.
    const PriceFunction& prices = Prices();
    _price = prices ? prices(*this) : std::nullopt;
}

// Performs the merge on the save without checking price or number of copies; PressUpgrade does
// that first. True means the group has been refilled at the new rarity and can go on. False means
// that nothing was done or that the top tier was reached, and the caller drops the group either
// way.
bool ItemsUpgradeScreen::Upgrade::Execute() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (save == nullptr || _sourceItems.empty()) {
        return false;
    }
    const Item kept = _sourceItems.front();
    // The first copy is reforged in place and survives. The mean is taken while all the copies are
    // still in the group: levels 5, 2 and 2 pass 3 to Reforge.
    EquipmentItemRules::Reforge(*kept, AverageLevel());
    const Item worn = save->GetEquippedItem(_type);
    // If one of the merged copies is worn, the survivor takes its place. This comes before the
    // removal, so the slot is not left pointing at a copy that is about to disappear.
    if (worn && std::find(_sourceItems.begin(), _sourceItems.end(), worn) != _sourceItems.end()) {
        save->EquipItem(kept);
    }
    // Starts at 1 because index 0 is the survivor.
    for (std::size_t index = 1; index < _sourceItems.size(); ++index) {
        save->RemoveItem(_sourceItems[index], ItemPlacement);
    }
    save->UpgradeEquipmentEvent(kept);
    if (kept->Rarity() >= EquipmentItem::TopTierRarity) {
        return false;
    }
    // Reread from the save, so copies the player already had at the new rarity join the survivor.
    // The caller has to remove any other group that lists them.
    _sourceItems = InventoryItems(kept->Id(), kept->Rarity());
    Recalculate();
    return true;
}

// ItemsUpgradeScreen

void ItemsUpgradeScreen::SetPriceFunction(PriceFunction function) {
    // Upgrades that already exist keep their old price until their next Recalculate.
    Prices() = std::move(function);
}

// The pointer goes into _upgrades, so it must not be kept across a change of that list. _idx is
// used unchecked here.
const ItemsUpgradeScreen::Upgrade* ItemsUpgradeScreen::Current() const {
    return _upgrades.empty() ? nullptr : &_upgrades[static_cast<std::size_t>(_idx)];
}

void ItemsUpgradeScreen::Awake() {
    const auto wire = [this](const Engine::Ref<Engine::UI::Button>& button, auto press) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe(std::move(press)));
        }
    };
    wire(_closeButton, [this] { Close(); });
    wire(_touchBlocker, [this] {
        // Turned off before closing, so further taps on the blocker do not press it again.
        _touchBlocker->SetInteractable(false);
        Close();
    });
    wire(_previousItemButton, [this] { ShowPrevious(); });
    wire(_nextItemButton, [this] { ShowNext(); });
    wire(_upgradeItemButton, [this] { PressUpgrade(); });
    for (std::size_t index = 0; index < _sourceItemsView.size(); ++index) {
        if (const Engine::Ref<EquipmentItemCard>& view = _sourceItemsView[index]) {
            // The item is read from the card at the time of the press, so one subscription keeps
            // working while UpdateView puts other items into the same card.
            _clicks.push_back(view->Pressed.Subscribe(
                [this](EquipmentItemCardBase& card) { OpenInfo(card.GetItem()); }));
        }
    }
    if (_resultItemView) {
        _clicks.push_back(_resultItemView->Pressed.Subscribe(
            [this](EquipmentItemCardBase& card) { OpenInfo(card.GetItem()); }));
    }
}

void ItemsUpgradeScreen::OnLoaded(const Input& parameters) {
    _upgrades.clear();
    _idx = 0;
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        std::vector<std::vector<Item>> groups;
        for (const Item& item : save->GetInventory()) {
            // A group is created together with its first item, so front() is valid for every group
            // in the search.
            const auto group =
                std::find_if(groups.begin(), groups.end(), [&item](const auto& each) {
                    return each.front()->Id() == item->Id()
                           && each.front()->Rarity() == item->Rarity();
                });
            if (group == groups.end()) {
                groups.push_back({item});
            } else {
                group->push_back(item);
            }
        }
        for (std::vector<Item>& group : groups) {
            _upgrades.emplace_back(std::move(group));
        }
    }
    // Sorting comes before BestOption, which stores a position in the sorted list.
    Sort();
    BestOption();
    if (_upgrades.empty()) {
        NoItemsView();
    } else {
        UpdateView();
    }
    UpdateNavigation();
    UIScreen::OnLoaded(parameters);
}

// Largest groups first; groups of equal size keep their relative order. Sizes are compared after
// trimming, so groups with surplus copies tie with those that have just enough.
void ItemsUpgradeScreen::Sort() {
    std::stable_sort(_upgrades.begin(), _upgrades.end(), [](const Upgrade& a, const Upgrade& b) {
        return a.SourceItems().size() > b.SourceItems().size();
    });
}

// Takes the first group that has a price, is covered by the storage and has enough copies. If
// there is none, _idx stays as it was, which on loading is 0, the largest group.
void ItemsUpgradeScreen::BestOption() {
    for (std::size_t index = 0; index < _upgrades.size(); ++index) {
        const Upgrade& upgrade = _upgrades[index];
        if (upgrade.HasPrice() && Covered(*upgrade.Price()) && upgrade.HasEnoughItems()) {
            _idx = static_cast<int>(index);
            return;
        }
    }
}

// Goes back to the first group instead of the nearest one: with three groups and _idx 2, removing
// the last leaves two, and _idx becomes 0.
void ItemsUpgradeScreen::KeepIndexInRange() {
    if (_idx < 0 || _idx >= static_cast<int>(_upgrades.size())) {
        _idx = 0;
    }
}

// Needs at least one group; callers use NoItemsView for an empty list.
void ItemsUpgradeScreen::UpdateView() {
    KeepIndexInRange();
    const Upgrade& upgrade = _upgrades[static_cast<std::size_t>(_idx)];
    const std::vector<Item>& sources = upgrade.SourceItems();
    for (std::size_t index = 0; index < _sourceItemsView.size(); ++index) {
        // Card and empty slot at one index are opposites: with two copies, cards 0 and 1 are shown
        // and the remaining positions show their empty slots. The size check below allows fewer
        // slots than cards.
        const bool filled = index < sources.size();
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_sourceItemsView[index],
                                                                      filled);
        if (filled && _sourceItemsView[index]) {
            _sourceItemsView[index]->Initialize(sources[index]);
        }
        if (index < _sourceEmptySlots.size()) {
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_sourceEmptySlots[index],
                                                                          !filled);
        }
    }
    if (upgrade.HasPrice()) {
        const std::vector<ResourcePrice>& price = *upgrade.Price();
        _isEnoughResources = Covered(price);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_resultItemView, true);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_resultEmptySlot, false);
        if (_resultItemView) {
            _resultItemView->Initialize(upgrade.TargetItem());
        }
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_priceContent, true);
        if (_priceView) {
            _priceView->Init(price, [](ChangePreviewElement& view, const ResourcePrice& entry, int,
                                       bool) { view.UpdateView(entry.Type(), entry.Amount()); });
        }
    } else {
        // No price counts as not affordable, which lets PressUpgrade move on to a better group
        // after a merge.
        _isEnoughResources = false;
    }
    if (_upgradeItemButton) {
        // Enabled even when the upgrade cannot be bought: PressUpgrade then shows a message saying
        // whether equipment or resources are lacking. This also undoes the disabling in
        // NoItemsView.
        _upgradeItemButton->SetInteractable(true);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_noUpgradeLabel, false);
}

void ItemsUpgradeScreen::NoItemsView() {
    for (const auto& view : _sourceItemsView) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(view, false);
    }
    for (const auto& slot : _sourceEmptySlots) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(slot, true);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_resultItemView, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_resultEmptySlot, true);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_priceContent, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_noUpgradeLabel, true);
    if (_upgradeItemButton) {
        _upgradeItemButton->SetInteractable(false);
    }
}

// Paging needs at least two groups, so the arrows are hidden for one or none.
void ItemsUpgradeScreen::UpdateNavigation() {
    const bool several = _upgrades.size() > 1;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_previousItemButton, several);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_nextItemButton, several);
}

void ItemsUpgradeScreen::ShowPrevious() {
    if (_upgrades.empty()) {
        return;
    }
    const int count = static_cast<int>(_upgrades.size());
    // Adding count keeps the left side of % from going negative, as -1 % 3 is -1 in C++. From
    // index 0 of 3 groups, (0 - 1 + 3) % 3 gives 2, the last one.
    _idx = (_idx - 1 + count) % count;
    UpdateView();
}

void ItemsUpgradeScreen::ShowNext() {
    if (_upgrades.empty()) {
        return;
    }
    // Wraps at the end: with 3 groups, index 2 leads to 3 % 3, which is 0.
    _idx = (_idx + 1) % static_cast<int>(_upgrades.size());
    UpdateView();
}

// Every refusal comes before the first RemoveResource, so a refused press costs nothing. Once
// paid, the merge runs, the group list is repaired, and the view and arrows follow.
void ItemsUpgradeScreen::PressUpgrade() {
    if (_upgrades.empty() || IsClosing()) {
        return;
    }
    KeepIndexInRange();
    Upgrade& upgrade = _upgrades[static_cast<std::size_t>(_idx)];
    // A missing price shows the same message as too few copies.
    if (!upgrade.TargetItem() || !upgrade.HasPrice() || !upgrade.HasEnoughItems()) {
        MissionServices::Current().ShowMessage("not_enough_equipment_key", kAlertSeconds);
        return;
    }
    // Read the storage again: it may have changed since the view was drawn.
    const std::vector<ResourcePrice> price = *upgrade.Price();
    if (!Covered(price)) {
        _isEnoughResources = false;
        MissionServices::Current().ShowMessage("not_enough_resources_key", kAlertSeconds);
        return;
    }
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        for (const ResourcePrice& entry : price) {
            storage->RemoveResource(std::string(EquipmentItemRules::kPriceStorage), entry.Type(),
                                    entry.Amount(), Placement);
        }
    }
    // Logged before Execute, which replaces the preview whose id is used here.
    GameSaveServices::Current().LogGameEvent(GameEventType::UpgradeEquipment,
                                             upgrade.TargetItem()->Id(), "");
    if (upgrade.Execute()) {
        // Held as its own handle because the list is edited below: once elements are erased,
        // appended or sorted, the upgrade reference may name another group or nothing.
        const Item sample = upgrade.SourceItems().front();
        const Upgrade* kept = &upgrade;
        // The refilled group already took in every copy of this id and rarity, so another group
        // with the same pair would offer those copies twice. The address comparison spares the
        // refilled group itself.
        std::erase_if(_upgrades, [&](const Upgrade& each) {
            return &each != kept && !each.SourceItems().empty()
                   && each.SourceItems().front()->Id() == sample->Id()
                   && each.SourceItems().front()->Rarity() == sample->Rarity();
        });
        // Copies that were trimmed from the group before the merge are still in the inventory one
        // rarity lower. They get a group of their own again, and the list is sorted anew to place
        // it.
        std::vector<Item> below = InventoryItems(
            sample->Id(), static_cast<ItemRarity>(static_cast<int>(sample->Rarity()) - 1));
        if (!below.empty()) {
            _upgrades.emplace_back(std::move(below));
            Sort();
        }
        UpdateView();
    } else {
        // The group has nothing further to merge into, so it leaves the list. If it was the last
        // one, _idx is now out of range and goes back to 0.
        _upgrades.erase(_upgrades.begin() + _idx);
        KeepIndexInRange();
        if (_upgrades.empty()) {
            NoItemsView();
        } else {
            UpdateView();
        }
    }
    if (const auto contexts = CurrentSaveArea<AnalyticsContextsArea>()) {
        contexts->TrackEquipmentUpgrade();
    }
    if (const Upgrade* current = Current(); current != nullptr && !current->SourceItems().empty()) {
        AnalyticsHelper::EquipmentUpgraded(*current->SourceItems().front());
    }
    UpdateNavigation();
    const Upgrade* current = Current();
    // _isEnoughResources was just set by UpdateView for the group on display. If that group cannot
    // be upgraded again, the screen jumps to one that can; if there is none, the same group is
    // drawn once more.
    if (current != nullptr && (!current->HasEnoughItems() || !_isEnoughResources)) {
        BestOption();
        UpdateView();
    }
}

void ItemsUpgradeScreen::OpenInfo(const Item& item) {
    if (!item) {
        return;
    }
    ItemInfoScreen::Parameters parameters;
    parameters.EquipmentItem = item;
    // The merged item's preview is no item of the player's: nothing to level up or pay.
    const Upgrade* shown = Current();
    // Compares with the preview of the group on display, the same object UpdateView gave to the
    // result card. Source copies are different objects and keep their level-up buttons.
    const bool preview = shown != nullptr && shown->TargetItem() == item;
    parameters.UpgradeCostInfoEnabled = !preview;
    parameters.ButtonsEnabled = !preview;
    // A copy levelled up on the info screen changes the group's mean level and preview.
    ItemInfoScreen::Show(std::move(parameters), [self = Engine::Ref<ItemsUpgradeScreen>::From(
                                                     this)](const ItemInfoScreen::Result&) {
        // The info screen closes later, when this screen may be gone. An empty list is left alone
        // because UpdateView needs a group to index.
        if (!self || self->_upgrades.empty()) {
            return;
        }
        // The groups are already trimmed, so this renews mean levels, previews and prices without
        // changing their members. The redraw after it also checks the resources again, since a
        // level-up is paid from the same storage as a merge.
        for (Upgrade& upgrade : self->_upgrades) {
            upgrade.Recalculate();
        }
        self->UpdateView();
    });
}

// Without an animation of its own, it hands over to the base at once. BeginClosing lets one close
// through, and from then on PressUpgrade refuses to run.
void ItemsUpgradeScreen::Close() {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close({});
}

void ItemsUpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A press that arrives while the screen is closing or not interactable is suppressed.
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ItemsUpgradeScreen::OnDestroy() {
    // The subscribed handlers hold a bare this, so they are released before the base is torn down.
    _clicks.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ItemsUpgradeScreen)

void RegisterItemsUpgradeScreenComponentTypes() {
    Engine::ComponentTypes::Register<ItemsUpgradeScreen>();
}

}  // namespace Game
