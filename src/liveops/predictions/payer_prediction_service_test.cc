/*
 * Drives the payer prediction service through its public calls with a predictor that answers on
 * command, and checks events, tier and stored JSON together. The fixture's Start() configures and
 * runs the shared instance, then records its three events as text in one list, so their relative
 * order can be asserted. A typical test starts a synchronisation, lets the predictor answer, which
 * also runs the waiting continuations, and then compares. Stored records are read from the
 * preferences directly, not through the service.
 */
#include "liveops/predictions/payer_prediction_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/logger_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Loomwork::PayerPrediction {
namespace {

// Answers each prediction when the test says so.
class ScriptedPredictor final : public IPayerPredictor {
public:
    // Each call gets a new source and stays open until the test completes it, so a test can look
    // at the service while a prediction is in flight.
    Runtime::Task<PayerPredictionResult> PredictAsync(Runtime::CancellationToken) override {
        ++calls;
        pending = std::make_shared<Runtime::TaskCompletionSource<PayerPredictionResult>>();
        return pending->Task();
    }

    // Needs a prediction in flight, since pending is null otherwise. It is moved out first so that
    // a prediction requested by a resumed continuation can set a new pending without this call
    // clearing it. RunPending() then lets those continuations finish, and the test can assert
    // right after the call.
    void Answer(PayerPredictionResult result) {
        auto answered = std::move(pending);
        answered->SetResult(std::move(result));
        Runtime::MainThreadContext::RunPending();
    }

    int calls = 0;
    std::shared_ptr<Runtime::TaskCompletionSource<PayerPredictionResult>> pending;
};

class PayerPredictionServiceTest : public ::testing::Test {
protected:
    // Delays follow the test's clock from here on, so the one-second wait of the test predictor
    // costs no real time.
    PayerPredictionServiceTest() { Runtime::Clock::UseManualTime(); }

    // The resolver gives 2 for 0.75, 1 for 0.2 and none without a probability; the default of 5 is
    // a value it never returns, so reading 5 shows that nothing has been resolved yet.
    PayerPredictionService& Start(bool enabled = true) {
        PayerPredictionServiceConfig config;
        config.Enabled = enabled;
        config.Predictor = _predictor;
        // Tier 2 from one half up, else 1; none before a prediction.
        config.Resolver = [](const IPayerPredictionData& data) -> std::optional<int> {
            if (!data.Probability()) {
                return std::nullopt;
            }
            return *data.Probability() >= 0.5f ? 2 : 1;
        };
        config.DefaultUserTier = 5;
        config.Loggers.push_back(_logger);
        PayerPredictionService& service = PayerPredictionService::Instance();
        service.Configure(config);
        service.Run();
        // The handlers capture the fixture, so their subscriptions are kept in it too.
        _subscriptions.push_back(service.PredictionStarted().Subscribe(
            [this](const std::any& data) { events.push_back("started " + Text(data)); }));
        _subscriptions.push_back(service.PredictionCompleted().Subscribe(
            [this](const PayerPredictionResult& result, const std::any& data) {
                events.push_back(std::string(result.Success ? "completed " : "failed ")
                                 + Text(data));
            }));
        _subscriptions.push_back(
            service.UserTierChanged().Subscribe([this] { events.push_back("tier changed"); }));
        return service;
    }

    // The pointer form of any_cast gives null for another type instead of throwing. Tests must
    // pass a std::string: a bare literal would be held as const char* and show up as "?".
    static std::string Text(const std::any& data) {
        const auto* text = std::any_cast<std::string>(&data);
        return text ? *text : "?";
    }

    // With exceptions switched off, text that is not JSON gives a discarded value rather than
    // ending the test with a throw.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(
            Engine::PlayerPrefs::GetString(PayerPredictionService::LocalDataKey), nullptr, false);
    }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<ScriptedPredictor> _predictor = std::make_shared<ScriptedPredictor>();
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<std::string> events;
};

// With both missing, the predictor is the one reported; once it is set, the resolver is. The last
// step still lacks a resolver and passes because disabled configs are not checked, and no record
// exists since both earlier calls threw before making one.
TEST_F(PayerPredictionServiceTest, AnEnabledConfigurationNeedsThePredictorThenTheResolver) {
    PayerPredictionServiceConfig config;
    try {
        PayerPredictionService::Instance().Configure(config);
        FAIL() << "configured without a predictor";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "Predictor");
    }
    config.Predictor = _predictor;
    try {
        PayerPredictionService::Instance().Configure(config);
        FAIL() << "configured without a resolver";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "UserTierResolver");
    }
    config.Enabled = false;
    PayerPredictionService::Instance().Configure(config);
    EXPECT_EQ(PayerPredictionService::Instance().Data(), nullptr);
}

