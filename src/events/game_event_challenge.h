#pragma once

// The leaderboard challenge of the running live event at work: its mission slots built from the
// event's challenge settings (and rebuilt, except a slot whose mission runs, when their version
// changes), armed after loading, the missions started, skipped and rewarded with medal and
// laurel points, the slots cooling down after use unless the event's premium is owned, expiries
// and unlocks handled, and one HUD task card for the running mission.
//
// The owner (the events controller) tells through the host which event runs, how its premium
// looks, the game clock, and runs the two waits: the task-card panel's arrival and the
// once-a-second timer check, which calls CheckTimers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"

namespace Engine {
class Sprite;
}

namespace Game {

template <class T>
class AssetReference;
using SpriteReference = AssetReference<Engine::Sprite>;
class DailyMission;
class GameEvent;
class GameEventActiveChallengeMission;
class GameEventLeaderboardChallengeData;
class GameEventLeaderboardChallengeMissionSlotData;
class GameEventMissionHolder;
class GameEventSettings;
class ExpirableMissionSettings;
class RandomSource;
class TaskCardData;
struct GameEventLeaderboardChallengeSettings;

class GameEventChallenge {
public:
    using Slot = GameEventLeaderboardChallengeMissionSlotData;
    using Mission = GameEventActiveChallengeMission;

    class Host {
    public:
        virtual ~Host() = default;
        // The events data's last event, its settings and record; none between events.
        virtual std::string ChallengeEventId() const = 0;
        virtual const GameEventSettings* ChallengeEventSettings() const = 0;
        virtual std::shared_ptr<GameEvent> ChallengeEventRecord() const = 0;
        virtual bool IsChallengePremiumPurchased() const = 0;
        virtual bool IsChallengeMegaPremiumPurchased() const = 0;
        // The resource a mission that names several counts, drawn once as it is offered.
        virtual ResourceType ChallengeRandomResource(const DailyMission& mission) const = 0;
        // The game clock.
        virtual Runtime::DateTime ChallengeNow() const = 0;
        // The device reaches the network.
        virtual bool IsChallengeReachable() const = 0;
        virtual void ChallengeNotificationsChanged() = 0;
        // Calls AddTaskCard(start) once the HUD's task-card panel exists (a newer call replaces
        // a waiting one).
        virtual void WaitForChallengeTaskCards(bool start) = 0;
        // Calls CheckTimers once a second of real time while HasTimers holds.
        virtual void RunChallengeTimers() = 0;
        // The event's screen for the card: false when it did not open (`closed` not called).
        virtual bool OpenChallengeEventScreen(std::function<void()> closed) = 0;
        virtual bool IsChallengeLeaderboardScreenOpen() const = 0;
        // The connection check of the event screens (it tells the player when it fails).
        virtual bool CheckChallengeConnection() = 0;
    };

    // Raised after the change.
    Runtime::Event<Slot&> SlotLockStateChanged;
    Runtime::Event<Slot&> SlotSelected;
    Runtime::Event<Mission&> MissionStateChanged;
    // A reward was paid: the slot, medal points and laurel points.
    Runtime::Event<Slot&, std::int32_t, std::int32_t> RewardPaid;

    // Draws from `random` (the shared generator unless a caller gives its own).
    explicit GameEventChallenge(Host& host, RandomSource* random = nullptr);
    GameEventChallenge(const GameEventChallenge&) = delete;
    GameEventChallenge& operator=(const GameEventChallenge&) = delete;
    ~GameEventChallenge();

    // The challenge settings and record of the last event; none without them.
    const GameEventLeaderboardChallengeSettings* Settings() const;
    std::shared_ptr<GameEventLeaderboardChallengeData> Record() const;

    // Release, rebuild and arm, then the task card.
    void Setup();
    // Stops the timers and listeners of the slots and removes the task card.
    void Release();
    // Builds or keeps the slots and arms them; offline only the card goes.
    void UpdateMissions();

    void StartMission(Slot& slot);
    void StopMission(Slot& slot, bool ignorePremiumState, bool isFailed);
    void SelectNextMission(Slot& slot);
    void GetSlotReward(Slot& slot);
    void LockSlot(Slot& slot);
    // Unlocks a locked slot at once, its cool-down check stopped.
    void ForceUnlockSlot(Slot& slot);
    void SelectSlot(Slot& slot);
    // The event screens' connection check: false tells the player the network is out of reach.
    [[nodiscard]] bool CheckConnection();

    // The medal points a reward pays now: scaled by the premium multiplier when owned, rounded
    // half to even and held in range.
    [[nodiscard]] std::int32_t GetMedalPointsRewardAmount(const Mission& mission) const;

    // The icon a mission shows: its own in the daily missions' view settings, else a hunt's
    // enemy, else its first resource; none without any.
    [[nodiscard]] static const SpriteReference* GetChallengeMissionIcon(const Mission& mission);
    // The mission's text: the challenge's own key, else its definition's in the view settings,
    // else its id.
    [[nodiscard]] static std::string GetChallengeMissionDescriptionKey(const Mission& mission);

    // Unlocks the slots whose cool-down passed and expires the missions whose time ran out.
    void CheckTimers();
    [[nodiscard]] bool HasTimers() const;

    // Puts the running mission's card on the HUD (the host calls it once the panel exists).
    void AddTaskCard(bool start);

    [[nodiscard]] const std::shared_ptr<TaskCardData>& TaskCard() const { return _card; }

    // The card's actions.
    void OnTip(std::function<void()> callback);
    void OnGetReward(std::function<void()> callback);

private:
    struct Connection;

    void Connect(const std::shared_ptr<Mission>& mission);
    void Disconnect(const Mission& mission);
    void OnCompleted(Mission& mission);
    void OnExpired(Mission& mission);
    void OnUnlocked(Slot& slot);
    void Expire(Mission& mission);
    void Unlock(Slot& slot);
    void ArmLockCheck(const std::shared_ptr<Slot>& slot);
    void ArmCountdown(const std::shared_ptr<Mission>& mission);
    void StopCountdown(const Mission& mission);
    void StopLockCheck(const Slot& slot);
    void RemoveTaskCard(const Mission& mission);
    void RemoveActiveSlotTaskCard();
    std::shared_ptr<Mission> BuildMission(const ExpirableMissionSettings& settings,
                                          std::int32_t slotIndex) const;
    std::shared_ptr<Slot> FindSlotOf(const Mission& mission) const;
    std::int32_t PremiumIndex() const;
    void Save() const;

    Host& _host;
    RandomSource* _random;
    std::shared_ptr<TaskCardData> _card;
    std::map<const Mission*, std::unique_ptr<Connection>> _connections;
    std::vector<std::shared_ptr<Slot>> _lockChecks;
    std::vector<std::shared_ptr<Mission>> _countdowns;
};

}  // namespace Game
