/*
 * Keeps the outfits of the game's characters: which items are bought, worn, new or being
 * previewed, plus the wardrobe screen's downloadable content, its opening and the tutorial flags.
 * Saved records hold bought, worn and new items; a dynamic mirror built from them holds previews
 * and a second copy of the new flags, so code that changes a new flag writes both. Create
 * completes the save before building the mirror, then starts the content download, which is tried
 * again at level loads until it succeeds. Changes go out as events after the data has been
 * updated. A controller made without an enabled wardrobe has no settings, and the queries answer
 * with empty, false or locked defaults.
 */
#include "cosmetics/wardrobe/wardrobe_controller.h"

#include <algorithm>

#include "buildings/building_screens.h"
#include "content/game/addressable_helper.h"
#include "content/service/addressable_service.h"
#include "content/service/i_addressable_service.h"
#include "cosmetics/wardrobe/wardrobe_dynamic_data.h"
#include "cosmetics/wardrobe/wardrobe_view_content.h"
#include "game/play/game_manager.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/content/async_operation_handle.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/wardrobe_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// The wardrobe screen's content, then the icons' asset; a loaded asset of another type is none.
Runtime::Task<Engine::Ref<WardrobeViewContent>> LoadWardrobeViewContentAsync(std::string key) {
    // The key is taken by value and moved on, so the coroutine keeps no reference into the
    // caller's data while it is suspended.
    const Engine::Ref<Engine::SceneObject> root =
        co_await AddressableHelper::DownloadThenLoadRootAsync(
            std::string(WardrobeController::WardrobeUIContentKey), std::move(key));
    // An empty root gives an empty reference, so the component lookup runs only on a loaded
    // object.
    co_return root ? root->GetComponent<WardrobeViewContent>() : Engine::Ref<WardrobeViewContent>();
}

// Runs the download and hands its outcome to the controller while it is still there.
Runtime::Task<> DownloadWardrobeViewContentAsync(std::weak_ptr<WardrobeController> weak,
                                                 std::string key) {
    // The failure is kept as a value and handed over after the try block, so success and failure
    // leave by the same call, and an exception thrown by the controller's own handler is not
    // mistaken for a failed download.
    std::exception_ptr failure;
    Engine::Ref<WardrobeViewContent> content;
    try {
        content = co_await LoadWardrobeViewContentAsync(std::move(key));
    } catch (...) {
        failure = std::current_exception();
    }
    // The download does not keep the controller alive. Locking the weak pointer holds it for the
    // length of the call; if the controller is already gone, the outcome is dropped together with
    // the content.
    if (const auto controller = weak.lock()) {
        controller->OnContentDownloaded(failure, std::move(content));
    }
}

// Whether a live reward source holds the item back (an event, offer or pass gives it).
bool WardrobeItemLockedBySource(const std::string& itemId) {
    // An item without a source, or with a source that is no longer active, does not count as held
    // back.
    const auto source = BuildingScreens::Current().RewardSourceFor(itemId);
    return source != nullptr && source->IsActive();
}

// Copies the items in the container's own iteration order, which need not be the order in which
// they were put on. The copy lets listeners keep or walk the list while the record changes.
std::vector<std::string> WardrobeItemsList(const CharacterOutfitData::Items& items) {
    return {items.begin(), items.end()};
}

}  // namespace

WardrobeController::WardrobeController() = default;

// Defined here, where WardrobeDynamicData is a complete type, because a std::unique_ptr member
// needs the full type to destroy it.
WardrobeController::~WardrobeController() = default;

