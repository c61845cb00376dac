#pragma once

// A clan race mission: a quest the game server deals to the clan, reserved by one clanmate and,
// while the player holds it, counted on this device by an ordinary daily-mission logic against a
// time limit from its taken time. Its state is never stored; it is derived from the game clock,
// the owner, the progress and the daily missions' availability check each time it is asked for.
// The stored members are a `RegattaMissionRecord` shared with the save (the mission the player
// holds) or the race cache; the countdown and the logic live here only.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_pairs.h"
#include "save/regatta_save.h"
#include "settings/ai_enemy_type.h"
#include "settings/daily_mission.h"
#include "settings/sprite_reference.h"

namespace Quillbay::Services::Quests {
struct QuestModel;
}

namespace Loomwork::Timer {
class TimerController;
class TimerView;
}  // namespace Loomwork::Timer

namespace Game {
class DailyMissionLogic;
enum class ProgressType : std::int32_t;
}  // namespace Game

namespace Game::Regatta {

class RegattaMission final : public IDailyMission {
public:
    enum class State : std::int32_t {
        Empty = std::numeric_limits<std::int32_t>::min(),
        Unavailable = -1,
        Available = 0,
        Cooldown = 1,
        InProgressByMe = 2,
        Completed = 3,
        TakenByClanmate = 4,
        Expired = 5,
    };

    Runtime::Event<RegattaMission&, State> StateChanged;
    Runtime::Event<int> ProgressChanged;
    Runtime::Event<bool> SelectionChanged;

    // An empty entry: no id, name or owner, no progress, no countdown.
    RegattaMission();
    // A mission read back from the save or the race cache; its logic waits for ActivateLogic.
    explicit RegattaMission(std::shared_ptr<RegattaMissionRecord> record);
    // A quest of the server; its all-zero slot id is kept as none.
    explicit RegattaMission(const Quillbay::Services::Quests::QuestModel& quest);
    RegattaMission(std::string id, std::string name, std::string ownerId,
                   Runtime::DateTime takenTime, Runtime::DateTime startTime, std::int32_t duration,
                   RegattaMissionReward reward, RegattaMissionTask task,
                   std::optional<RegattaMissionCustomData> customData);
    ~RegattaMission() override;

    RegattaMission(const RegattaMission&) = delete;
    RegattaMission& operator=(const RegattaMission&) = delete;

    // The shared empty entry that pads mission lists.
    static const std::shared_ptr<RegattaMission>& Empty();

    const std::shared_ptr<RegattaMissionRecord>& Record() const { return _record; }

    // Takes the stored members read back from a file and sets up the countdown again; the logic
    // waits for ActivateLogic.
    void Restore(std::shared_ptr<RegattaMissionRecord> record);

    [[nodiscard]] State GetMissionState() const;
    // Empty, unavailable, available and cooling-down entries are free slots.
    [[nodiscard]] bool IsSlot() const;

    // The player reserved it: the owner and taken time are set and the slot id cleared.
    void Take(std::string userId, Runtime::DateTime takenTime);
    void ActivateLogic();
    void DeactivateLogic();
    // The logic takes what its kind consumes of the target, then stops listening.
    void CompleteMission();
    void CompleteTarget();
    void SkipTimer();
    // Puts the taken time one second past the limit, so the mission is expired from now on.
    void ForceExpire();

    void AttachTimerView(Loomwork::Timer::TimerView& view);
    void DetachTimerView(Loomwork::Timer::TimerView& view);

    // The first race-points amount of the reward, else its first amount, else an empty pair.
    [[nodiscard]] ResourceIntPair GetRewardToShow() const;

    int SlotIdx() const { return _slotIdx; }

    void SetIndex(int index) { _slotIdx = index; }

    bool IsSelected() const { return _isSelected; }

    void SetSelected(bool value);

    bool IsNotFoundOnServer() const { return _isNotFoundOnServer; }

    void SetNotFoundOnServer(bool value) { _isNotFoundOnServer = value; }

    // Its expiry has been reported in this run: a cache cleared meanwhile (a lost binding, a
    // new season) forgets the last expired mission, the mission itself does not.
    bool IsExpiryReported() const { return _isExpiryReported; }

    void SetExpiryReported() { _isExpiryReported = true; }

    // The daily-mission view of the mission, for the availability check.
    std::int32_t LogicType() const override { return static_cast<std::int32_t>(Type()); }

    const std::vector<ResourceType>& Resources() const override;
    const std::string& Parameter() const override;

    // The logic type the daily missions library gives the name; CollectResources, with the error
    // logged once per name, while it gives none.
    DailyMission::MissionType Type() const;
    // The description key the daily missions' view settings give the name, else the key of its
    // type's group; empty while they give neither (looked up again on the next read).
    [[nodiscard]] std::string DescriptionKey() const;
    // The target enemy of a kill task; none when the parameter names no enemy kind.
    std::optional<AIEnemyType> GetTargetEnemy() const;
    // The icon the daily missions' view settings give the name; else the target's (the enemy
    // kind of a kill task, else the first target resource); else the icon of the type's group.
    // Null while none of these has one: the views then draw their fallback.
    [[nodiscard]] const SpriteReference* Icon() const;
    bool HasUnknownTarget() const;

    bool IsCompleted() const;
    // The progress as the player sees it: 0 before the logic counted anything, and never past
    // the target, however far the logic goes on counting.
    [[nodiscard]] std::int32_t ShownProgress() const;
    bool IsMine() const;
    bool HasEmptyOwnerId() const;

    bool IsTaken() const { return !HasEmptyOwnerId(); }

    bool IsEmpty() const;
    bool IsOnCooldown() const;
    bool IsExpired() const;
    bool IsRunning() const;
    // Whole seconds left on the countdown; 0 without one.
    std::int64_t TimeLeft() const;
    bool CanBeGottenOnThisProgression() const;
    // The mission's limit, held to the date range: TakenTime plus Duration seconds.
    Runtime::DateTime ExpirationTime() const;

    // Stops and drops the countdown and the logic and every listener.
    void Dispose();

    std::string ToString() const;

private:
    void SetUpCountdown();
    void StartCountdownTo(Runtime::DateTime end);
    // Down to the held mission's time limit as its taken time now gives it.
    void StartExpiryCountdown();
    void OnProgress(int value, ProgressType type);
    void ReportProgress(bool wasCompleted);
    std::int32_t Target() const;

    std::shared_ptr<RegattaMissionRecord> _record;
    std::shared_ptr<Loomwork::Timer::TimerController> _countdown;
    std::shared_ptr<DailyMissionLogic> _logic;
    Runtime::ScopedSubscription _logicProgress;
    Runtime::ScopedSubscription _countdownEnd;
    bool _isSubscribed = false;
    int _slotIdx = -1;
    bool _isSelected = false;
    bool _isNotFoundOnServer = false;
    bool _isExpiryReported = false;
    mutable std::optional<DailyMission::MissionType> _type;
    mutable std::optional<std::vector<ResourceType>> _resources;
    mutable std::optional<std::string> _descriptionKey;
};

// The parameter as one member of the enumeration, by exact name or number.
template <class E>
[[nodiscard]] bool TryGetParameterAs(const RegattaMissionTask& task, E& value);

// The parameter as a JSON array of members; an empty parameter reads as no array.
template <class E>
[[nodiscard]] bool TryGetParameterAsArrayOf(const RegattaMissionTask& task,
                                            std::optional<std::vector<E>>& values);

// A quest reward object's record; an object of another shape keeps its "scores" alone.
[[nodiscard]] RegattaMissionReward ReadMissionReward(const std::string& json);

}  // namespace Game::Regatta
