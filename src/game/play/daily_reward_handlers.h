#pragma once

// The two once-a-day rewards: the VIP's daily tickets and the miner's daily resource set. A
// reward is due on the first check of a new UTC calendar day (by the framework's date-time
// service; without one nothing is due); while one is being granted (its screen may be open) no
// second grant starts, and the day is stamped in the save only once the player has taken it.
// Each handler checks at once when initialised and then every 3 s of real time; the game manager
// also asks after the island loads and when the game comes back from the background.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/framework/singleton.h"
#include "platform/engine/routine.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"

namespace Game {

// What the handlers ask of the store and the mine mini-game. The base answers mean "that
// screen is not there" (the reward is granted at once) and give the rewards straight to the
// player's storage.
class DailyRewardServices {
public:
    using Closed = std::function<void()>;

    virtual ~DailyRewardServices() = default;

    virtual void ShowVipDailyRewardScreen(Closed closed) { closed(); }

    virtual void ShowMinerVipDailyRewardScreen(const ResourceSet& /*reward*/, Closed closed) {
        closed();
    }

    // The tickets product given with the hero as its source, spawned in the game.
    virtual void GiveTickets(int count, const std::string& placement);

    // The mine screen's reward effect when that screen is open, else a resource product given
    // with the hero as its source.
    virtual void GiveMinerReward(const ResourceSet& reward, const std::string& placement);

    static DailyRewardServices& Current();
    // Registers `services` (nothing: back to the base answers); outlives process resets.
    static void SetCurrent(std::shared_ptr<DailyRewardServices> services);
};

// The day rule: due unless the stamp's year and day of the year are both at least now's.
[[nodiscard]] bool IsDailyRewardDue(Runtime::DateTime last, Runtime::DateTime now);

template <class T>
class DailyRewardHandlerBase : public Loomwork::Singleton<T> {
public:
    static constexpr float kCheckSeconds = 3;

    bool IsInitialized() const { return _isInitialized; }

    bool IsDailyRewardInProgress() const { return _dailyRewardInProgress; }

    // Starts the check loop once.
    void Init() {
        if (_isInitialized) {
            return;
        }
        _isInitialized = true;
        _dailyRewardRoutine = this->StartRoutine(CheckLoop());
    }

    void Deinit() {
        if (!_isInitialized) {
            return;
        }
        _isInitialized = false;
        if (_dailyRewardRoutine.IsRunning()) {
            this->StopRoutine(_dailyRewardRoutine);
        }
        _dailyRewardRoutine = {};
    }

    void CheckDailyReward() {
        if (_dailyRewardInProgress) {
            return;
        }
        const std::optional<Runtime::DateTime> now = Now();
        if (now
            && IsDailyRewardDue(Runtime::FromUnixTimeSeconds(LastDailyRewardTimestamp()), *now)) {
            GiveDailyRewards(true, {});
        }
    }

    // Grants now, due or not; `callback` runs once the reward is taken, before the stamp.
    void GiveDailyRewards(bool showScreen, std::function<void()> callback) {
        _dailyRewardInProgress = true;
        GiveDailyRewardsGuarded(showScreen, [handler = Engine::Ref<T>::From(static_cast<T*>(this)),
                                             callback = std::move(callback)] {
            if (callback) {
                callback();
            }
            if (handler) {
                handler->OnDailyRewardTaken();
            }
        });
    }

    // Stamps the day and ends the grant.
    void OnDailyRewardTaken() {
        if (const std::optional<Runtime::DateTime> now = Now()) {
            SetLastDailyRewardTimestamp(ToStamp(*now));
        }
        _dailyRewardInProgress = false;
    }

protected:
    virtual std::int32_t LastDailyRewardTimestamp() const = 0;
    virtual void SetLastDailyRewardTimestamp(std::int32_t value) = 0;
    virtual void GiveDailyRewardsInternal(bool showScreen, std::function<void()> completion) = 0;

    void OnDestroy() override {
        Deinit();
        Loomwork::Singleton<T>::OnDestroy();
    }

private:
    Engine::Routine CheckLoop() {
        while (true) {
            CheckDailyReward();
            co_yield Engine::WaitForSecondsRealtime{kCheckSeconds};
        }
    }

    // A failure is logged with its text and ends the grant; the stamp stays, so a later check
    // tries again.
    void GiveDailyRewardsGuarded(bool showScreen, std::function<void()> completion);

    static std::optional<Runtime::DateTime> Now();
    static std::int32_t ToStamp(Runtime::DateTime now);

    Engine::RoutineHandle _dailyRewardRoutine;
    bool _dailyRewardInProgress = false;
    bool _isInitialized = false;
};

class VipDailyRewardHandler final : public DailyRewardHandlerBase<VipDailyRewardHandler> {
public:
    static constexpr const char* RewardPlacement = "VipDailyReward";

protected:
    // The save's "dtts".
    std::int32_t LastDailyRewardTimestamp() const override;
    void SetLastDailyRewardTimestamp(std::int32_t value) override;
    void GiveDailyRewardsInternal(bool showScreen, std::function<void()> completion) override;
};

class MinerDailyRewardHandler final : public DailyRewardHandlerBase<MinerDailyRewardHandler> {
public:
    static constexpr const char* RewardPlacement = "MinerVipDailyReward";

protected:
    std::int32_t LastDailyRewardTimestamp() const override;
    void SetLastDailyRewardTimestamp(std::int32_t value) override;
    void GiveDailyRewardsInternal(bool showScreen, std::function<void()> completion) override;
};

RUNTIME_TYPE_NAME(VipDailyRewardHandler, "VipDailyRewardHandler")
RUNTIME_TYPE_NAME(MinerDailyRewardHandler, "MinerDailyRewardHandler")

extern template class DailyRewardHandlerBase<VipDailyRewardHandler>;
extern template class DailyRewardHandlerBase<MinerDailyRewardHandler>;

}  // namespace Game
