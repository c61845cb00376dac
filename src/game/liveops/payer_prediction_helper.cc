/*
 * Connects the payer prediction service to the story, the player save and analytics. Configure
 * fills the service's config and subscribes to its events; WatchMissions subscribes to the
 * missions manager, whose events lead through the step calculation to RequestPrediction and on to
 * the service. The answer comes back to OnPredictionCompleted, which moves the saved tier,
 * activates that tier's offer and reports the outcome, while ResolveUserTier gives the service its
 * tier from the save. Subscriptions, logger and enabled flag sit in one process-wide state, so
 * WatchMissions attaches nothing until Configure has enabled it.
 */
#include "game/liveops/payer_prediction_helper.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <vector>

#include "host/framework/engine_console_logger.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/framework/loom_game_settings.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "platform/runtime/process_resets.h"
#include "publisher/modules/quill_kit_payer_predictor.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_analytics.h"
#include "publisher/quill_kit_logger.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/payer_prediction_settings.h"

namespace Game {
namespace {

using Loomwork::PayerPrediction::IPayerPredictor;
using Loomwork::PayerPrediction::PayerPredictionResult;
using Loomwork::PayerPrediction::PayerPredictionService;

constexpr const char* kMainIsland = "Level";

// Process-wide state behind the static helper. The subscriptions are scoped: resetting or clearing
// them here is what detaches the handlers.
struct PredictionHelperState {
    std::function<std::shared_ptr<IPayerPredictor>()> makePredictor;
    std::vector<Runtime::ScopedSubscription> subscriptions;
    // Only an enabled service watches the story; its subscriptions are renewed at each start.
    bool enabled = false;
    Runtime::ScopedSubscription missionCompleted;
    Runtime::ScopedSubscription missionStarted;
    // The service's loggers, for the handlers' failures.
    std::shared_ptr<Loomwork::Loggers::ILogger> logger;
};

PredictionHelperState& PredictionState() {
    static PredictionHelperState state;
    return state;
}

// Assigning a fresh state drops the subscriptions, the logger, the enabled flag and any installed
// predictor factory together.
RUNTIME_PROCESS_RESET(Game, [] { PredictionState() = {}; });

const PayerPredictionSettings& PredictionSettings() {
    return GameSettings::Get().PayerPrediction();
}

const std::vector<std::string>& MainIslandMissions() {
    // The function returns a reference, so a missing list needs an empty vector that outlives the
    // call.
    static const std::vector<std::string> none;
    const GameSettings::MissionsList* list = GameSettings::Get().GetMissionsListFor(kMainIsland);
    return list && list->Missions() ? *list->Missions() : none;
}

// Call it only from a catch block: std::current_exception() is null elsewhere. Until Configure has
// set a logger, the text goes straight to the console.
void LogFailure(const std::string& message) {
    if (PredictionState().logger) {
        Loomwork::Loggers::LogError(*PredictionState().logger, message, std::current_exception());
    } else {
        Runtime::Console::LogError(message + "\n"
                                   + Runtime::ExceptionText(std::current_exception()));
    }
}

// The percentage analytics receives; saturating, so no float reaches an integer out of range.
std::int64_t Percent(float probability) {
    // In single precision, as the probability itself, so 0.35 gives 35.
    const float scaled = probability * 100.0f;
    // Cuts toward zero. 0.35f is stored slightly below 0.35, so a product in double would be
    // 34.9999994 and cut to 34; the float product has already rounded to 35.
    const double percent = std::trunc(static_cast<double>(scaled));
    // NaN is the one value unequal to itself. It has to leave here, since clamping does not bring
    // it into range and converting it to an integer is undefined behaviour.
    if (!(percent == percent)) {
        return 0;
    }
    // Infinities are caught as well: they become plus or minus 2147483647, which the 64-bit result
    // holds easily.
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int64_t>(std::clamp(percent, -kMax, kMax));
}

// The moment an offer activated now runs out. If the addition throws, as for a lifetime that
// leaves the date range, the limit becomes the latest possible date and the prediction's handler
// carries on.
Runtime::DateTime OfferTimeLimit(Runtime::TimeSpan lifetime) {
    const Runtime::DateTime now = Runtime::DateTime::UtcNow();
    try {
        return now + lifetime;
    } catch (const Runtime::Exception&) {
        return Runtime::DateTime::MaxValue();
    }
}

void RequestPrediction(Mission& mission, int step, const char* source) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    // Stored before the request is made, so even if the request throws or the prediction fails,
    // OnMissionComplete does not ask again while the step stays the same.
    AreaOf<CoreSaveArea>(*save).PayerPrediction().SetLastPredictionStep(step);
    // The payload travels with the request as its user data and returns to the started and
    // completed handlers, where GetTrackingPayload turns it into JSON.
    PayerPredictionService::Instance().SyncUserData(
        PayerPredictionTrackingPayload{mission.TrackingId(), step, source, ActionInitiator::Game,
                                       PredictionSettings().IsDryRun()});
}

// The 1-based position of the first incomplete main island mission; the list's length plus one
// when all are done.
int LastMissionNumber(const GameSaveData& save) {
    const std::vector<std::string>& missions = MainIslandMissions();
    for (std::size_t index = 0; index < missions.size(); ++index) {
        // The scan stops at the first gap: with positions 1 and 3 done, the result is 2. An empty
        // list gives 1.
        if (!AreaOf<MissionsArea>(save).IsMissionCompleted(missions[index])) {
            return static_cast<int>(index) + 1;
        }
    }
    return static_cast<int>(missions.size()) + 1;
}

}  // namespace

