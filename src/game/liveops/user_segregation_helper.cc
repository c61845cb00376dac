/*
 * Sorts players into tiers by their purchases and ties the result to the segregation service, the
 * save and analytics. Configure gives the service its resolver, restores the tier pinned in the
 * save and starts watching for the minimum mission. Once that mission is completed, the watch ends
 * and a sync starts; the resolver then ranks the player by the scheme in the settings, pins the
 * tier in the save and the service, and tracks it. Both schemes return the one-based position of
 * the first matching row, or 0 for no match.
 */
#include "game/liveops/user_segregation_helper.h"

#include <cmath>
#include <exception>
#include <string>

#include "backend/client/i_nakama_client.h"
#include "backend/services/i_quillbay_services_client.h"
#include "extensions/scene/comparison_utils.h"
#include "host/framework/engine_console_logger.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/time_span.h"
#include "publisher/quill_kit_analytics.h"
#include "publisher/quill_kit_logger.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/user_segregation_settings.h"

namespace Game {
namespace {

using Loomwork::UserSegregation::LocalData;
using Loomwork::UserSegregation::UserSegregationService;

// One subscription for the whole process, so there is at most one mission watch at a time.
Runtime::ScopedSubscription& MinMissionWatch() {
    static Runtime::ScopedSubscription watch;
    return watch;
}

RUNTIME_PROCESS_RESET(Game, [] { MinMissionWatch().Reset(); });

// Looked up on each call, so nothing here holds on to settings that have since been replaced.
const UserSegregationSettings& SegregationSettings() {
    return GameSettings::Get().UserSegregation();
}

// The client's account changes, as whether one is loaded.
class QuillbayPurchaseSource final : public Loomwork::UserSegregation::IUserPurchaseSource {
public:
    QuillbayPurchaseSource(std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services,
                           std::shared_ptr<Loomwork::Nakama::INakamaClient> client)
        : _services(std::move(services))
        , _client(std::move(client)) {
        _accountChanged = _client->AccountChanged().Subscribe(
            [this](std::shared_ptr<Loomwork::Nakama::IAccount> account) {
                // Only presence is passed on: a loaded account raises true, a null one false.
                _changed.Raise(account != nullptr);
            });
    }

    bool HasAccount() const override { return _client->HasAccount(); }

    Runtime::Event<bool>& AccountChanged() override { return _changed; }

    Runtime::Task<Loomwork::UserSegregation::UserPurchaseData>
    GetUserPurchaseDataAsync(Runtime::CancellationToken token) override {
        // A local copy keeps the client alive across the await, even if this source is destroyed
        // meanwhile.
        const std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services = _services;
        Runtime::Task<Quillbay::Services::UserPurchaseData> fetch =
            services->GetUserPurchaseDataAsync(token);
        const Quillbay::Services::UserPurchaseData data = co_await fetch;
        // Filled by position, so the order must follow the target's fields; two swapped numbers
        // could still compile.
        co_return Loomwork::UserSegregation::UserPurchaseData{data.Count,      data.LastTime,
                                                              data.MoneySpent, data.AvgPeriod,
                                                              data.MaxValue,   data.AvgValue};
    }

private:
    std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> _services;
    std::shared_ptr<Loomwork::Nakama::INakamaClient> _client;
    Runtime::Event<bool> _changed;
    // Declared last and so destroyed first: the callback uses `this` and raises `_changed`, and
    // must be gone before the other members are.
    Runtime::ScopedSubscription _accountChanged;
};

}  // namespace

std::shared_ptr<Loomwork::UserSegregation::IUserPurchaseSource>
UserSegregationHelper::PurchaseSource(
    std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services,
    std::shared_ptr<Loomwork::Nakama::INakamaClient> client) {
    // Both are needed: the constructor subscribes to the client at once, and fetches go to the
    // services.
    if (!services || !client) {
        return nullptr;
    }
    return std::make_shared<QuillbayPurchaseSource>(std::move(services), std::move(client));
}

void UserSegregationHelper::Configure(
    Loomwork::UserSegregation::UserSegregationServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    config.Enabled = SegregationSettings().Enabled();
    config.Resolver = &UserSegregationHelper::ResolveUserTier;
    config.Loggers.push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers.push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("user_segregation", LogLevel::Error));
    // Restores the tier pinned in an earlier session. Without a save the service's override is
    // left as it is.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        UserSegregationService::Instance().SetUserTierOverride(
            SaveArea<CoreSaveArea>(save)->UserTierOverride());
    }
    WatchMissions();
}

void UserSegregationHelper::WatchMissions() {
    // Dropped before the check, so an already completed mission leaves no watch behind and a
    // repeated call does not keep one on an old manager.
    MinMissionWatch().Reset();
    if (CheckMinMission()) {
        return;
    }
    // Without a manager nothing is watched, and WatchMissions has to be called again once there is
    // one.
    if (const Engine::Ref<MissionsManager> missions = MissionsManager::Instance()) {
        MinMissionWatch() = missions->MissionCompleted.Subscribe(
            &UserSegregationHelper::SyncAfterMinMissionComplete);
    }
}

