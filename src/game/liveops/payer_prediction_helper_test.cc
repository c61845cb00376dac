/*
 * Drives the helper through a real PayerPredictionService, with a scripted predictor in place of
 * the SDK's. Start installs settings, then configures and runs the service; Complete raises a
 * mission's completion, which may lead to a request; Answer resolves that request and runs the
 * main thread's queue. The checks then read the save's areas and the analytics events captured by
 * the publisher's test support. Start has to come first, and Answer needs a request in flight.
 */
#include "game/liveops/payer_prediction_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/predictions/payer_prediction_service.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

using Loomwork::PayerPrediction::IPayerPredictor;
using Loomwork::PayerPrediction::PayerPredictionResult;
using Loomwork::PayerPrediction::PayerPredictionService;
using QuillKitInternal::Testing::NativeEvent;
using QuillKitInternal::Testing::TrackedEvents;

// Answers each prediction when the test says so.
class ScriptedPredictor final : public IPayerPredictor {
public:
    Runtime::Task<PayerPredictionResult> PredictAsync(Runtime::CancellationToken) override {
        ++calls;
        // Each request gets its own source, because a completion source delivers a single result.
        pending = std::make_shared<Runtime::TaskCompletionSource<PayerPredictionResult>>();
        return pending->Task();
    }

    int calls = 0;
    std::shared_ptr<Runtime::TaskCompletionSource<PayerPredictionResult>> pending;
};

// Ten main island missions, the triggers at positions 4 and 9; tiers [0, 0.2), [0.2, 0.5),
// [0.5, 1.0) with an offer each.
std::string Settings(const std::string& payerPrediction) {
    // The extra text is spliced in before the closing brace of the prediction settings, so
    // anything other than an empty string has to begin with a comma.
    return R"({"_missionSettings": {"_missions": [{"_levelName": "Level", "_missions":
        ["m1", "m2", "m3", "m4", "t1", "m6", "m7", "m8", "m9", "t2"]}]},
        "_showStoreAfterLevel": 7,
        "_payerPredictionSettings": {"_levelTriggers": ["t1", "t2"], "_tiers": [
            {"_offerId": "noads_0", "_minValue": 0, "_maxValue": 0.2},
            {"_offerId": "noads_1", "_minValue": 0.2, "_maxValue": 0.5},
            {"_offerId": "noads_2", "_minValue": 0.5, "_maxValue": 1.0}])"
           + payerPrediction + "}}";
}

// Holds the predictor and the manager that the helper works with. Start is called by each test
// rather than by the fixture's set-up, so that a test can pass its own settings.
class PayerPredictionHelperTest : public MissionsTest {
protected:
    void Start(const std::string& payerPrediction = "") {
        // Settings and predictor factory both have to be in place before the helper's Configure,
        // which reads the one and calls the other.
        InstallSettings(Settings(payerPrediction));
        QuillKitInternal::Testing::StartQuillKit();
        PayerPredictionHelper::SetPredictorFactory([this] { return predictor; });
        // The manager must exist before Configure as well: WatchMissions, called at its end,
        // attaches nothing without one.
        manager = AddManager();
        Loomwork::PayerPrediction::PayerPredictionServiceConfig config;
        PayerPredictionHelper::Configure(config);
        ASSERT_TRUE(config.Enabled);
        PayerPredictionService::Instance().Configure(config);
        PayerPredictionService::Instance().Run();
    }

    // A main island mission at `number`, its completion raised as the manager raises it.
    void Complete(const std::string& id, int number, const std::string& level = "Level") {
        Engine::Ref<Mission> mission = Engine::SceneObject::Create(id)->AddComponent<Mission>();
        // Initialize takes a zero-based index: number 5 is passed as 4 and appears in the tracking
        // id as 005.
        mission->Initialize(number - 1, level);
        manager->MissionCompleted.Raise(*mission);
    }

    void Answer(PayerPredictionResult result) {
        ASSERT_TRUE(predictor->pending);
        // Taken out before the result is set, so a request made while the answer is handled would
        // keep its own `pending`, and an answered one cannot be answered twice.
        auto answered = std::move(predictor->pending);
        answered->SetResult(std::move(result));
        // Runs what the answer has queued for the main thread, so that the checks after this call
        // see the handlers' effects.
        Runtime::MainThreadContext::RunPending();
    }