std::string PayerPredictionTrackingPayload::ToJson() const {
    // The order of the Add calls is the order of the keys in the text, and a test compares that
    // text as an exact string.
    return Runtime::JsonObjectText()
        .Add("Mission", Mission)
        .Add("PredictionStep", PredictionStep)
        .Add("ActionSource", ActionSource)
        .Add("ActionInitiator", static_cast<int>(Initiator))
        .Add("DryRun", DryRun)
        .Text();
}

void PayerPredictionHelper::SetPredictorFactory(
    std::function<std::shared_ptr<IPayerPredictor>()> make) {
    PredictionState().makePredictor = std::move(make);
}

std::shared_ptr<IPayerPredictor> PayerPredictionHelper::CreatePredictor() {
    if (PredictionState().makePredictor) {
        return PredictionState().makePredictor();
    }
    return std::make_shared<Loomwork::QuillKit::QuillKitPayerPredictor>();
}

// Prepares `config` and attaches the handlers; the caller still has to hand the config to the
// service and run it. It can be repeated, because earlier subscriptions are dropped before new
// ones are made.
void PayerPredictionHelper::Configure(
    Loomwork::PayerPrediction::PayerPredictionServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    const PayerPredictionSettings& settings = PredictionSettings();
    config.Predictor = CreatePredictor();
    // A factory may return null; the service then stays off whatever the settings say.
    config.Enabled = config.Predictor && settings.IsEnabled();
    config.Resolver = &PayerPredictionHelper::ResolveUserTier;
    config.DefaultUserTier = settings.DefaultUserTier();
    const LogLevel level = Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild()
                               ? LogLevel::Information
                               : LogLevel::Error;
    config.Loggers.push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        level, Loomwork::Loggers::LogOption::NoStacktrace, Loomwork::Loggers::LogOption::None));
    config.Loggers.push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("payer_prediction_service", level));
    PredictionHelperState& state = PredictionState();
    state.subscriptions.clear();
    state.enabled = config.Enabled;
    state.logger = Loomwork::Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    if (config.Enabled) {
        PayerPredictionService& service = PayerPredictionService::Instance();
        state.subscriptions.push_back(
            service.PredictionStarted().Subscribe(&PayerPredictionHelper::OnPredictionStarted));
        state.subscriptions.push_back(
            service.PredictionCompleted().Subscribe(&PayerPredictionHelper::OnPredictionCompleted));
        state.subscriptions.push_back(
            service.UserTierChanged().Subscribe(&PayerPredictionHelper::OnUserTierChanged));
    }
    // Called for a disabled service too, because this is what removes the story handlers left by
    // an earlier enabled configuration.
    WatchMissions();
}

