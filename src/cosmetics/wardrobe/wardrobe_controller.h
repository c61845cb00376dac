#pragma once

// The wardrobe's one owner of state and rules. At the start it completes the save (a record per
// character with its unlocked and default items, the princess's outfit of the older save format
// taken over once) and builds the run-time mirror; it fetches the item icons in the background
// until they have loaded once (the wardrobe is available only then); it answers the screens'
// queries, changes what a character wears, previews, owns and has not looked at yet, and raises
// the events the screens and the character models follow. Every way of obtaining an item ends in
// PurchaseItem. Outfit changes are reported when the wardrobe screen closes.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/event.h"
#include "player/equipment/equipment_services.h"
#include "save/wardrobe_data.h"

namespace Engine {
class Sprite;
}

namespace Game {

class CharacterOutfitItemsSet;
class GameManager;
class GameSaveData;
class Mission;
class MissionsManager;
class WardrobeDynamicData;
class WardrobeSettings;
class WardrobeViewContent;

// The wardrobe screen's state for the run: the character shown and each character's category.
struct WardrobeScreenState {
    WardrobeCharacterType ActiveCharacter = WardrobeCharacterType::Hero;
    std::map<WardrobeCharacterType, int> ActiveCategories;
};

class WardrobeController final : public IWardrobeOutfits,
                                 public Runtime::IDisposable,
                                 public std::enable_shared_from_this<WardrobeController> {
public:
    // The wardrobe screen's own content, fetched before the icons.
    static constexpr const char* WardrobeUIContentKey = "WardrobeScreen";

    // Shows the wardrobe screen and calls back once it has closed; false when it cannot.
    using ScreenOpener = std::function<bool(std::function<void()> closed)>;

    Runtime::Event<> ActiveScreenCharacterChanged;
    Runtime::Event<> ActiveScreenCharacterCategoryChanged;
    Runtime::Event<WardrobeCharacterType, const std::string&> CharacterOutfitSelected;
    Runtime::Event<const std::string&> OutfitItemStateChanged;
    Runtime::Event<> UIContentLoaded;
    Runtime::Event<> HomeOpened;
    Runtime::Event<> TutorialStarted;

    // Completes the save and starts the download (nothing of that when the wardrobe is off);
    // follows the manager's level loads and the missions' completions (either may be absent).
    [[nodiscard]] static std::shared_ptr<WardrobeController>
    Create(const WardrobeSettings& settings, std::shared_ptr<GameSaveData> gameSaveData,
           GameManager* gameManager, MissionsManager* missionsManager);

    // The game manager's controller, or none.
    static std::shared_ptr<WardrobeController> FromGameManager();

    WardrobeController(const WardrobeController&) = delete;
    WardrobeController& operator=(const WardrobeController&) = delete;
    ~WardrobeController() override;

    // Leaves the managers and every subscriber of the outfit and screen events.
    void Dispose() override;

    bool IsWardrobeEnabled() const { return _settings != nullptr; }

    bool IsWardrobeAvailable() const;

    WardrobeScreenState& ScreenState() { return _screenState; }

    // The wardrobe screen, once it exists.
    void SetScreenOpener(ScreenOpener opener) { _screenOpener = std::move(opener); }

    // Queries; an inert controller (the wardrobe off) answers as for a wardrobe with nothing.
    std::vector<const CharacterOutfitItemsSet*>
    GetItemsCategories(WardrobeCharacterType characterType) const;
    std::vector<std::string> GetItemsCategoriesIds(WardrobeCharacterType characterType) const;
    const CharacterOutfitItemsSet* GetCategoryItemsSet(WardrobeCharacterType characterType,
                                                       int index) const;
    const CharacterOutfitItemsSet* GetCategoryItemsSet(WardrobeCharacterType characterType,
                                                       const std::string& setId) const;
    bool IsCategoryItemsSetLocked(WardrobeCharacterType characterType,
                                  const std::string& setId) const;
    // The first item of the set that the character wears, or none.
    std::optional<std::string> GetSelectedItem(WardrobeCharacterType characterType,
                                               const std::string& setId) const;
    bool IsItemSelected(WardrobeCharacterType characterType, const std::string& itemId) const;
    std::vector<std::string>
    GetCharacterSelectedOutfitItems(WardrobeCharacterType characterType) const override;
    std::vector<std::string> GetPreviewedItems(WardrobeCharacterType characterType) const;
    bool IsItemLocked(const std::string& itemId, WardrobeCharacterType characterType) const;
    bool IsLockedItemVisible(const std::string& itemId, WardrobeCharacterType characterType) const;
    bool IsNewOutfit(const std::string& itemId, WardrobeCharacterType characterType) const;
    bool IsAnyNewOutfit(WardrobeCharacterType characterType, const std::string& setId) const;
    bool IsAnyNewOutfit(WardrobeCharacterType characterType) const;
    bool IsAnyNewOutfit() const;
    bool IsAnySetItemUnEquipped(WardrobeCharacterType characterType,
                                const std::string& setId) const;
    bool UnEquipItemFromSet(WardrobeCharacterType characterType, const std::string& setId);
    std::optional<std::string> GetOutfitItemSet(const std::string& itemId) const override;
    // None when the item belongs to more than one character or place (or to none).
    WardrobeCharacterType GetItemOwnerType(const std::string& itemId) const;
    bool IsOutfitItem(const std::string& itemId,
                      WardrobeCharacterType characterType) const override;
    // None without the content (or such a picture).
    Engine::Ref<Engine::Sprite> GetItemIcon(const std::string& itemId) const override;

    // Changes.
    void SwitchSelectedItem(const std::string& itemId, WardrobeCharacterType characterType);
    void PreviewSelectedItem(const std::string& itemId, WardrobeCharacterType characterType,
                             bool isSelectedItem);
    void PreviewSelectedItems(const std::vector<std::string>& previewedItems,
                              WardrobeCharacterType characterType);
    void ResetCharactersOutfitsPreview();
    // The grant of an item to every character that has it (an id the settings do not list is
    // ignored).
    void PurchaseItem(const std::string& itemId) override;
    void ResetNewOutfit(const std::string& itemId);
    void TryOpenItemLockedSource(const std::string& itemId);
    void SetScreenActiveCharacter(WardrobeCharacterType characterType);
    void SetScreenCharacterSectionActiveCategory(int index);
    // Opens the wardrobe screen once at a time; outfit changes are reported when it closes.
    void OpenWardrobe();

    bool IsOpened() const { return _isOpened; }

    // The tutorial's steps, each possible once the unlock mission is completed: the camera's
    // flight to the home's building, the arrow over it, the hand on the wardrobe button.
    bool IsShowBuildingTutorialAvailable() const;
    bool IsOpenBuildingTutorialEnabled() const;
    bool IsOpenScreenTutorialEnabled() const;
    // The camera's flight is over for good.
    void CompleteShowBuildingTutorial();

    // Starts one download unless one runs or the content has loaded (or the wardrobe is off).
    void TryDownloadUIContent();

    // The download's outcome, from its task; nothing after Dispose.
    void OnContentDownloaded(const std::exception_ptr& failure,
                             Engine::Ref<WardrobeViewContent> content);

private:
    WardrobeController();

    void CompleteSaveData();
    void MigrateOldPrincessData(CharacterOutfitData& record);
    CharacterOutfitData* Record(WardrobeCharacterType characterType) const;
    void OnLevelLoaded();
    void OnMissionCompleted(Mission& mission);
    bool IsTutorialUnlocked() const;
    void UpdateAnalyticsOutfitsSwitchInfo(const std::string& itemId,
                                          const std::string& previousItemId,
                                          const std::string& setId,
                                          WardrobeCharacterType characterType);
    void ReportOutfitChanges();

    const WardrobeSettings* _settings = nullptr;
    std::shared_ptr<GameSaveData> _gameSaveData;
    std::unique_ptr<WardrobeDynamicData> _dynamicData;
    Engine::Ref<WardrobeViewContent> _wardrobeViewContent;
    bool _isContentDownloading = false;
    bool _isContentLoaded = false;
    bool _isOpened = false;
    bool _disposed = false;
    WardrobeScreenState _screenState;
    ScreenOpener _screenOpener;
    // Per character: the selection when the screen opened, and per set (previous, new) since.
    std::map<WardrobeCharacterType, CharacterOutfitData::Items> _cachedSelectedOutfitItems;
    std::map<WardrobeCharacterType, std::map<std::string, std::pair<std::string, std::string>>>
        _switchedSelectedOutfitItems;
    Runtime::ScopedSubscription _levelLoaded;
    Runtime::ScopedSubscription _missionCompleted;
};

}  // namespace Game