// Returns a controller in every case, never null. With the wardrobe disabled or no save data it
// stays inert: no settings, no subscriptions, no mirror and no download. The setup is done here
// and not in the constructor because the download takes weak_from_this(), which works only once a
// shared_ptr owns the object.
std::shared_ptr<WardrobeController>
WardrobeController::Create(const WardrobeSettings& settings,
                           std::shared_ptr<GameSaveData> gameSaveData, GameManager* gameManager,
                           MissionsManager* missionsManager) {
    std::shared_ptr<WardrobeController> controller(new WardrobeController());
    if (!settings.IsWardrobeEnabled() || !gameSaveData) {
        return controller;
    }
    // Kept as a plain pointer, so the settings must outlive the controller.
    controller->_settings = &settings;
    controller->_gameSaveData = std::move(gameSaveData);
    if (gameManager != nullptr) {
        controller->_levelLoaded = gameManager->OnLevelLoaded.Subscribe(
            controller.get(), &WardrobeController::OnLevelLoaded);
    }
    // Must run before the mirror is built from the same wardrobe data, so that the mirror starts
    // from records that already have their defaults and the migrated princess items.
    controller->CompleteSaveData();
    controller->_dynamicData = std::make_unique<WardrobeDynamicData>(
        AreaOf<PetsAndBackpacksArea>(*controller->_gameSaveData).GetWardrobeData(), settings);
    if (missionsManager != nullptr) {
        controller->_missionCompleted = missionsManager->MissionCompleted.Subscribe(
            controller.get(), &WardrobeController::OnMissionCompleted);
    }
    controller->TryDownloadUIContent();
    return controller;
}

std::shared_ptr<WardrobeController> WardrobeController::FromGameManager() {
    const auto manager = GameManager::Instance();
    return manager ? std::dynamic_pointer_cast<WardrobeController>(manager->WardrobeController())
                   : nullptr;
}

// Ends the controller's work while others may still hold it. The flag makes a download that
// finishes later drop its content, and methods that need the mirror find it null and return early.
// Subscriptions go before the mirror so that no level or mission event arrives halfway.
void WardrobeController::Dispose() {
    _disposed = true;
    _levelLoaded.Reset();
    _missionCompleted.Reset();
    _dynamicData.reset();
    ActiveScreenCharacterChanged.Clear();
    ActiveScreenCharacterCategoryChanged.Clear();
    CharacterOutfitUpdated.Clear();
    CharacterOutfitPreviewed.Clear();
    CharacterOutfitSelected.Clear();
    OutfitItemStateChanged.Clear();
}

bool WardrobeController::IsWardrobeAvailable() const {
    return IsWardrobeEnabled() && _isContentLoaded && !_disposed;
}

// The saved record of a character, or null without save data or without an entry for that
// character. The pointer is not owned and is mutable even from a const controller, so callers that
// only read should hold it as const.
CharacterOutfitData* WardrobeController::Record(WardrobeCharacterType characterType) const {
    return _gameSaveData ? AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
                               .GetWardrobeData()
                               .GetCharacterOutfitData(characterType)
                         : nullptr;
}

// Brings the save in line with the settings: creates missing character records, adds items that
// the settings unlock for free, and makes sure a set with a default item has something selected.
// It can run at every start, since it adds what is missing and leaves an existing choice alone. It
// dereferences the settings and the save data unchecked, so both must be set first.
void WardrobeController::CompleteSaveData() {
    WardrobeData& data = AreaOf<PetsAndBackpacksArea>(*_gameSaveData).GetWardrobeData();
    for (const CharacterOutfitSettings& character : _settings->CharactersOutfitSettings()) {
        // Holds a new record until it is filled; the raw pointer below refers either to this
        // object or to the one already in the save.
        std::shared_ptr<CharacterOutfitData> created;
        CharacterOutfitData* record = data.GetCharacterOutfitData(character.CharacterType());
        if (record == nullptr) {
            created = std::make_shared<CharacterOutfitData>();
            record = created.get();
        }
        if (character.CharacterType() == WardrobeCharacterType::Princess) {
            // Has to come before the defaults are applied. Otherwise a set would get its default
            // selected first and the migrated worn item second, leaving two selected items in one
            // set.
            MigrateOldPrincessData(*record);
        }
        for (const CharacterOutfitItemsSet& set : character.ItemsSets()) {
            record->AddPurchasedItems(set.UnlockedItems());
            // A set without a default may stay with nothing selected.
            if (set.DefaultItem().empty()) {
                continue;
            }
            record->AddPurchaseItem(set.DefaultItem());
            const bool anySelected =
                std::any_of(set.Items().begin(), set.Items().end(), [&](const auto& item) {
                    return record->SelectedItems().contains(item.ItemId());
                });
            // With items a, b, c and default a: a record wearing b keeps b and merely owns a as
            // well, while a record wearing none of the three gets a selected.
            if (!anySelected) {
                record->AddSelectedItem(set.DefaultItem());
            }
        }
        if (created) {
            data.AddCharacterOutfitData(character.CharacterType(), std::move(created));
        }
    }
}