void PayerPredictionHelper::WatchMissions() {
    PredictionHelperState& state = PredictionState();
    // Both go before the checks below, so repeated calls leave one handler of each kind, and a
    // disabled service or a missing manager leaves none.
    state.missionCompleted.Reset();
    state.missionStarted.Reset();
    const Engine::Ref<MissionsManager> missions = MissionsManager::Instance();
    if (!state.enabled || !missions) {
        return;
    }
    state.missionCompleted =
        missions->MissionCompleted.Subscribe(&PayerPredictionHelper::OnMissionComplete);
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // The mission start handler serves saves that have no tier yet. Once a tier is stored, later
    // predictions come only from mission completions that change the step.
    if (save && !AreaOf<CoreSaveArea>(*save).PayerPrediction().HasUserTier()) {
        state.missionStarted =
            missions->MissionStarted.Subscribe(&PayerPredictionHelper::OnMissionStarted);
    }
}

std::optional<int>
PayerPredictionHelper::ResolveUserTier(const Loomwork::PayerPrediction::IPayerPredictionData&) {
    const PayerPredictionSettings& settings = PredictionSettings();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // A dry run still records tiers in the save, so the record alone is not enough here: with a
    // default of 1 and a saved 2, the dry run answers 1. The HasUserTier check also guards the
    // read below.
    if (settings.IsDryRun() || !save
        || !AreaOf<CoreSaveArea>(*save).PayerPrediction().HasUserTier()) {
        return settings.DefaultUserTier();
    }
    return AreaOf<CoreSaveArea>(*save).PayerPrediction().UserTier();
}

std::string PayerPredictionHelper::GetTrackingPayload(const std::any& userData) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so empty or
    // unknown user data falls through to the save's mission.
    if (const auto* payload = std::any_cast<PayerPredictionTrackingPayload>(&userData)) {
        return payload->ToJson();
    }
    if (const auto* text = std::any_cast<std::string>(&userData)) {
        return *text;
    }
    // This last case gives a bare tracking id rather than JSON, and an empty string when there is
    // no save.
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return save ? AreaOf<MissionsArea>(*save).CurrentMissionTrackId() : std::string();
}

bool PayerPredictionHelper::ShouldShowNoAdsOfferOnMission(const std::string& missionId) {
    return PredictionSettings().ShouldShowNoAdsOfferOnMission(missionId, MainIslandMissions());
}

void PayerPredictionHelper::OnMissionComplete(Mission& mission) {
    try {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        if (!save || mission.LevelName() != kMainIsland) {
            return;
        }
        // A trigger list naming an unknown mission makes this throw; the catch below logs it, so
        // the other subscribers of the mission's completion still run.
        const int step =
            PredictionSettings().GetPredictionStep(mission.LevelNumber(), MainIslandMissions());
        // With triggers at missions 5 and 10, completing 4 gives step 0 and matches a new save's
        // record, 5 gives step 1 and asks, 6 is still step 1 and does not, and 10 asks again with
        // step 2.
        if (step == AreaOf<CoreSaveArea>(*save).PayerPrediction().LastPredictionStep()) {
            return;
        }
        RequestPrediction(mission, step, "mission_complete");
    } catch (...) {
        LogFailure("Failed to request payer prediction on mission complete.");
    }
}

void PayerPredictionHelper::OnMissionStarted(Mission& mission) {
    // Once a run, for the first story mission.
    PredictionState().missionStarted.Reset();
    try {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        // The subscription is already gone, so leaving here or at step 0 below gives up the
        // request until WatchMissions attaches the handler again.
        if (!save) {
            return;
        }
        // A mission of another level has no position in the main island's list, so the player's
        // first incomplete main island mission is used instead.
        const int level =
            mission.LevelName() == kMainIsland ? mission.LevelNumber() : LastMissionNumber(*save);
        const int step = PredictionSettings().GetPredictionStep(level, MainIslandMissions());
        // Step 0 lies before the first trigger. Unlike on completion, the last recorded step is
        // not compared, so a save that has recorded this step but still has no tier asks again.
        if (step == 0) {
            return;
        }
        RequestPrediction(mission, step, "init_after_game_update");
    } catch (...) {
        LogFailure("Failed to request payer prediction on mission start.");
    }
}

