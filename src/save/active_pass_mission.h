#pragma once

// One farm-pass mission of the current pass day as the save keeps it: a whole copy of the
// catalogue's mission record, the target, the progress and the reward state. The pass missions
// manager works on the save's list of them itself and binds each to its counting logic.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "settings/daily_mission.h"

namespace Game {

class ActivePassMission {
public:
    // Raised whenever the progress is set at or above the target.
    Runtime::Event<ActivePassMission&> WasCompleted;

    ActivePassMission() = default;
    // A target of 0 becomes 1 with the progress 1: the mission is born completed, silently.
    ActivePassMission(DailyMission mission, int target, bool isPremium);
    ActivePassMission(const ActivePassMission&) = delete;
    ActivePassMission& operator=(const ActivePassMission&) = delete;
    // Takes the other's stored values (as a document's null resets a stored record); the
    // listeners stay.
    ActivePassMission& operator=(ActivePassMission&& other) noexcept;

    const std::string& Id() const { return _mission.Id(); }

    const DailyMission& Mission() const { return _mission; }

    int Target() const { return _target; }

    int Progress() const { return _progress; }

    // Stores the value capped at the target; reaching the target raises WasCompleted.
    void SetProgress(int value);

    // Stores the value as it is, without the cap or the event.
    void SetRawProgress(int value) { _progress = value; }

    // Sets the target, then the progress again, so that it may complete.
    void SetTarget(int target);

    int SeenProgress() const { return _seenProgress; }

    bool IsPremium() const { return _isPremium; }

    bool RewardWasTaken() const { return _rewardWasTaken; }

    bool IsCompleted() const { return _progress >= _target; }

    float ProgressNormalized() const;

    ResourceType SelectedResource() const { return _selectedResource; }

    void SelectResource(ResourceType type) { _selectedResource = type; }

    // Replaces the mission record.
    void InjectMission(DailyMission mission) { _mission = std::move(mission); }

    template <class Self = ActivePassMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{
            Field("_mission", &T::_mission),
            Field("_target", &T::_target),
            Field("_seenProgress", &T::_seenProgress),
            Field("_progress", &T::_progress),
            Field("_isPremium", &T::_isPremium),
            Field("_selectedResource", &T::_selectedResource),
            Field("_rewardWasTaken", &T::_rewardWasTaken),
        };
    }

private:
    DailyMission _mission;
    int _target = 0;
    int _seenProgress = 0;
    int _progress = 0;
    bool _isPremium = false;
    ResourceType _selectedResource = ResourceType::None;
    bool _rewardWasTaken = false;
};

}  // namespace Game