// Carries the princess's older purchase list and worn slots into her outfit record, once: the flag
// set at the end is saved with the record and stops later runs. Bought items that she neither
// wears nor has by default are marked new, so the player is shown them in the wardrobe.
void WardrobeController::MigrateOldPrincessData(CharacterOutfitData& record) {
    if (record.IsOldDataMigrated()) {
        return;
    }
    const std::vector<std::string>& purchased =
        AreaOf<PetsAndBackpacksArea>(*_gameSaveData).PurchasedPrincessInventoryItems();
    std::vector<std::string> worn;
    for (const auto& [slot, item] :
         AreaOf<PetsAndBackpacksArea>(*_gameSaveData).PrincessInventory()) {
        worn.push_back(item);
    }
    for (const std::string& id : purchased) {
        const std::optional<std::string> setId = GetOutfitItemSet(id);
        // An item that the settings do not know gets no new mark, though it is still copied to the
        // purchased items below.
        if (!setId) {
            continue;
        }
        const CharacterOutfitItemsSet* set =
            GetCategoryItemsSet(WardrobeCharacterType::Princess, *setId);
        const bool isDefault = set != nullptr && set->DefaultItem() == id;
        // With purchases d, w and x, where d is its set's default and w is worn, only x is marked
        // new, provided the record did not own it before.
        if (!isDefault && std::find(worn.begin(), worn.end(), id) == worn.end()
            && !record.IsItemPurchased(id)) {
            record.AddNewItem(id);
        }
    }
    // Must follow the loop: once the purchases are added, IsItemPurchased would hold for all of
    // them and nothing would be marked new.
    record.AddPurchasedItems(purchased);
    record.AddSelectedItems(worn);
    record.SetIsOldDataMigrated(true);
}

// Pointers into the settings, in settings order; a character's position in this list is the index
// the category tabs work with. Empty for an unknown character or without settings.
std::vector<const CharacterOutfitItemsSet*>
WardrobeController::GetItemsCategories(WardrobeCharacterType characterType) const {
    std::vector<const CharacterOutfitItemsSet*> sets;
    if (const CharacterOutfitSettings* character =
            _settings ? _settings->FindCharacter(characterType) : nullptr) {
        for (const CharacterOutfitItemsSet& set : character->ItemsSets()) {
            sets.push_back(&set);
        }
    }
    return sets;
}

std::vector<std::string>
WardrobeController::GetItemsCategoriesIds(WardrobeCharacterType characterType) const {
    std::vector<std::string> ids;
    for (const CharacterOutfitItemsSet* set : GetItemsCategories(characterType)) {
        ids.push_back(set->SetId());
    }
    return ids;
}

// The index is checked before the cast, so a negative one gives null and does not turn into a huge
// unsigned number. With 3 sets, 0 to 2 are valid, while -1 and 3 give null.
const CharacterOutfitItemsSet*
WardrobeController::GetCategoryItemsSet(WardrobeCharacterType characterType, int index) const {
    const std::vector<const CharacterOutfitItemsSet*> sets = GetItemsCategories(characterType);
    return index >= 0 && static_cast<std::size_t>(index) < sets.size() ? sets[index] : nullptr;
}

const CharacterOutfitItemsSet*
WardrobeController::GetCategoryItemsSet(WardrobeCharacterType characterType,
                                        const std::string& setId) const {
    const CharacterOutfitSettings* character =
        _settings ? _settings->FindCharacter(characterType) : nullptr;
    return character != nullptr ? character->FindItemsSet(setId) : nullptr;
}

// A set counts as locked when the settings do not know it or list no items for it; what the player
// owns plays no part.
bool WardrobeController::IsCategoryItemsSetLocked(WardrobeCharacterType characterType,
                                                  const std::string& setId) const {
    const CharacterOutfitItemsSet* set = GetCategoryItemsSet(characterType, setId);
    return set == nullptr || set->Items().empty();
}

