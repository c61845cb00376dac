#pragma once

// The one owner of the building skins' rules: which skins exist (settings), which the player
// owns, has not looked at and wears (save), and where their models and icons are (downloadable
// content, fetched in the background until it has loaded once). Rewards, products and the
// developer console grant skins through PurchaseBuildingViewSkin; the switch screen selects and
// previews them; the world's object views follow the selection.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/play/building_view_skin_icons.h"
#include "level/objects/object_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/event.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Game {

class BuildingViewData;
class BuildingViewSettings;
class BuildingViewSkinSettings;
class BuildingsViewContent;
class BuildingsViewSettings;
class GameManager;
class GameSaveData;
class Mission;
class MissionsManager;

class BuildingsViewController final : public IBuildingSkinsSource,
                                      public IBuildingViewSkinIcons,
                                      public Runtime::IDisposable,
                                      public std::enable_shared_from_this<BuildingsViewController> {
public:
    // The switch screen's own scene, fetched before the content.
    static constexpr const char* kSwitchScreenContentKey = "BuildingViewSwitchScreen";

    // Raised with (building id, skin id). The selection is the source's BuildingViewSkinSelected,
    // raised before BuildingViewSkinPreviewed.
    Runtime::Event<const std::string&, const std::string&> BuildingViewSkinPurchased;
    Runtime::Event<const std::string&, const std::string&> BuildingViewSkinPreviewed;

    // Starts the content's download; follows the manager's level loads and the missions'
    // completions (either may be absent) to try again until the content has loaded.
    [[nodiscard]] static std::shared_ptr<BuildingsViewController>
    Create(std::shared_ptr<GameSaveData> gameData, const BuildingsViewSettings& settings,
           GameManager* gameManager, MissionsManager* missionsManager);

    // The game manager's controller, or none (no manager, or none made for this run).
    static std::shared_ptr<BuildingsViewController> FromGameManager();

    // Shows the skin switch screen.
    void OpenBuildingViewSwitchScreen();

    BuildingsViewController(const BuildingsViewController&) = delete;
    BuildingsViewController& operator=(const BuildingsViewController&) = delete;
    ~BuildingsViewController() override;

    // Leaves the managers and the skin events; ContentLoaded keeps its subscribers.
    void Dispose() override;

    bool IsEnabled() const;
    bool IsAvailable() const override;
    bool IsBuildingViewSkinsAvailable(const std::string& buildingId) const override;
    bool IsBuildingViewContainsSkin(const std::string& buildingId, const std::string& skinId) const;
    bool IsBuildingViewSkinPurchased(const std::string& buildingId,
                                     const std::string& skinId) const;
    bool IsBuildingViewSkinSelected(const std::string& buildingId, const std::string& skinId) const;
    std::string GetBuildingViewSelectedSkin(const std::string& buildingId) const;
    bool IsBuildingViewSkinLockedBySource(const std::string& skinId) const;
    bool IsBuildingViewSkinLocked(const std::string& skinId) const;
    bool IsBuildingViewSkinLocked(const std::string& buildingId, const std::string& skinId) const;
    bool IsAnyNewSkin() const;
    bool IsAnyNewBuildingViewSkin(const std::string& buildingId) const;
    bool IsNewBuildingViewSkin(const std::string& skinId) const;

    // The building's settings, or null for a building the settings do not list.
    const BuildingViewSettings* GetBuildingViewSettings(const std::string& buildingId) const;
    const std::vector<BuildingViewSettings>& GetBuildingsViewSettings() const;
    // The building's skins in display order, without those still locked behind a reward source
    // that the player does not own.
    std::vector<const BuildingViewSkinSettings*>
    GetBuildingViewSkinsSettings(const std::string& buildingId) const;
    std::vector<const BuildingViewSkinSettings*>
    GetBuildingViewSkinsSettings(const BuildingViewSettings& building) const;

    // From the content; none until it has loaded (or when it does not know the skin).
    std::optional<ObjectViewSkinSettings>
    GetBuildingViewSkinSettings(const std::string& buildingId, const std::string& skinId) const;
    std::optional<ObjectViewSkinSettings>
    GetBuildingViewSelectedSkinSettings(const std::string& buildingId) const override;
    Engine::Ref<ObjectViewSkin> GetBuildingViewSkin3DObject(const std::string& skinId) const;
    Engine::Ref<Engine::SceneObject>
    GetBuildingViewSkinPreview3DObject(const std::string& skinId) const;
    // The atlas's sprite named after the skin (a built-in picture under the atlas's path); none
    // without content or such a picture.
    Engine::Ref<Engine::Sprite> GetBuildingViewSkinIcon(const std::string& skinId) override;
    // The black-out effect's shader name; empty without content.
    std::string DefaultPreviewCameraShader() const;

    // Grants a skin (a skin the settings do not list is refused with an error log).
    void PurchaseBuildingViewSkin(const std::string& skinId, bool selectSkin);
    void SelectBuildingViewSkin(const std::string& buildingId, const std::string& skinId);
    void PreviewBuildingViewSkin(const std::string& buildingId, const std::string& skinId);
    void TryOpenSkinLockedSource(const std::string& skinId);

    // Starts one download unless one runs or the content has loaded (or skins are disabled).
    void TryDownloadContent();

    // The download's outcome, from its task; nothing after Dispose.
    void OnContentDownloaded(const std::exception_ptr& failure,
                             Engine::Ref<BuildingsViewContent> content);

private:
    struct DownloadingState {
        // Declared, so that the optional that holds it finds it constructible within this class.
        DownloadingState() {}

        Engine::Ref<BuildingsViewContent> content;
        bool loaded = false;
        bool downloading = false;
    };

    BuildingsViewController(std::shared_ptr<GameSaveData> gameData,
                            const BuildingsViewSettings& settings);

    BuildingViewData* FindBuildingData(const std::string& buildingId) const;
    BuildingViewData& GetOrCreateBuildingData(const std::string& buildingId);
    std::string BuildingOfSkin(const std::string& skinId) const;
    void OnMissionCompleted(Mission& mission);

    std::shared_ptr<GameSaveData> _gameSaveData;
    const BuildingsViewSettings* _settings;
    std::optional<DownloadingState> _contentDownloadingState;
    bool _disposed = false;
    Runtime::ScopedSubscription _levelLoaded;
    Runtime::ScopedSubscription _missionCompleted;
};

}  // namespace Game
