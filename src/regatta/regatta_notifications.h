#pragma once

// The race's attention flags: the held mission is finished and waits to be handed in, a
// score-reward letter waits that the race page has not shown, missions can be taken, the held
// mission expired. The mission flags are recomputed on every race and missions status and once a
// second, the letter flag on every mail sync and claim; every registered listener hears each
// recomputation (a new listener at once); a listener that throws is logged and the others still
// hear, and listeners may come and go while they are told.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {
class ILetter;
using LetterPtr = std::shared_ptr<const ILetter>;
}  // namespace Loomwork::Mail

namespace Game::Regatta {

class RegattaManager;

enum class RegattaNotificationType : std::int32_t {
    None = 0,
    MissionCompleted = 1,
    RewardMilestone = 2,
    HasMissions = 4,
    MissionExpired = 8,
    All = 15,
};
RUNTIME_TYPE_NAME(RegattaNotificationType, "Game.Regatta.RegattaNotificationType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(RegattaNotificationType);

[[nodiscard]] constexpr RegattaNotificationType operator|(RegattaNotificationType a,
                                                          RegattaNotificationType b) {
    return static_cast<RegattaNotificationType>(static_cast<std::int32_t>(a)
                                                | static_cast<std::int32_t>(b));
}

[[nodiscard]] constexpr RegattaNotificationType operator&(RegattaNotificationType a,
                                                          RegattaNotificationType b) {
    return static_cast<RegattaNotificationType>(static_cast<std::int32_t>(a)
                                                & static_cast<std::int32_t>(b));
}

[[nodiscard]] constexpr RegattaNotificationType operator~(RegattaNotificationType a) {
    return static_cast<RegattaNotificationType>(
        ~static_cast<std::int32_t>(a) & static_cast<std::int32_t>(RegattaNotificationType::All));
}

[[nodiscard]] constexpr bool HasAny(RegattaNotificationType a) {
    return a != RegattaNotificationType::None;
}

// A leaderboard score-reward letter of the game's the player has not claimed yet.
[[nodiscard]] bool IsUnclaimedScoreRewardLetter(const Loomwork::Mail::LetterPtr& letter);

class IRegattaNotificationListener {
public:
    virtual void OnNotificationUpdated(RegattaNotificationType status, bool hasConnection) = 0;

protected:
    ~IRegattaNotificationListener() = default;
};

class RegattaNotifications {
public:
    static constexpr float PollSeconds = 1;

    void Initialize(RegattaManager& manager);
    void Dispose();

    RegattaNotificationType NotificationStatus() const { return _status; }

    void AddListener(IRegattaNotificationListener& listener);
    void RemoveListener(IRegattaNotificationListener& listener);

    // Recomputes the mission flags and tells the listeners.
    void HandleNotifications();
    void AddNotification(RegattaNotificationType type, bool notify);
    void ClearNotifications(RegattaNotificationType type, bool notify);
    void UpdateNotificationByCondition(bool condition, RegattaNotificationType type, bool notify);

    // The race page has shown the clan's board: every unclaimed score-reward letter the mail
    // holds now counts as seen, also in later runs.
    void MarkPostLettersAsAcknowledged();

    // Missions can be taken now: no unfinished held mission, missions left today, a fresh list
    // with an available mission.
    [[nodiscard]] bool CanTakeMission() const;

private:
    Engine::Routine Poll();
    void Notify();
    void UpdateRewardMilestone();

    RegattaNotificationType _status = RegattaNotificationType::None;
    std::vector<IRegattaNotificationListener*> _listeners;
    RegattaManager* _manager = nullptr;
    Engine::RoutineHandle _pollRoutine;
    Runtime::ScopedSubscription _statusUpdated;
    Runtime::ScopedSubscription _missionsStatusUpdated;
    Runtime::ScopedSubscription _lettersSynced;
    Runtime::ScopedSubscription _letterClaimed;
};

}  // namespace Game::Regatta