// Finds the worn item by walking the set's items in settings order and testing them against the
// record, since the record keeps one flat collection across all sets. Empty when nothing of the
// set is worn or the character or set is unknown.
std::optional<std::string> WardrobeController::GetSelectedItem(WardrobeCharacterType characterType,
                                                               const std::string& setId) const {
    const CharacterOutfitItemsSet* set = GetCategoryItemsSet(characterType, setId);
    const CharacterOutfitData* record = Record(characterType);
    if (set == nullptr || record == nullptr) {
        return std::nullopt;
    }
    for (const CharacterOutfitItem& item : set->Items()) {
        if (record->SelectedItems().contains(item.ItemId())) {
            return item.ItemId();
        }
    }
    return std::nullopt;
}

bool WardrobeController::IsItemSelected(WardrobeCharacterType characterType,
                                        const std::string& itemId) const {
    const CharacterOutfitData* record = _settings ? Record(characterType) : nullptr;
    return record != nullptr && record->SelectedItems().contains(itemId);
}

std::vector<std::string>
WardrobeController::GetCharacterSelectedOutfitItems(WardrobeCharacterType characterType) const {
    const CharacterOutfitData* record = _settings ? Record(characterType) : nullptr;
    return record != nullptr ? WardrobeItemsList(record->SelectedItems())
                             : std::vector<std::string>();
}

// Reads the mirror, not the save: a preview is temporary and may differ from what is worn.
std::vector<std::string>
WardrobeController::GetPreviewedItems(WardrobeCharacterType characterType) const {
    const DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    return mirror != nullptr ? WardrobeItemsList(mirror->PreviewedItems)
                             : std::vector<std::string>();
}

// Locked means not purchased. Without settings or a record the answer is locked, so an inert
// controller does not offer items as owned.
bool WardrobeController::IsItemLocked(const std::string& itemId,
                                      WardrobeCharacterType characterType) const {
    const CharacterOutfitData* record = _settings ? Record(characterType) : nullptr;
    return record == nullptr || !record->IsItemPurchased(itemId);
}

// An owned item is visible whatever its source. One not owned is hidden while a live source holds
// it back and shown otherwise; the source is looked up only for items not owned.
bool WardrobeController::IsLockedItemVisible(const std::string& itemId,
                                             WardrobeCharacterType characterType) const {
    return !IsItemLocked(itemId, characterType) || !WardrobeItemLockedBySource(itemId);
}

// Takes the answer from the mirror. It uses find and not the index operator because a lookup with
// the latter would insert empty sets and items.
bool WardrobeController::IsNewOutfit(const std::string& itemId,
                                     WardrobeCharacterType characterType) const {
    const std::optional<WardrobeItemSettings> entry =
        _settings ? _settings->GetWardrobeItemSettings(itemId, characterType) : std::nullopt;
    const DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    if (!entry || mirror == nullptr) {
        return false;
    }
    const auto set = mirror->ItemsSetsById.find(entry->setId);
    if (set == mirror->ItemsSetsById.end()) {
        return false;
    }
    const auto item = set->second.ItemsById.find(itemId);
    return item != set->second.ItemsById.end() && item->second.isNew;
}

bool WardrobeController::IsAnyNewOutfit(WardrobeCharacterType characterType,
                                        const std::string& setId) const {
    const DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    if (mirror == nullptr) {
        return false;
    }
    const auto set = mirror->ItemsSetsById.find(setId);
    return set != mirror->ItemsSetsById.end() && set->second.IsAnyNewOutfit();
}

bool WardrobeController::IsAnyNewOutfit(WardrobeCharacterType characterType) const {
    const DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    return mirror != nullptr && mirror->IsAnyNewOutfit();
}

bool WardrobeController::IsAnyNewOutfit() const {
    return _dynamicData && _dynamicData->IsAnyNewOutfit();
}

bool WardrobeController::IsAnySetItemUnEquipped(WardrobeCharacterType characterType,
                                                const std::string& setId) const {
    const CharacterOutfitData* record = _settings ? Record(characterType) : nullptr;
    return record != nullptr && record->IsAnySetItemUnEquipped(setId);
}