bool UserSegregationHelper::CheckMinMission() {
    const std::string& mission = SegregationSettings().MinMission();
    // An empty setting means no condition: tiers are resolved from the start, even without a save.
    if (mission.empty()) {
        return true;
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return save && SaveArea<MissionsArea>(save)->IsMissionCompleted(mission);
}

// Runs on any mission's completion and asks the save rather than its argument, so the save must
// record the mission before the event is raised.
void UserSegregationHelper::SyncAfterMinMissionComplete(Mission&) {
    if (!CheckMinMission()) {
        return;
    }
    // The watch ends before the sync starts, so later missions do not start another.
    MinMissionWatch().Reset();
    UserSegregationService::Instance().SyncUserData();
}

// More than a lookup: each call that passes the mission check and finds a known scheme overwrites
// the pinned tier and tracks an event.
std::optional<int> UserSegregationHelper::ResolveUserTier(const LocalData& data) {
    // None is not the same as 0. None pins nothing, while 0 is a resolved tier and is pinned like
    // the others, for example for a player with no purchases.
    if (!CheckMinMission()) {
        return std::nullopt;
    }
    int tier = 0;
    switch (SegregationSettings().UserTierCalculator()) {
    case UserTierCalculator::Ravik:
        tier = CalculateByRavik(data, Runtime::DateTime::UtcNow());
        break;
    case UserTierCalculator::Tolmer:
        tier = CalculateByTolmer(data);
        break;
    // Throws before anything is pinned or tracked, so an unknown scheme leaves the save untouched.
    default:
        throw Runtime::NotImplementedException(
            "The user tier calculator "
            + std::to_string(static_cast<int>(SegregationSettings().UserTierCalculator()))
            + " is not implemented.");
    }
    // The save's copy is what Configure restores at the next start; without a save the pin lives
    // in the service alone.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        SaveArea<CoreSaveArea>(save)->SetUserTierOverride(tier);
    }
    UserSegregationService::Instance().SetUserTierOverride(tier);
    TrackPlayerTier(tier, data);
    return tier;
}

// The first matching row wins, so stricter rows belong before looser ones. With rows "at least 20,
// within 30 days" and "at least 5, within 60 days", a largest purchase of 25 made 45 days ago
// fails the first on days, matches the second and gives 2.
int UserSegregationHelper::CalculateByRavik(const LocalData& data, Runtime::DateTime now) {
    if (!data.LastTime()) {
        return 0;
    }
    // Whole days, toward zero; saturated into an int.
    const double days = std::trunc((now - *data.LastTime()).TotalDays());
    // Converting an out-of-range double to int is undefined, so both ends are tested before the
    // cast. The lowest int is written as a subtraction because 2147483648 alone does not fit an
    // int.
    const int wholeDays = days >= 2147483647.0    ? 2147483647
                          : days <= -2147483648.0 ? -2147483647 - 1
                                                  : static_cast<int>(days);
    const std::vector<RavikTierRecord>& rows = SegregationSettings().RavikTiers();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const RavikTierRecord& row = rows[index];
        // The player's value is the left operand: with GreaterOrEqual and a row value of 20, a
        // purchase of 25 matches.
        if (Loomwork::ComparisonUtils::Compare(data.MaxValue(),
                                               static_cast<float>(row.MaxPurchaseValue()),
                                               row.MaxPurchaseOperator())
            && Loomwork::ComparisonUtils::Compare(wholeDays, row.LastPurchaseTimeValue(),
                                                  row.LastPurchaseTimeOperator())) {
            return static_cast<int>(index) + 1;
        }
    }
    return 0;
}

// Both bounds are inclusive, and a maximum of -1 means no upper limit. With rows 1 to 9 and 10
// upward, 3 gives 1 and 10 gives 2, while 9.5 falls between the rows and gives 0.
int UserSegregationHelper::CalculateByTolmer(const LocalData& data) {
    const std::vector<TolmerTierRecord>& rows = SegregationSettings().TolmerTiers();
    const float spent = data.MoneySpent();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const TolmerTierRecord& row = rows[index];
        if (static_cast<float>(row._minMoneySpent) <= spent
            && (row._maxMoneySpent == -1 || spent <= static_cast<float>(row._maxMoneySpent))) {
            return static_cast<int>(index) + 1;
        }
    }
    return 0;
}

void UserSegregationHelper::TrackPlayerTier(int tier, const LocalData& data) {
    // Replaced only once the whole text is built, so an error on the way still sends the event,
    // with a valid empty object.
    std::string statistics = "{}";
    try {
        Runtime::JsonObjectText json;
        json.Add("purchases_count", data.Count());
        if (data.LastTime()) {
            json.Add("last_purchase_time", data.LastTime()->ToString("o"));
        } else {
            // An explicit null keeps the key present for players without a purchase.
            json.Add("last_purchase_time", nullptr);
        }
        json.Add("money_spent", data.MoneySpent())
            .Add("avg_purchase_time", data.AvgPeriod())
            .Add("max_purchase_value", data.MaxValue())
            .Add("avg_purchase_value", data.AvgValue());
        statistics = json.Text();
    } catch (const std::exception& error) {
        Runtime::Console::LogError(error.what());
    }
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    QuillKitInternal::QuillKitAnalytics::TrackEvent(
        "player_tier", tier, 0, 0,
        save ? SaveArea<MissionsArea>(save)->CurrentMissionTrackId() : std::string(), statistics);
}

// The tier is used as the index itself, so entry 0 serves players without a matching row and tier
// 1 reads the second entry. The sign is tested before the cast, which would turn a negative tier
// into a huge index. A count of 0 still returns 0, so callers must deal with empty lists:
// GetCurrentTierData's at() throws, and the OrDefault variant checks first.
std::size_t UserSegregationHelper::TierIndex(std::size_t count) {
    const int tier = UserSegregationService::Instance().UserTier();
    return tier >= 0 && static_cast<std::size_t>(tier) < count ? static_cast<std::size_t>(tier) : 0;
}

}  // namespace Game
