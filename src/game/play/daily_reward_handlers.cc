/*
 * Gives the two daily rewards and supplies what the shared handler logic needs: the current
 * services, the day rule, the clock, the stamp and its place in the save. Each handler packs the
 * giving and the completion it was passed into one `grant` callable, run at once or handed to the
 * screen to run on closing. Its order matters: the reward goes out first, and the completion then
 * stamps the day and ends the grant.
 */
#include "game/play/daily_reward_handlers.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "liveops/timing/date_time_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

std::shared_ptr<DailyRewardServices>& RegisteredDailyRewardServices() {
    static std::shared_ptr<DailyRewardServices> services;
    return services;
}

}  // namespace

void DailyRewardServices::GiveTickets(int count, const std::string& placement) {
    // Without a current save nothing is given and no error is raised.
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->ChangeTickets(count, placement);
    }
}

void DailyRewardServices::GiveMinerReward(const ResourceSet& reward, const std::string& placement) {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->AddResourceForPlayer(reward.Type(), reward.Count(), placement);
    }
}

DailyRewardServices& DailyRewardServices::Current() {
    static DailyRewardServices base;
    const auto& services = RegisteredDailyRewardServices();
    // The registered pointer owns the services, so this reference is good only until SetCurrent
    // replaces them; a grant asks for Current() again when it runs.
    return services ? *services : base;
}

void DailyRewardServices::SetCurrent(std::shared_ptr<DailyRewardServices> services) {
    RegisteredDailyRewardServices() = std::move(services);
}

bool IsDailyRewardDue(Runtime::DateTime last, Runtime::DateTime now) {
    // From 31 December 2024 (day 366) to 1 January 2025 (day 1) the year test fails, so the reward
    // is due; later on the same day both tests hold and it is not.
    return !(last.Year() >= now.Year() && last.DayOfYear() >= now.DayOfYear());
}

template <class T>
void DailyRewardHandlerBase<T>::GiveDailyRewardsGuarded(bool showScreen,
                                                        std::function<void()> completion) {
    try {
        GiveDailyRewardsInternal(showScreen, std::move(completion));
    } catch (...) {
        Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        // CheckDailyReward returns early while this flag is set, so leaving it set would end all
        // further checks. The exception stops here too, which keeps CheckLoop running.
        _dailyRewardInProgress = false;
    }
}

template <class T>
std::optional<Runtime::DateTime> DailyRewardHandlerBase<T>::Now() {
    return Loomwork::DateTimeService::Now();
}

template <class T>
std::int32_t DailyRewardHandlerBase<T>::ToStamp(Runtime::DateTime now) {
    // Whole seconds, truncated; a date past the stamp's range keeps the range's end rather than
    // wrapping into the past (which would make every later check due).
    const std::int64_t seconds = Runtime::ToUnixTimeSeconds(now);
    // Clamped as 64-bit values, so the narrowing cast only sees numbers that fit.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

// The header declares these instantiations extern, so a new handler needs a line in both places,
// here below the member definitions.
template class DailyRewardHandlerBase<VipDailyRewardHandler>;
template class DailyRewardHandlerBase<MinerDailyRewardHandler>;

std::int32_t VipDailyRewardHandler::LastDailyRewardTimestamp() const {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    // 0 reads as 1 January 1970, so a player with no stamp is due.
    return save ? save->LastDailyTicketsTimestamp() : 0;
}

void VipDailyRewardHandler::SetLastDailyRewardTimestamp(std::int32_t value) {
    if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
        save->SetLastDailyTicketsTimestamp(value);
    }
}

void VipDailyRewardHandler::GiveDailyRewardsInternal(bool showScreen,
                                                     std::function<void()> completion) {
    // The ticket count is read when the grant runs, not when the screen opens.
    auto grant = [completion = std::move(completion)] {
        DailyRewardServices::Current().GiveTickets(GameSettings::Get().VipDailyTickets(),
                                                   RewardPlacement);
        completion();
    };
    if (showScreen) {
        DailyRewardServices::Current().ShowVipDailyRewardScreen(std::move(grant));
    } else {
        grant();
    }
}

std::int32_t MinerDailyRewardHandler::LastDailyRewardTimestamp() const {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    return save ? save->LastMinerDailyRewardTimestamp() : 0;
}

void MinerDailyRewardHandler::SetLastDailyRewardTimestamp(std::int32_t value) {
    if (const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>()) {
        save->SetLastMinerDailyRewardTimestamp(value);
    }
}

void MinerDailyRewardHandler::GiveDailyRewardsInternal(bool showScreen,
                                                       std::function<void()> completion) {
    const std::optional<ResourceSet> reward =
        GameSettings::Get().GetMineMiniGameSettings().GetMineMiniGameVipDailyReward();
    if (!reward) {
        // Thrown before any screen opens; GiveDailyRewardsGuarded logs it and ends the grant.
        throw Runtime::InvalidOperationException("The mine settings have no daily reward.");
    }
    // Holds its own copy of the reward, since the screen may run it after this method has
    // returned.
    auto grant = [reward = *reward, completion = std::move(completion)] {
        DailyRewardServices::Current().GiveMinerReward(reward, RewardPlacement);
        completion();
    };
    if (showScreen) {
        DailyRewardServices::Current().ShowMinerVipDailyRewardScreen(*reward, std::move(grant));
    } else {
        grant();
    }
}

}  // namespace Game