bool WardrobeController::UnEquipItemFromSet(WardrobeCharacterType characterType,
                                            const std::string& setId) {
    CharacterOutfitData* record = _settings ? Record(characterType) : nullptr;
    return record != nullptr && record->UnEquipItemFromSet(setId);
}

// An item may be listed for several characters; the set of its first entry is returned. Callers
// that know the character should use the settings entry for that character, as SwitchSelectedItem
// does.
std::optional<std::string> WardrobeController::GetOutfitItemSet(const std::string& itemId) const {
    if (!_settings) {
        return std::nullopt;
    }
    const std::vector<WardrobeItemSettings>& entries = _settings->CharacterOutfitItems(itemId);
    return entries.empty() ? std::nullopt : std::optional<std::string>(entries.front().setId);
}

// Names an owner only when exactly one entry lists the item. An unknown item and one shared by two
// characters both give None.
WardrobeCharacterType WardrobeController::GetItemOwnerType(const std::string& itemId) const {
    if (!_settings) {
        return WardrobeCharacterType::None;
    }
    const std::vector<WardrobeItemSettings>& entries = _settings->CharacterOutfitItems(itemId);
    return entries.size() == 1 ? entries.front().characterType : WardrobeCharacterType::None;
}

bool WardrobeController::IsOutfitItem(const std::string& itemId,
                                      WardrobeCharacterType characterType) const {
    if (!_settings || itemId.empty() || !_settings->ContainsItem(itemId)) {
        return false;
    }
    const CharacterOutfitSettings* character = _settings->FindCharacter(characterType);
    return character != nullptr && character->ContainsItem(itemId);
}

// Empty until the content has been downloaded, since the icons come with it.
Engine::Ref<Engine::Sprite> WardrobeController::GetItemIcon(const std::string& itemId) const {
    return _wardrobeViewContent ? _wardrobeViewContent->GetItemIcon(itemId)
                                : Engine::Ref<Engine::Sprite>();
}

// Puts the item on in the preview without touching the save. The previewed item of the same set is
// taken off first, so the set shows one item: from {hat1, shoes1}, previewing hat2 gives {hat2,
// shoes1}. An item the settings do not list for this character changes nothing and raises no
// event. The last argument is passed through to the listeners.
void WardrobeController::PreviewSelectedItem(const std::string& itemId,
                                             WardrobeCharacterType characterType,
                                             bool isSelectedItem) {
    const std::optional<WardrobeItemSettings> entry =
        _settings ? _settings->GetWardrobeItemSettings(itemId, characterType) : std::nullopt;
    DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    const CharacterOutfitItemsSet* set =
        entry ? GetCategoryItemsSet(characterType, entry->setId) : nullptr;
    if (set == nullptr || mirror == nullptr) {
        return;
    }
    for (const CharacterOutfitItem& item : set->Items()) {
        if (mirror->PreviewedItems.contains(item.ItemId())) {
            mirror->PreviewedItems.erase(item.ItemId());
            // Leaving at the first match relies on a set having at most one previewed item.
            break;
        }
    }
    mirror->PreviewedItems.insert(itemId);
    CharacterOutfitPreviewed.Raise(characterType, WardrobeItemsList(mirror->PreviewedItems),
                                   isSelectedItem);
}

// Replaces the whole preview with the given items, without checking them against sets or settings,
// so the caller must pass at most one item per set. Listeners receive the caller's list as it was
// given.
void WardrobeController::PreviewSelectedItems(const std::vector<std::string>& previewedItems,
                                              WardrobeCharacterType characterType) {
    DynamicCharacterOutfitData* mirror =
        _dynamicData ? _dynamicData->GetCharacterOutfitData(characterType) : nullptr;
    if (mirror == nullptr) {
        return;
    }
    mirror->PreviewedItems = {};
    for (const std::string& item : previewedItems) {
        mirror->PreviewedItems.insert(item);
    }
    CharacterOutfitPreviewed.Raise(characterType, previewedItems, true);
}