    // Completes the trigger missions in turn (moving the step), answering each prediction.
    void Predict(PayerPredictionResult result) {
        // Mission t1 leads to step 1, so going back to 0 makes it a new step every time. Without
        // this a second call would request nothing and Answer would stop at its assertion.
        AreaOf<CoreSaveArea>(*save).PayerPrediction().SetLastPredictionStep(0);
        Complete("t1", 5);
        Answer(std::move(result));
    }

    std::shared_ptr<ScriptedPredictor> predictor = std::make_shared<ScriptedPredictor>();
    Engine::Ref<MissionsManager> manager;
};

TEST_F(PayerPredictionHelperTest, TriggerMissionsAskOncePerStep) {
    Start();

    // `calls` is a running total: a row that repeats the number before it expects no new request.
    const struct {
        const char* id;
        int number;
        const char* level;
        int calls;
        int step;
    } steps[] = {
        {"m4", 4, "Level", 0, 0},                             // before the first trigger
        {"t1", 5, "Level", 1, 1},  {"m6", 6, "Level", 1, 1},  // the same step
        {"x9", 10, "Other", 1, 1},                            // another island's list
        {"t2", 10, "Level", 2, 2},
    };

    for (const auto& c : steps) {
        SCOPED_TRACE(c.id);
        Complete(c.id, c.number, c.level);
        EXPECT_EQ(predictor->calls, c.calls);
        EXPECT_EQ(AreaOf<CoreSaveArea>(*save).PayerPrediction().LastPredictionStep(), c.step);
        // Only a row that made a request leaves one pending. It is answered before the next row,
        // so requests do not overlap.
        if (predictor->pending) {
            Answer(PayerPredictionResult::Predicted(0.1f));
        }
    }
    const std::vector<NativeEvent> sent = TrackedEvents("ml_request_send");
    // An assertion rather than an expectation, because the first element is read next.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].extra1, R"({"Mission":"Level_005_t1","PredictionStep":1,)"
                              R"("ActionSource":"mission_complete","ActionInitiator":2,)"
                              R"("DryRun":false})");
}

TEST_F(PayerPredictionHelperTest, EachStartWatchesTheStoryOnceAgainAfterARestart) {
    Start();
    // A game restart drops the manager's subscribers; the next start watches it again, and a
    // start that finds the handlers still there does not add them twice.
    manager->Deinit();
    PayerPredictionHelper::WatchMissions();
    PayerPredictionHelper::WatchMissions();

    Complete("t1", 5);
    EXPECT_EQ(predictor->calls, 1);
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).PayerPrediction().LastPredictionStep(), 1);
    // 0.35 lies in the second tier's range, [0.2, 0.5), and the save had no tier to compare with,
    // so tier 1 is stored.
    Answer(PayerPredictionResult::Predicted(0.35f));
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).PayerPrediction().UserTier(), 1);
    EXPECT_EQ(TrackedEvents("ml_request_send").size(), 1u);
}

