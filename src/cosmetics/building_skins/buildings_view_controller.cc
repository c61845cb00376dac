/*
 * Answers questions about building skins by joining three sources: the settings, which tie a skin
 * to its building, the player's save, which holds a record per building, and the downloaded
 * content. Grants and selections write the save record first and raise their events afterwards, so
 * subscribers read the new state. Create starts a background download whose task comes back
 * through OnContentDownloaded; level loads and mission completions call TryDownloadContent again.
 * Both ends share _contentDownloadingState, and the getters for models, icons and the shader
 * return empty results until it holds content. Dispose stops further attempts and ignores an
 * outcome still on its way.
 */
#include "cosmetics/building_skins/buildings_view_controller.h"

#include <algorithm>
#include <exception>

#include "buildings/building_screens.h"
#include "content/game/addressable_helper.h"
#include "content/service/addressable_service.h"
#include "content/service/i_addressable_service.h"
#include "cosmetics/building_skins/building_view_switch_screen.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "game/play/game_manager.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/content/async_operation_handle.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/buildings_view_data.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/buildings_view_settings.h"

namespace Game {

namespace {

// The switch screen's scene, then the content asset; a loaded asset of another type is none.
Runtime::Task<Engine::Ref<BuildingsViewContent>> LoadBuildingsViewContentAsync(std::string key) {
    // The key is taken by value because the coroutine can be suspended after its caller has
    // returned. A failure of either load leaves here as an exception, while a missing component
    // becomes an empty reference.
    const Engine::Ref<Engine::SceneObject> root =
        co_await AddressableHelper::DownloadThenLoadRootAsync(
            std::string(BuildingsViewController::kSwitchScreenContentKey), std::move(key));
    co_return root ? root->GetComponent<BuildingsViewContent>()
                   : Engine::Ref<BuildingsViewContent>();
}

// Runs the download and hands its outcome to the controller while it is still there.
Runtime::Task<> DownloadBuildingsViewContentAsync(std::weak_ptr<BuildingsViewController> weak,
                                                  std::string key) {
    // The outcome is kept in locals and handed over after the try block, so an exception thrown by
    // the controller's own handler is not mistaken for a failed download.
    std::exception_ptr failure;
    Engine::Ref<BuildingsViewContent> content;
    try {
        content = co_await LoadBuildingsViewContentAsync(std::move(key));
    } catch (...) {
        failure = std::current_exception();
    }
    // The task holds a weak pointer, so a running download does not keep the controller alive.
    // Locking it keeps the controller in place for the length of the call; if it is gone, the
    // outcome is dropped.
    if (const auto controller = weak.lock()) {
        controller->OnContentDownloaded(failure, std::move(content));
    }
}

}  // namespace

// The manager hands out a more general type, so the cast gives null both when it has no controller
// and when its controller is of another class.
std::shared_ptr<BuildingsViewController> BuildingsViewController::FromGameManager() {
    const auto manager = GameManager::Instance();
    return manager ? std::dynamic_pointer_cast<BuildingsViewController>(
               manager->BuildingsViewController())
                   : nullptr;
}

std::shared_ptr<BuildingsViewController>
BuildingsViewController::Create(std::shared_ptr<GameSaveData> gameData,
                                const BuildingsViewSettings& settings, GameManager* gameManager,
                                MissionsManager* missionsManager) {
    // The shared pointer must own the controller before the first download, because weak_from_this
    // is empty until then. The task would lock nothing and the downloading flag would never be
    // cleared. The private constructor rules out make_shared.
    std::shared_ptr<BuildingsViewController> controller(
        new BuildingsViewController(std::move(gameData), settings));
    controller->TryDownloadContent();
    if (gameManager != nullptr) {
        // The handlers are bound to the bare controller pointer, so each subscription is kept in a
        // member that ends with the controller or in Dispose.
        controller->_levelLoaded = gameManager->OnLevelLoaded.Subscribe(
            controller.get(), &BuildingsViewController::TryDownloadContent);
    }
    if (missionsManager != nullptr) {
        controller->_missionCompleted = missionsManager->MissionCompleted.Subscribe(
            controller.get(), &BuildingsViewController::OnMissionCompleted);
    }
    return controller;
}

// The settings are kept by pointer and not owned, so they must outlive the controller.
BuildingsViewController::BuildingsViewController(std::shared_ptr<GameSaveData> gameData,
                                                 const BuildingsViewSettings& settings)
    : _gameSaveData(std::move(gameData))
    , _settings(&settings) {}

BuildingsViewController::~BuildingsViewController() = default;

// The flag makes TryDownloadContent and OnContentDownloaded return early. Content that has already
// loaded is not released, so IsAvailable and the getters go on working after this.
void BuildingsViewController::Dispose() {
    _disposed = true;
    _levelLoaded.Reset();
    _missionCompleted.Reset();
    BuildingViewSkinPurchased.Clear();
    BuildingViewSkinSelected.Clear();
    BuildingViewSkinPreviewed.Clear();
}

bool BuildingsViewController::IsEnabled() const {
    return _settings->IsEnabled();
}

// Tests the content itself and not the loaded flag: a download that ended with an asset of another
// type counts as loaded but leaves nothing to serve. The content getters rely on this check before
// they dereference the state.
bool BuildingsViewController::IsAvailable() const {
    return IsEnabled() && _contentDownloadingState && _contentDownloadingState->content;
}

// Depends on the settings alone, so it can be true while the content is still downloading or has
// failed.
bool BuildingsViewController::IsBuildingViewSkinsAvailable(const std::string& buildingId) const {
    return IsEnabled() && _settings->ContainsBuildingId(buildingId);
}

// A skin belongs to one building, the one the settings return for it. An unknown skin belongs to
// none, so the answer is false for whatever building is asked about.
bool BuildingsViewController::IsBuildingViewContainsSkin(const std::string& buildingId,
                                                         const std::string& skinId) const {
    const std::optional<std::string> building = _settings->GetBuildingIdBySkinId(skinId);
    return building && *building == buildingId;
}

// Null means that the save has no record for this building. The readers below treat that as an
// untouched building and do not create a record just by asking.
BuildingViewData* BuildingsViewController::FindBuildingData(const std::string& buildingId) const {
    return SaveArea<PetsAndBackpacksArea>(_gameSaveData)
        ->GetBuildingsViewData()
        .GetBuildingData(buildingId);
}

BuildingViewData& BuildingsViewController::GetOrCreateBuildingData(const std::string& buildingId) {
    BuildingsViewData& data = SaveArea<PetsAndBackpacksArea>(_gameSaveData)->GetBuildingsViewData();
    if (BuildingViewData* found = data.GetBuildingData(buildingId)) {
        return *found;
    }
    auto created = std::make_shared<BuildingViewData>();
    // The reference is taken before the pointer is moved into the save, since the moved-from
    // pointer can no longer be used to reach the record.
    BuildingViewData& record = *created;
    data.AddBuildingData(buildingId, std::move(created));
    return record;
}

// An empty result stands for a skin the settings do not list; PurchaseBuildingViewSkin refuses the
// grant on it.
std::string BuildingsViewController::BuildingOfSkin(const std::string& skinId) const {
    return _settings->GetBuildingIdBySkinId(skinId).value_or(std::string());
}

// Without a record, the skin named like its building counts as owned: for Mill, the skin Mill is
// owned and Mill_Stone is not. Once a record exists, it alone decides.
bool BuildingsViewController::IsBuildingViewSkinPurchased(const std::string& buildingId,
                                                          const std::string& skinId) const {
    const BuildingViewData* record = FindBuildingData(buildingId);
    return record != nullptr ? record->IsSkinPurchased(skinId) : skinId == buildingId;
}

bool BuildingsViewController::IsBuildingViewSkinSelected(const std::string& buildingId,
                                                         const std::string& skinId) const {
    return GetBuildingViewSelectedSkin(buildingId) == skinId;
}

// The save's choice wins if it is not empty, so a record made by a grant without a selection can
// still fall back to the default skin. A building unknown to both save and settings gives an empty
// string.
std::string
BuildingsViewController::GetBuildingViewSelectedSkin(const std::string& buildingId) const {
    if (const BuildingViewData* record = FindBuildingData(buildingId);
        record != nullptr && !record->SelectedSkin().empty()) {
        return record->SelectedSkin();
    }
    const BuildingViewSettings* building = _settings->FindBuilding(buildingId);
    return building != nullptr ? building->DefaultSkinId() : std::string();
}

// Any registered source counts, active or not. GetBuildingViewSkinsSettings is narrower and hides
// a skin only while its source is active, so a skin can be locked and still be listed.
bool BuildingsViewController::IsBuildingViewSkinLockedBySource(const std::string& skinId) const {
    return BuildingScreens::Current().RewardSourceFor(skinId) != nullptr;
}

bool BuildingsViewController::IsBuildingViewSkinLocked(const std::string& skinId) const {
    return IsBuildingViewSkinLocked(BuildingOfSkin(skinId), skinId);
}

// Ownership ends the lock even while the source is still registered. An unowned skin without a
// source is not locked either.
bool BuildingsViewController::IsBuildingViewSkinLocked(const std::string& buildingId,
                                                       const std::string& skinId) const {
    return !IsBuildingViewSkinPurchased(buildingId, skinId)
           && IsBuildingViewSkinLockedBySource(skinId);
}

bool BuildingsViewController::IsAnyNewSkin() const {
    return SaveArea<PetsAndBackpacksArea>(_gameSaveData)
        ->GetBuildingsViewData()
        .IsAnyNewBuildingViewSkin();
}

bool BuildingsViewController::IsAnyNewBuildingViewSkin(const std::string& buildingId) const {
    const BuildingViewData* record = FindBuildingData(buildingId);
    return record != nullptr && record->IsAnyNewSkin();
}

bool BuildingsViewController::IsNewBuildingViewSkin(const std::string& skinId) const {
    const BuildingViewData* record = FindBuildingData(BuildingOfSkin(skinId));
    return record != nullptr && record->IsSkinNew(skinId);
}

const BuildingViewSettings*
BuildingsViewController::GetBuildingViewSettings(const std::string& buildingId) const {
    return _settings->FindBuilding(buildingId);
}

const std::vector<BuildingViewSettings>& BuildingsViewController::GetBuildingsViewSettings() const {
    return _settings->BuildingsSettings();
}

std::vector<const BuildingViewSkinSettings*>
BuildingsViewController::GetBuildingViewSkinsSettings(const std::string& buildingId) const {
    const BuildingViewSettings* building = _settings->FindBuilding(buildingId);
    return building != nullptr ? GetBuildingViewSkinsSettings(*building)
                               : std::vector<const BuildingViewSkinSettings*>();
}

// Keeps the settings' order and returns pointers to the entries, not copies.
std::vector<const BuildingViewSkinSettings*>
BuildingsViewController::GetBuildingViewSkinsSettings(const BuildingViewSettings& building) const {
    std::vector<const BuildingViewSkinSettings*> visible;
    BuildingScreens& rewards = BuildingScreens::Current();
    for (const BuildingViewSkinSettings& skin : building.SkinsSettings()) {
        const auto source = rewards.RewardSourceFor(skin.SkinId());
        // A skin is left out when all three hold: it has a source, the player does not own it and
        // the source is active. Mill_Gold behind a live source is hidden, then appears once it is
        // granted or the source goes inactive.
        if (source == nullptr || IsBuildingViewSkinPurchased(building.BuildingId(), skin.SkinId())
            || !source->IsActive()) {
            visible.push_back(&skin);
        }
    }
    return visible;
}

// Returns a copy of the entry, so the caller holds no pointer into the content.
std::optional<ObjectViewSkinSettings>
BuildingsViewController::GetBuildingViewSkinSettings(const std::string& buildingId,
                                                     const std::string& skinId) const {
    if (!IsAvailable()) {
        return std::nullopt;
    }
    const ObjectViewSkinSettings* skin =
        _contentDownloadingState->content->FindSkinSettings(buildingId, skinId);
    return skin != nullptr ? std::optional<ObjectViewSkinSettings>(*skin) : std::nullopt;
}

std::optional<ObjectViewSkinSettings>
BuildingsViewController::GetBuildingViewSelectedSkinSettings(const std::string& buildingId) const {
    return GetBuildingViewSkinSettings(buildingId, GetBuildingViewSelectedSkin(buildingId));
}

Engine::Ref<ObjectViewSkin>
BuildingsViewController::GetBuildingViewSkin3DObject(const std::string& skinId) const {
    return IsAvailable()
               ? _contentDownloadingState->content->FindSkinObject(BuildingOfSkin(skinId), skinId)
               : Engine::Ref<ObjectViewSkin>();
}

Engine::Ref<Engine::SceneObject>
BuildingsViewController::GetBuildingViewSkinPreview3DObject(const std::string& skinId) const {
    return IsAvailable() ? _contentDownloadingState->content->FindPreviewSkinObject(
               BuildingOfSkin(skinId), skinId)
                         : Engine::Ref<Engine::SceneObject>();
}

Engine::Ref<Engine::Sprite>
BuildingsViewController::GetBuildingViewSkinIcon(const std::string& skinId) {
    if (!IsAvailable() || _contentDownloadingState->content->BuildingSkinsSpriteAtlas().empty()) {
        return {};
    }
    // The sprite's path is the atlas name, a slash and the skin id, such as
    // Icons/BuildingSkins/HealingFountain_Marble. Asking whether it is registered first turns a
    // missing picture into an empty reference instead of a load attempt.
    const std::string path =
        _contentDownloadingState->content->BuildingSkinsSpriteAtlas() + "/" + skinId;
    return Engine::Resources::IsRegistered(path) ? Engine::Resources::Load<Engine::Sprite>(path)
                                                 : Engine::Ref<Engine::Sprite>();
}

std::string BuildingsViewController::DefaultPreviewCameraShader() const {
    return IsAvailable() ? _contentDownloadingState->content->DefaultPreviewCameraShader()
                         : std::string();
}

void BuildingsViewController::PurchaseBuildingViewSkin(const std::string& skinId, bool selectSkin) {
    const std::string buildingId = BuildingOfSkin(skinId);
    if (buildingId.empty()) {
        Runtime::Console::LogError("Buildings view: the skin '" + skinId
                                   + "' is not in the settings; nothing is granted.");
        return;
    }
    // The record is fetched after the refusal above, so an unknown skin never adds an entry to the
    // save.
    BuildingViewData& record = GetOrCreateBuildingData(buildingId);
    record.AddPurchaseSkin(skinId);
    // The mark is added on each grant, also for a skin already owned, so repeated grants add up to
    // several marks.
    record.AddNewSkin(skinId);
    BuildingViewSkinPurchased.Raise(buildingId, skinId);
    if (selectSkin) {
        SelectBuildingViewSkin(buildingId, skinId);
    }
}

// The pair is stored as given and creates the building's record if there is none; the caller picks
// a skin that belongs to the building.
void BuildingsViewController::SelectBuildingViewSkin(const std::string& buildingId,
                                                     const std::string& skinId) {
    BuildingViewData& record = GetOrCreateBuildingData(buildingId);
    // The comparison must come before SetSelectedSkin, or no change would ever be reported. It
    // uses the record's own value, not the default that GetBuildingViewSelectedSkin would fill in.
    if (record.SelectedSkin() != skinId) {
        AnalyticsHelper::TrackBuildingSkinSelected(buildingId, skinId);
    }
    record.SetSelectedSkin(skinId);
    // Takes away one mark, so a skin granted twice since its last selection still counts as new.
    record.RemoveNewSkin(skinId);
    BuildingViewSkinSelected.Raise(buildingId, skinId);
    // Subscribers that follow previews are told as well, so a selection also replaces whatever
    // skin was being previewed.
    BuildingViewSkinPreviewed.Raise(buildingId, skinId);
}

void BuildingsViewController::PreviewBuildingViewSkin(const std::string& buildingId,
                                                      const std::string& skinId) {
    BuildingViewSkinPreviewed.Raise(buildingId, skinId);
}

void BuildingsViewController::TryOpenSkinLockedSource(const std::string& skinId) {
    BuildingScreens::Current().TryOpenLockedRewardSource(skinId);
}

void BuildingsViewController::OpenBuildingViewSwitchScreen() {
    BuildingViewSwitchScreen::Show();
}

// The mission itself does not matter; its completion is just another moment to retry a download
// that failed.
void BuildingsViewController::OnMissionCompleted(Mission&) {
    TryDownloadContent();
}

void BuildingsViewController::TryDownloadContent() {
    if (!IsEnabled() || _disposed) {
        return;
    }
    // The state is created at the first attempt and reused by later ones. It stays absent while
    // skins are disabled.
    DownloadingState& state =
        _contentDownloadingState ? *_contentDownloadingState : _contentDownloadingState.emplace();
    // A failure leaves both flags false, so the next trigger starts over. Success sets loaded,
    // which nothing resets, so later triggers do nothing.
    if (state.downloading || state.loaded) {
        return;
    }
    Runtime::Console::Log("Buildings Content download starting");
    // Set before the task starts: if the task ended before the call returned, OnContentDownloaded
    // would already have cleared the flag, and setting it afterwards would block every later
    // attempt.
    state.downloading = true;
    // The task finishes on its own; its outcome comes back through OnContentDownloaded.
    (void)DownloadBuildingsViewContentAsync(weak_from_this(), _settings->DownloadableContent());
}

void BuildingsViewController::OnContentDownloaded(const std::exception_ptr& failure,
                                                  Engine::Ref<BuildingsViewContent> content) {
    if (_disposed || !_contentDownloadingState) {
        return;
    }
    // Cleared for both outcomes, ahead of the failure branch, so that a failed attempt can be
    // repeated.
    _contentDownloadingState->downloading = false;
    if (failure) {
        Runtime::Console::Log("Buildings Content download failed: "
                              + Runtime::ExceptionMessage(failure));
        return;
    }
    Runtime::Console::Log("Buildings Content download completed");
    // Set even when the content is empty because the asset had another type; the same asset is not
    // fetched again.
    _contentDownloadingState->loaded = true;
    _contentDownloadingState->content = std::move(content);
    // Raised last, so that subscribers find the content in place when they query the controller.
    ContentLoaded.Raise();
}

}  // namespace Game