// Drops previews by copying the worn items back into the mirror. The update event goes out for
// every character in the settings, including one whose record or mirror is missing.
void WardrobeController::ResetCharactersOutfitsPreview() {
    if (!_settings || !_dynamicData) {
        return;
    }
    for (const CharacterOutfitSettings& character : _settings->CharactersOutfitSettings()) {
        DynamicCharacterOutfitData* mirror =
            _dynamicData->GetCharacterOutfitData(character.CharacterType());
        const CharacterOutfitData* record = Record(character.CharacterType());
        if (mirror != nullptr && record != nullptr) {
            mirror->PreviewedItems = record->SelectedItems();
        }
        CharacterOutfitUpdated.Raise(character.CharacterType());
    }
}

// Makes the item the worn one of its set. The save changes first and the events follow, so
// listeners read the new state. Choosing the item already worn still refreshes the preview and
// raises the update events, but it clears no new flags and is not reported as a change.
void WardrobeController::SwitchSelectedItem(const std::string& itemId,
                                            WardrobeCharacterType characterType) {
    const std::optional<WardrobeItemSettings> entry =
        _settings ? _settings->GetWardrobeItemSettings(itemId, characterType) : std::nullopt;
    CharacterOutfitData* record = Record(characterType);
    const CharacterOutfitItemsSet* set =
        entry ? GetCategoryItemsSet(characterType, entry->setId) : nullptr;
    if (set == nullptr || record == nullptr || !_dynamicData) {
        return;
    }
    // Copied before the record changes, because it is needed afterwards for the analytics and the
    // events.
    std::optional<std::string> previousItemId;
    for (const CharacterOutfitItem& item : set->Items()) {
        if (record->SelectedItems().contains(item.ItemId())) {
            previousItemId = item.ItemId();
            break;
        }
    }
    if (previousItemId) {
        record->SwitchSelectedItem(*previousItemId, itemId);
    } else {
        record->AddSelectedItem(itemId);
    }
    CharacterOutfitUpdated.Raise(characterType);
    // An empty optional differs from any string, so the first item put on in an empty set counts
    // as a change too.
    if (previousItemId != itemId) {
        // An item shared by several characters loses its new mark for all of them, in the save and
        // in the mirror, as the player has now seen it.
        for (const WardrobeItemSettings& occurrence : _settings->CharacterOutfitItems(itemId)) {
            if (CharacterOutfitData* owner = Record(occurrence.characterType)) {
                owner->RemoveNewItem(itemId);
            }
            if (DynamicCharacterOutfitData* mirror =
                    _dynamicData->GetCharacterOutfitData(occurrence.characterType)) {
                mirror->ItemsSetsById[occurrence.setId].ItemsById[itemId].isNew = false;
            }
        }
        CharacterOutfitSelected.Raise(characterType, itemId);
        UpdateAnalyticsOutfitsSwitchInfo(itemId, previousItemId.value_or(std::string()),
                                         entry->setId, characterType);
    }
    // The comparison is true when the player picked the item already worn, which tells the
    // listeners that this preview changes nothing in the outfit. It runs after the save update, so
    // preview and worn item agree again.
    PreviewSelectedItem(itemId, characterType, previousItemId == itemId);
    // Both items have changed state: the one taken off and the one put on.
    if (previousItemId) {
        OutfitItemStateChanged.Raise(*previousItemId);
    }
    OutfitItemStateChanged.Raise(itemId);
}

// Gives the item to every character the settings list it for, and marks it new in both the save
// and the mirror. A character who already owns it is skipped, so a repeated purchase neither
// brings the new mark back nor is tracked twice. The state event is raised even then. An item
// unknown to the settings is ignored.
void WardrobeController::PurchaseItem(const std::string& itemId) {
    if (!_settings || !_dynamicData || !_settings->ContainsItem(itemId)) {
        return;
    }
    // Looked up once, before the loop, so all characters are treated alike. An item held by a live
    // reward source counts as a reward and is not tracked as a purchase.
    const bool lockedReward = WardrobeItemLockedBySource(itemId);
    for (const WardrobeItemSettings& entry : _settings->CharacterOutfitItems(itemId)) {
        CharacterOutfitData* record = Record(entry.characterType);
        if (record == nullptr || record->IsItemPurchased(itemId)) {
            continue;
        }
        record->AddPurchaseItem(itemId);
        record->AddNewItem(itemId);
        if (DynamicCharacterOutfitData* mirror =
                _dynamicData->GetCharacterOutfitData(entry.characterType)) {
            mirror->ItemsSetsById[entry.setId].ItemsById[itemId].isNew = true;
        }
        if (!lockedReward) {
            AnalyticsHelper::TrackCharacterOutfitPurchased(entry.outfitItem, entry.setId,
                                                           entry.characterType);
        }
    }
    OutfitItemStateChanged.Raise(itemId);
}

