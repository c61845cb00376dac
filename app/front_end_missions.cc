#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/ref.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// The story's missions, the upgrades and the island level as the player sees them on the HUD's
// task card, the upgrade screens and the level badge. The missions manager and the upgrade
// controller belong to the first scene, which loads after the front end starts: each is watched
// from the first frame it is there (again when a restart makes a new one).
class MissionsWatcher {
public:
    explicit MissionsWatcher(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtMissions();
        LookAtUpgrades();
        LookAtLevel();
    }

private:
    static GameSaveData* Save() { return CurrentSave().get(); }

    void LookAtMissions() {
        const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance();
        if (!missions) {
            return;
        }
        // A game restart empties the manager's level and drops every subscriber: watched again.
        const bool emptied = missions->MissionLevel().empty();
        if (missions.Get() == _missions && !(emptied && _levelSeen)) {
            _levelSeen = _levelSeen || !emptied;
            return;
        }
        _missions = missions.Get();
        _levelSeen = !emptied;
        if (Mission* live = missions->CurrentMission()) {
            ShowStart("runs", *live);
        }
        _started = missions->MissionStarted.Subscribe(
            [this](Mission& mission) { ShowStart("starts", mission); });
        _completed = missions->MissionCompleted.Subscribe([this](Mission& mission) {
            GameSaveData* save = Save();
            _frontEnd.Show(
                "Mission",
                "'" + mission.Id() + "' is completed (" + mission.TrackingId() + "), XP "
                    + std::to_string(save ? AreaOf<ExperienceArea>(*save).XP() : 0) + ", level "
                    + std::to_string(save ? AreaOf<ExperienceArea>(*save).XPLevel() : 0) + ".");
        });
    }

    void ShowStart(const char* verb, Mission& mission) {
        _frontEnd.Show("Mission",
                       "'" + mission.Id() + "' (" + mission.TrackingId() + ") " + verb + ".");
    }

    // "Axe", or "WorkerPower of House_1" for an upgrade a building owns.
    static std::string UpgradeName(UpgradeType type, const std::string& owner) {
        return Runtime::EnumName(type) + (owner.empty() ? "" : " of " + owner);
    }

    // The started upgrades are the save's event, told through the controller.
    void LookAtUpgrades() {
        const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
        GameSaveData* save = Save();
        if (!controller || save == nullptr
            || (controller.Get() == _controller && save == _upgradesSave)) {
            return;
        }
        _controller = controller.Get();
        _upgradesSave = save;
        _applied = controller->UpgradeApplied.Subscribe(
            [this](UpgradeType type, const std::string& owner) {
                GameSaveData* current = Save();
                const int level = current ? AreaOf<PurchasesArea>(*current)
                                                    .GetUpgradeLevelContainer(owner, type)
                                                    .LevelIndex()
                                                + 1
                                          : 0;
                _frontEnd.Show("Upgrade", UpgradeName(type, owner) + " reaches level "
                                              + std::to_string(level) + ".");
            });
        _waiting = controller->SubscribeUpgradeStarted(
            [this](UpgradeType type, const std::string& owner, const TimeContainer& timer) {
                _frontEnd.Show("Upgrade", UpgradeName(type, owner) + " waits "
                                              + std::to_string(static_cast<int>(timer.Interval()))
                                              + " s.");
            });
    }

    // The level badge, and what an upgrade's rows took from the bag.
    void LookAtLevel() {
        GameSaveData* save = Save();
        if (save == nullptr) {
            return;
        }
        if (save != _save) {
            _save = save;
            _level = AreaOf<ExperienceArea>(*save).XPLevel();
            _payments = AreaOf<ResourceStorageArea>(*save).SubscribeResourceUpdates(
                std::string(PlayerStorage::kPlayerStorageId), this,
                &MissionsWatcher::OnResourceUpdated);
            return;
        }
        if (const int level = AreaOf<ExperienceArea>(*save).XPLevel(); level != _level) {
            _level = level;
            _frontEnd.Show("Level", "the island level is " + std::to_string(level) + ".");
        }
    }

    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) {
        if (placement == UpgradeElement::Placement && count < previous) {
            _frontEnd.Show("Upgrade", "paid " + std::to_string(previous - count) + " "
                                          + Runtime::EnumName(type) + ".");
        }
    }

    FrontEnd& _frontEnd;
    // Only compared, to see a new one.
    const MissionsManager* _missions = nullptr;
    // Whether the watched manager has had a level since it was subscribed to.
    bool _levelSeen = false;
    const UpgradeController* _controller = nullptr;
    const GameSaveData* _upgradesSave = nullptr;
    const GameSaveData* _save = nullptr;
    int _level = 0;
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _completed;
    Runtime::ScopedSubscription _applied;
    Runtime::ScopedSubscription _waiting;
    std::vector<Runtime::ScopedSubscription> _payments;
};

}  // namespace

void WatchMissions(FrontEnd& frontEnd) {
    auto watcher = std::make_shared<MissionsWatcher>(frontEnd);
    frontEnd.EachFrame([watcher] { watcher->Look(); });
}

}  // namespace Game