TEST_F(PayerPredictionServiceTest, SynchronisationsAskForReadinessThenForTheSwitch) {
    PayerPredictionService& service = PayerPredictionService::Instance();
    try {
        (void)service.SyncUserDataAsync(std::string("early"));
        FAIL() << "synced before the run";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Service not ready.");
    }
    // Run() marks even a disabled service as ready, so the same call now gets past the first check
    // and fails at the second.
    Start(false);
    try {
        (void)service.SyncUserDataAsync(std::string("off"));
        FAIL() << "synced while disabled";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Service not enabled.");
    }
    service.SyncUserData(std::string("off"));  // logged, not thrown
    EXPECT_EQ(_predictor->calls, 0);
}

TEST_F(PayerPredictionServiceTest, CallsOfOneFrameShareOnePredictionWithTheFirstUserData) {
    PayerPredictionService& service = Start();
    EXPECT_EQ(service.UserTier(), 5);  // the default until a prediction is known
    EXPECT_TRUE(events.empty());
    const Runtime::Task<> first = service.SyncUserDataAsync(std::string("first"));
    const Runtime::Task<> second = service.SyncUserDataAsync(std::string("second"));
    // One call although two synchronisations were asked for: the second was handed the task of the
    // first, and "second" appears in no event.
    EXPECT_EQ(_predictor->calls, 1);
    _predictor->Answer(PayerPredictionResult::Predicted(0.75f));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(events,
              (std::vector<std::string>{"started first", "completed first", "tier changed"}));
    EXPECT_EQ(service.UserTier(), 2);
    // Written at once, not at the next autosave.
    EXPECT_FLOAT_EQ(Stored()["Probability"].get<float>(), 0.75f);
    EXPECT_EQ(Stored()["PredictionsCount"], 1);
    // This is the record's own field, which the service carries along; the resolved tier of 2 is
    // not written to it.
    EXPECT_EQ(Stored()["UserTier"], 0);
}