// Clears the new mark for every character that shares the item. Save and mirror must change
// together: the badges read the mirror, while the save decides what is new after a restart.
void WardrobeController::ResetNewOutfit(const std::string& itemId) {
    if (!_settings || !_dynamicData) {
        return;
    }
    for (const WardrobeItemSettings& entry : _settings->CharacterOutfitItems(itemId)) {
        if (CharacterOutfitData* record = Record(entry.characterType)) {
            record->RemoveNewItem(itemId);
        }
        if (DynamicCharacterOutfitData* mirror =
                _dynamicData->GetCharacterOutfitData(entry.characterType)) {
            mirror->ItemsSetsById[entry.setId].ItemsById[itemId].isNew = false;
        }
    }
    OutfitItemStateChanged.Raise(itemId);
}

void WardrobeController::TryOpenItemLockedSource(const std::string& itemId) {
    BuildingScreens::Current().TryOpenLockedRewardSource(itemId);
}

void WardrobeController::SetScreenActiveCharacter(WardrobeCharacterType characterType) {
    _screenState.ActiveCharacter = characterType;
    ActiveScreenCharacterChanged.Raise();
}

// The category is remembered per character under the currently active one, so
// SetScreenActiveCharacter must be called first. The index is stored unchecked;
// GetCategoryItemsSet answers null for one out of range.
void WardrobeController::SetScreenCharacterSectionActiveCategory(int index) {
    _screenState.ActiveCategories[_screenState.ActiveCharacter] = index;
    ActiveScreenCharacterCategoryChanged.Raise();
}

// Opens the screen through the opener that was set and ignores calls while it is open. The worn
// items are copied at this moment, so that the changes reported at closing are measured against
// them.
void WardrobeController::OpenWardrobe() {
    if (_isOpened || !IsWardrobeEnabled() || !_screenOpener) {
        return;
    }
    // Set before the opener runs, so a call made from within it cannot open the screen a second
    // time.
    _isOpened = true;
    _cachedSelectedOutfitItems.clear();
    _switchedSelectedOutfitItems.clear();
    for (const CharacterOutfitSettings& character : _settings->CharactersOutfitSettings()) {
        if (const CharacterOutfitData* record = Record(character.CharacterType())) {
            _cachedSelectedOutfitItems[character.CharacterType()] = record->SelectedItems();
        }
    }
    AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
        .GetWardrobeData()
        .SetIsOpenScreenTutorialEnabled(false);
    // The closing callback holds the controller weakly, so a screen that outlives it does not keep
    // it alive and its closing then does nothing.
    const bool shown = _screenOpener([weak = weak_from_this()] {
        if (const auto controller = weak.lock()) {
            controller->ReportOutfitChanges();
            controller->_isOpened = false;
        }
    });
    // The closing callback cannot be counted on for a screen that was not shown, so the flag is
    // taken back here; otherwise the wardrobe could not be opened again.
    if (!shown) {
        _isOpened = false;
    }
}

// Notes a switch for the report at closing, with one entry per character and set. Returning to an
// item worn at opening removes the entry: with a worn at opening, a to b stores {a, b}, and b back
// to a erases it, so nothing is reported for that set.
void WardrobeController::UpdateAnalyticsOutfitsSwitchInfo(const std::string& itemId,
                                                          const std::string& previousItemId,
                                                          const std::string& setId,
                                                          WardrobeCharacterType characterType) {
    auto& switched = _switchedSelectedOutfitItems[characterType];
    const auto cached = _cachedSelectedOutfitItems.find(characterType);
    if (cached != _cachedSelectedOutfitItems.end() && cached->second.contains(itemId)) {
        switched.erase(setId);
        return;
    }
    switched[setId] = {previousItemId, itemId};
}

