#pragma once

// Tells the island HUD whether the farm pass has something for the player: unclaimed rewards of
// the active season, and pass missions worth a look. It listens to the pass missions manager
// and raises FarmPassStateChanged after each of its changes (the farm-pass screen also asks it
// to recompute after a tab change or a claimed reward).

#include <memory>
#include <string>

#include "host/framework/singleton.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameSaveData;

// The pass missions manager's notices, as the notifier hears them.
class IPassMissionsNotices {
public:
    virtual ~IPassMissionsNotices() = default;

    // The pass points changed; the missions list was updated; an active pass mission completed.
    Runtime::Event<int> PassProgressChanged;
    Runtime::Event<> MissionsWasUpdated;
    Runtime::Event<const std::string&> MissionWasCompleted;
};

struct FarmPassState {
    // The active season holds rewards not claimed yet.
    bool rewards = false;
    // The pass missions manager has missions of interest.
    bool mission = false;

    bool operator==(const FarmPassState&) const = default;
};

class FarmPassNotificationsHandler : public Loomwork::Singleton<FarmPassNotificationsHandler> {
public:
    Runtime::Event<FarmPassNotificationsHandler&, FarmPassState> FarmPassStateChanged;

    // Keeps both and listens to the manager until Deinit.
    void Init(std::shared_ptr<GameSaveData> gameSaveData,
              std::shared_ptr<IPassMissionsNotices> passMissionsManager);
    void Deinit();
    void ReinitGameSave(std::shared_ptr<GameSaveData> gameSaveData);

    // Asks the save for the active season (the answer may come later) and raises the state;
    // nothing without a season or without a listener.
    void UpdateFarmPassState();

protected:
    void OnDestroy() override;

private:
    void OnMissionsWasUpdated();

    std::shared_ptr<GameSaveData> _gameSaveData;
    std::shared_ptr<IPassMissionsNotices> _passMissionsManager;
    Runtime::ScopedSubscription _passProgressChanged;
    Runtime::ScopedSubscription _missionsWasUpdated;
    Runtime::ScopedSubscription _missionWasCompleted;
};

RUNTIME_TYPE_NAME(FarmPassNotificationsHandler, "FarmPassNotificationsHandler")

}  // namespace Game