// Each case finishes its synchronisation before the next begins, so each one starts a prediction
// of its own. Were the values let through, infinity would resolve to tier 2 and NaN, for which the
// comparison is false, to tier 1; the tier staying at 5 shows that neither reached the resolver.
TEST_F(PayerPredictionServiceTest, FailuresAndNonNumbersChangeNothingStored) {
    PayerPredictionService& service = Start();

    const struct {
        const char* name;
        PayerPredictionResult result;
        bool throws;
    } cases[] = {
        {"failed", PayerPredictionResult::Failed("No response"), false},
        {"nan", PayerPredictionResult::Predicted(std::numeric_limits<float>::quiet_NaN()), false},
        {"infinite", PayerPredictionResult::Predicted(std::numeric_limits<float>::infinity()),
         false},
        {"thrown", {}, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const Runtime::Task<> sync = service.SyncUserDataAsync(std::string(c.name));
        // Same steps as Answer(), but completing the source with an exception, so that the error
        // comes out of the co_await.
        if (c.throws) {
            auto answered = std::move(_predictor->pending);
            answered->SetException(
                std::make_exception_ptr(Runtime::InvalidOperationException("broken")));
            Runtime::MainThreadContext::RunPending();
        } else {
            _predictor->Answer(c.result);
        }
        // The task succeeds even for a failed or throwing predictor, because the service turns the
        // error into a result and reports it by event.
        ASSERT_TRUE(sync.IsCompletedSuccessfully());
        EXPECT_EQ(events, (std::vector<std::string>{"started " + std::string(c.name),
                                                    "failed " + std::string(c.name)}));
        // Saving happens after a success alone, so in this fresh store the key has not even been
        // created.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey));
        EXPECT_FALSE(service.Probability());
        EXPECT_EQ(service.UserTier(), 5);
    }
    EXPECT_NE(std::find(_logger->lines.begin(), _logger->lines.end(),
                        "Error: Failed to make payer prediction. Error = 'No response'"),
              _logger->lines.end());
}

// While the override of 1 is set, the answer 0.2 is stored but the resolved tier stays at 5.
// Clearing resolves it to 1, equal to the override just removed, so no event follows. Going to 3
// and back then gives one event each way.
TEST_F(PayerPredictionServiceTest, AnOverrideHidesChangesAndClearingItAnnouncesOnlyAMove) {
    PayerPredictionService& service = Start();
    service.SetUserTierOverride(1);
    EXPECT_EQ(events, (std::vector<std::string>{"tier changed"}));  // 5 to 1
    events.clear();
    Runtime::Task<> sync = service.SyncUserDataAsync(std::string("a"));
    _predictor->Answer(PayerPredictionResult::Predicted(0.2f));  // resolves to 1 once cleared
    EXPECT_EQ(events, (std::vector<std::string>{"started a", "completed a"}));
    EXPECT_EQ(service.UserTier(), 1);
    // An override holds back the tier, not the prediction: the record is still updated and saved.
    EXPECT_EQ(Stored()["PredictionsCount"], 1);
    events.clear();
    service.ResetUserTierOverride();
    EXPECT_TRUE(events.empty());  // still 1
    service.SetUserTierOverride(3);
    service.ResetUserTierOverride();
    EXPECT_EQ(events, (std::vector<std::string>{"tier changed", "tier changed"}));
    EXPECT_EQ(service.UserTier(), 1);
}

TEST_F(PayerPredictionServiceTest, StoredRecordsReadBackAndHostileOnesAreTamed) {
    // Has to be written before Start(), because Configure() is where the record is loaded.
    Engine::PlayerPrefs::SetString(
        PayerPredictionService::LocalDataKey,
        R"({"Probability": 0.9, "PredictionsCount": 2147483647, "UserTier": 4})");
    PayerPredictionService& service = Start();
    // The stored 0.9 resolves to 2 during Run() and replaces the default of 5. The 4 in the record
    // plays no part in it.
    EXPECT_EQ(service.UserTier(), 2);
    EXPECT_TRUE(events.empty());  // no change announced at start
    ASSERT_NE(service.Data(), nullptr);
    EXPECT_EQ(service.Data()->UserTier(), 4);
    Runtime::Task<> sync = service.SyncUserDataAsync(std::string("b"));
    _predictor->Answer(PayerPredictionResult::Predicted(0.1f));
    EXPECT_EQ(Stored()["PredictionsCount"], 2147483647);  // saturates
    EXPECT_EQ(service.UserTier(), 1);
}

TEST_F(PayerPredictionServiceTest, TheTestPredictorAnswersItsListThenUniformValues) {
    TestPayerPredictor predictor({0.1f, 0.9f});
    std::vector<float> answers;
    // Twelve rounds use up the two listed values and leave ten uniform ones for the range check.
    for (int i = 0; i < 12; ++i) {
        Runtime::Task<PayerPredictionResult> prediction = predictor.PredictAsync({});
        // The two steps add up to 1'000'000'000, the full second: the prediction must still be
        // open after the first and done after the second.
        Runtime::Clock::Advance(999'000'000);
        Runtime::MainThreadContext::RunPending();
        EXPECT_FALSE(prediction.IsCompleted());
        Runtime::Clock::Advance(1'000'000);
        Runtime::MainThreadContext::RunPending();
        ASSERT_TRUE(prediction.IsCompletedSuccessfully());
        ASSERT_TRUE(prediction.Result().Success);
        answers.push_back(prediction.Result().Probability);
    }
    EXPECT_FLOAT_EQ(answers[0], 0.1f);
    EXPECT_FLOAT_EQ(answers[1], 0.9f);
    for (std::size_t i = 2; i < answers.size(); ++i) {
        EXPECT_GE(answers[i], 0.0f);
        EXPECT_LE(answers[i], 1.0f);
    }
}

TEST_F(PayerPredictionServiceTest, ResetForgetsThePredictions) {
    PayerPredictionService& service = Start();
    Runtime::Task<> sync = service.SyncUserDataAsync(std::string("c"));
    _predictor->Answer(PayerPredictionResult::Predicted(0.8f));
    // Makes the effective tier 3 over a resolved 2, so the reset has an override, a tier and a
    // record to clear.
    service.SetUserTierOverride(3);
    events.clear();
    service.Reset();
    EXPECT_FALSE(service.Probability());
    EXPECT_EQ(service.Data()->PredictionsCount(), 0);
    EXPECT_FALSE(service.UserTierOverride());
    // Neither the resolved 2 nor the default 5 comes back: Reset() sets 0 and the resolver returns
    // none for the empty record. The move from 3 to 0 is announced once.
    EXPECT_EQ(service.UserTier(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"tier changed"}));
}

}  // namespace
}  // namespace Loomwork::PayerPrediction