// The stored pair is previous item, then new item, while the tracking call takes the new one
// first. The entries are cleared afterwards so that a second closing does not report them again.
void WardrobeController::ReportOutfitChanges() {
    for (const auto& [characterType, sets] : _switchedSelectedOutfitItems) {
        for (const auto& [setId, change] : sets) {
            AnalyticsHelper::TrackCharacterOutfitChanged(change.second, change.first, setId,
                                                         characterType, false);
        }
    }
    _switchedSelectedOutfitItems.clear();
}

void WardrobeController::OnLevelLoaded() {
    // This is the retry for a failed download; while one is running or the content is loaded, the
    // call does nothing.
    TryDownloadUIContent();
    const Engine::Ref<Location> location = Location::Instance();
    if (!location || !location->IsHome() || !_gameSaveData) {
        return;
    }
    WardrobeData& data = AreaOf<PetsAndBackpacksArea>(*_gameSaveData).GetWardrobeData();
    // Reaching home fulfils both building tutorials, so their flags go off before the event tells
    // listeners that home is open.
    data.SetIsShowBuildingTutorialEnabled(false);
    data.SetIsOpenBuildingTutorialEnabled(false);
    HomeOpened.Raise();
}

// The tutorial queries below test this first, and its null check on the save data is what lets
// them dereference it.
bool WardrobeController::IsTutorialUnlocked() const {
    return _settings != nullptr && _gameSaveData != nullptr
           && MissionsManager::IsMissionCompleted(_settings->TutorialUnlockMission(), true);
}

bool WardrobeController::IsShowBuildingTutorialAvailable() const {
    return IsTutorialUnlocked()
           && AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
                  .GetWardrobeData()
                  .IsShowBuildingTutorialEnabled();
}

bool WardrobeController::IsOpenBuildingTutorialEnabled() const {
    return IsTutorialUnlocked()
           && AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
                  .GetWardrobeData()
                  .IsOpenBuildingTutorialEnabled();
}

bool WardrobeController::IsOpenScreenTutorialEnabled() const {
    return IsTutorialUnlocked()
           && AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
                  .GetWardrobeData()
                  .IsOpenScreenTutorialEnabled();
}

void WardrobeController::CompleteShowBuildingTutorial() {
    if (_gameSaveData) {
        AreaOf<PetsAndBackpacksArea>(*_gameSaveData)
            .GetWardrobeData()
            .SetIsShowBuildingTutorialEnabled(false);
    }
}

// Raises the tutorial's start at the moment the unlocking mission is completed; the flags
// themselves are not changed here.
void WardrobeController::OnMissionCompleted(Mission& mission) {
    if (_settings && mission.Id() == _settings->TutorialUnlockMission()) {
        TutorialStarted.Raise();
    }
}

// Starts at most one download at a time, and none once the content is loaded. A failure clears the
// downloading flag alone, so a later call may try again.
void WardrobeController::TryDownloadUIContent() {
    if (!IsWardrobeEnabled() || _disposed || _isContentDownloading || _isContentLoaded) {
        return;
    }
    // Set before the task starts: should the task finish at once, OnContentDownloaded clears the
    // flag within the call, and setting it afterwards would block every later try.
    _isContentDownloading = true;
    Runtime::Console::Log("Wardrobe UI Content download starting");
    // The task finishes on its own; its outcome comes back through OnContentDownloaded.
    (void)DownloadWardrobeViewContentAsync(weak_from_this(), _settings->DownloadableContent());
}

// Takes the outcome of the download. On failure the content stays unloaded, so IsWardrobeAvailable
// remains false and the next level load tries again.
void WardrobeController::OnContentDownloaded(const std::exception_ptr& failure,
                                             Engine::Ref<WardrobeViewContent> content) {
    if (_disposed || !IsWardrobeEnabled()) {
        return;
    }
    _isContentDownloading = false;
    if (failure) {
        Runtime::Console::Log("Wardrobe UI Content download failed: "
                              + Runtime::ExceptionMessage(failure));
        return;
    }
    Runtime::Console::Log("Wardrobe UI Content download completed");
    // The flag and the content are stored before the event, so listeners find the wardrobe
    // available and can ask for icons straight away.
    _isContentLoaded = true;
    _wardrobeViewContent = std::move(content);
    UIContentLoaded.Raise();
}

}  // namespace Game
