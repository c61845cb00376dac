/*
 * Links mission progress in the save to the attention signal for backpacks. Init subscribes to the
 * missions area, whose event leads to OnMissionCompleted; that writes marks into the backpacks
 * area and raises true. HaveBackpacksInterest reads those marks back, and UpdateNotificationsState
 * sends its result to the listeners. Init and Deinit form a pair guarded by _inited.
 */
#include "hero_screens/backpacks/backpacks_manager.h"

#include <memory>
#include <string>

#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"

namespace Game {

// The search takes in inactive objects too, so a caller must not assume that the manager it gets
// is enabled.
Engine::Ref<BackpacksManager> BackpacksManager::Instance() {
    return Engine::FindAnyObjectByType<BackpacksManager>(Engine::FindObjectsInactive::Include);
}

bool BackpacksManager::HaveBackpacksInterest() const {
    if (!Enabled()) {
        return false;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save == nullptr) {
        return false;
    }
    if (save->HaveNewBackpacksInCollection()) {
        return true;
    }
    for (const std::string& id : save->GetBackpacksInventory()) {
        if (save->IsBackpackNewlyOwned(id)) {
            return true;
        }
    }
    return false;
}

void BackpacksManager::Init() {
    if (_inited) {
        return;
    }
    // Set before subscribing, so that a second call returns at the guard above instead of
    // subscribing again.
    _inited = true;
    if (!GameSettings::Get().Backpacks().IsCollectionEnabled()) {
        SetEnabled(false);
        return;
    }
    if (const auto missions = CurrentSaveArea<MissionsArea>()) {
        _missionCompleted =
            missions->MissionCompleted.Subscribe(this, &BackpacksManager::OnMissionCompleted);
    }
}

void BackpacksManager::Deinit() {
    if (!_inited) {
        return;
    }
    BackpacksNotificationStateChanged.Clear();
    _inited = false;
    // Removes nothing once the save is gone.
    _missionCompleted.Reset();
}

void BackpacksManager::UpdateNotificationsState() {
    if (!BackpacksNotificationStateChanged.Empty()) {
        BackpacksNotificationStateChanged.Raise(HaveBackpacksInterest());
    }
}

void BackpacksManager::OnMissionCompleted(const std::string& missionId) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    bool matched = false;
    for (const GameSettings::BackpackDescriptor& backpack :
         GameSettings::Get().Backpacks().Descriptors()) {
        // The empty test keeps a backpack without a lock from matching an empty mission id.
        if (!backpack.MissionLock().empty() && backpack.MissionLock() == missionId) {
            matched = true;
            if (save != nullptr) {
                save->MarkBackpackNewInCollection(backpack.Id());
            }
        }
    }
    // Raised after the loop, so a mission that locks two backpacks gives one event. The value is a
    // plain true and HaveBackpacksInterest is not asked.
    if (matched) {
        BackpacksNotificationStateChanged.Raise(true);
    }
}

void RegisterBackpacksManagerComponentTypes() {
    Engine::ComponentTypes::Register<BackpacksManager>();
}

}  // namespace Game