void PayerPredictionHelper::OnPredictionStarted(const std::any& userData) {
    QuillKitInternal::QuillKit::trackEvent("ml_request_send", GetTrackingPayload(userData));
}

// Works in a fixed order: settle the tier, activate its offer, then report. The offer and the
// events read the record after the tier has moved, so moving them up would use the old tier.
void PayerPredictionHelper::OnPredictionCompleted(const PayerPredictionResult& result,
                                                  const std::any& userData) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    const PayerPredictionSettings& settings = PredictionSettings();
    PayerPredictionData& record = AreaOf<CoreSaveArea>(*save).PayerPrediction();
    int predicted = -1;
    bool downgrade = false;
    if (result.Success) {
        predicted = settings.GetUserTier(result.Probability);
        // With the minimal tier setting on, a prediction can replace the saved tier only by a
        // lower one: saved 1 and predicted 0 gives 0, while saved 2 and predicted 2 keeps 2 and
        // marks it for a downgrade. With the setting off, the prediction replaces the tier in
        // either direction.
        if (record.HasUserTier() && settings.UseMinimalTier() && record.UserTier() <= predicted) {
            downgrade = true;
        } else {
            record.SetUserTier(predicted);
        }
    } else if (record.HasUserTier()) {
        // A failed request counts like a prediction that did not lower the tier.
        downgrade = true;
    } else {
        // A first prediction that fails still leaves a tier in the save, so the next WatchMissions
        // no longer attaches the mission start handler.
        record.SetUserTier(settings.DefaultUserTier());
    }
    // Tier 0 is the floor: 2 becomes 1, 1 becomes 0, and 0 stays.
    if (downgrade && settings.DowngradeTierEnabled() && record.UserTier() - 1 >= 0) {
        record.SetUserTier(record.UserTier() - 1);
    }
    if (record.HasUserTier() && !settings.IsDryRun()) {
        // An override affects only which offer is chosen; the record and the events below keep the
        // saved tier.
        const std::optional<int> forced = PayerPredictionService::Instance().UserTierOverride();
        const std::optional<std::string> offer =
            settings.GetNoAdsOfferId(forced.value_or(record.UserTier()));
        if (offer && !offer->empty()) {
            // Strictly greater: with a setting of 7, level 8 is the first to set the flag.
            AreaOf<OffersArea>(*save).NoAdsOffer().ShowAfterPrediction =
                AreaOf<CoreSaveArea>(*save).LevelNumber()
                > GameSettings::Get().ShowStoreAfterLevel();
            AreaOf<OffersArea>(*save).NoAdsOffer().SetActiveOffer(
                *offer, OfferTimeLimit(settings.NoAdsOfferLifetime()));
        }
    }
    const std::string payload = GetTrackingPayload(userData);
    if (result.Success) {
        // Sends the prediction beside the tier it led to: 0.7 on a saved tier 2 that is then
        // downgraded gives 70, 2 and 1.
        QuillKitInternal::QuillKit::trackEvent("ml_request_get", Percent(result.Probability),
                                               predicted, record.UserTier(), payload);
    } else {
        QuillKitInternal::QuillKit::trackEvent("ml_request_failed", -1, -1, record.UserTier(),
                                               payload);
    }
}

void PayerPredictionHelper::OnUserTierChanged() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Reports the service's tier, not the saved one. The two differ in a dry run, where the
    // service stays at the default.
    QuillKitInternal::QuillKitAnalytics::TrackEvent(
        "player_noads_tier_set", PayerPredictionService::Instance().UserTier(), 0, 0,
        save ? AreaOf<MissionsArea>(*save).CurrentMissionTrackId() : std::string());
}

}  // namespace Game