TEST_F(PayerPredictionHelperTest, ABrokenTriggerListIsLoggedAndTheStoryGoesOn) {
    // This repeats the _levelTriggers key that Settings already writes; the test relies on the
    // later value winning.
    Start(R"(, "_levelTriggers": ["t1", "typo"])");
    // Capturing begins after Start, so only messages from the completion below are searched.
    Runtime::ConsoleCapture console;
    bool later = false;
    // Subscribed after the helper's own handler, so it shows whether the event goes on past the
    // failure.
    Runtime::ScopedSubscription after =
        manager->MissionCompleted.Subscribe([&](Mission&) { later = true; });
    Complete("t1", 5);
    EXPECT_TRUE(later);
    EXPECT_EQ(predictor->calls, 0);
    bool logged = false;
    for (const auto& entry : console.Entries()) {
        // A substring search, since the logged entry can hold more than the exception's message.
        logged |= entry.message.find("Failed to find missions: typo") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PayerPredictionHelperTest, TiersOnlyFallAndEachPredictionMakesTheTiersOffer) {
    Start();

    // The rows build on each other. The first 0.7 stores tier 2; the second does not go below it,
    // so the tier drops by one to 1; 0.1 predicts 0 and replaces it; the failure asks for a
    // downgrade, which stops at 0.
    const struct {
        PayerPredictionResult result;
        int tier;
        const char* event;
        std::int64_t percent;
        std::int64_t predicted;
    } predictions[] = {
        {PayerPredictionResult::Predicted(0.7f), 2, "ml_request_get", 70, 2},
        {PayerPredictionResult::Predicted(0.7f), 1, "ml_request_get", 70, 2},  // downgraded
        {PayerPredictionResult::Predicted(0.1f), 0, "ml_request_get", 10, 0},
        {PayerPredictionResult::Failed("No response"), 0, "ml_request_failed", -1, -1},
    };

    for (const auto& c : predictions) {
        SCOPED_TRACE(c.tier);
        // The last two rows both expect noads_0, so the offer of the row before is removed first.
        AreaOf<OffersArea>(*save).NoAdsOffer().RemoveActiveOffer();
        // The handler reads the clock itself, so its limit is bracketed by a reading before and
        // one after. The settings above name no lifetime; 3600 seconds is what applies then.
        const Runtime::DateTime before = Runtime::DateTime::UtcNow();
        Predict(c.result);
        EXPECT_EQ(AreaOf<CoreSaveArea>(*save).PayerPrediction().UserTier(), c.tier);
        EXPECT_EQ(PayerPredictionService::Instance().UserTier(), c.tier);
        const NativeEvent last = TrackedEvents(c.event).back();
        EXPECT_EQ(last.param1, c.percent);
        EXPECT_EQ(last.param2, c.predicted);
        EXPECT_EQ(last.param3, c.tier);
        EXPECT_NE(last.extra1.find("\"Mission\":\"Level_005_t1\""), std::string::npos);
        ASSERT_EQ(AreaOf<OffersArea>(*save).NoAdsOffer().LastOfferId(),
                  "noads_" + std::to_string(c.tier));
        const Runtime::DateTime limit =
            *AreaOf<OffersArea>(*save).NoAdsOffer().LastOfferTimeLimit();
        EXPECT_GE(limit, before + Runtime::TimeSpan::FromSeconds(3600));
        EXPECT_LE(limit, Runtime::DateTime::UtcNow() + Runtime::TimeSpan::FromSeconds(3600));
        EXPECT_FALSE(
            AreaOf<OffersArea>(*save).NoAdsOffer().ShowAfterPrediction);  // level 1 is not past 7
    }
    // Every move of the tier is reported with the current mission's id.
    const std::vector<NativeEvent> moves = TrackedEvents("player_noads_tier_set");
    // Four predictions make three moves: none to 2, 2 to 1 and 1 to 0. The failed one leaves the
    // tier at 0 and reports nothing here.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].param1, 2);
    EXPECT_EQ(moves[2].param1, 0);
    EXPECT_EQ(moves[0].extra1, AreaOf<MissionsArea>(*save).CurrentMissionTrackId());
}

TEST_F(PayerPredictionHelperTest, APredictionPastTheStoreLevelShowsTheOffer) {
    Start();
    // Index 7 is level 8, the first level past the _showStoreAfterLevel of 7.
    AreaOf<CoreSaveArea>(*save).SetLevelIndex(7);
    Predict(PayerPredictionResult::Predicted(0.35f));
    EXPECT_TRUE(AreaOf<OffersArea>(*save).NoAdsOffer().ShowAfterPrediction);
    // 35 rather than 34 depends on the percentage being multiplied in single precision.
    EXPECT_EQ(TrackedEvents("ml_request_get").back().param1, 35);
    EXPECT_EQ(AreaOf<OffersArea>(*save).NoAdsOffer().LastOfferId(), "noads_1");
}

TEST_F(PayerPredictionHelperTest, ADryRunKeepsTheRecordButMakesNoOffer) {
    // 0.9 predicts tier 2 while the default is 1, so the checks below can tell the saved tier from
    // the one the service uses.
    Start(R"(, "_dryRun": true, "_defaultUserTier": 1)");
    Predict(PayerPredictionResult::Predicted(0.9f));
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).PayerPrediction().UserTier(), 2);
    EXPECT_FALSE(AreaOf<OffersArea>(*save).NoAdsOffer().LastOfferId());
    EXPECT_EQ(PayerPredictionService::Instance().UserTier(), 1);
    EXPECT_NE(TrackedEvents("ml_request_send").back().extra1.find("\"DryRun\":true"),
              std::string::npos);
}

}  // namespace
}  // namespace Game::Testing
