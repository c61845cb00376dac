/*
 * Drives the service through a real host against the scripted sign-in plug-in. A test scripts the
 * plug-in's answers, starts the host, steps frames so that the polling waits see those answers,
 * then checks the service's state, the recorded log lines and the plug-in's call counts. Scripts
 * must be set before the call that uses them.
 */
#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/game_social_service_google_play_games.h"
#include "host/framework/game_social_service_module.h"
#include "host/framework/logger_test_support.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/sdk/game_services_sign_in.h"

namespace Loomwork {
namespace {

using Sdk::GameServicesSignIn;
using Sdk::SignInKind;
using Sdk::SignInStatus;

// The expected lines are whole log entries, level included, so a change of wording in the service
// shows up here.
constexpr const char* kTrying =
    "Information: Trying to restore last session in Google Play Games...";
constexpr const char* kSignedIn =
    "Information: Successfully authenticated to Google Play Games. Account Id = player-7";
constexpr const char* kAuthenticating = "Information: Authenticating to Google Play Games...";
// Ends in a line break because the exception's type and message follow it. A failed restore and a
// failed interactive sign-in share this text.
constexpr const char* kFailed = "Error: Failed to authenticate to Google Play Games.\n";

// Holds the host, its run task and the cancellation source as members, so that a test can look at
// a start that is still under way or cancel it.
class GameSocialServiceTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    GameSocialServiceTest() { GameServicesSignIn::SetPlayer("player-7", "Seven"); }

    // Starts a host with the service; the start runs on over the frames that follow.
    void StartHost(bool enabled = true, bool authenticateOnStart = false) {
        auto builder = Halden::AppHost::CreateDefault();
        // The callback runs in the module's run action, not here, so the two flags are captured by
        // value and stay valid after StartHost returns.
        GameSocialServiceModuleExtensions::AddGameSocialService(
            *builder, [this, enabled, authenticateOnStart](GameSocialServiceConfig& config) {
                config.Enabled = enabled;
                config.AuthenticateOnStart = authenticateOnStart;
                config.Loggers = {_logger};
            });
        _host = builder->Build();
        _run = _host->RunAsync(_runCancellation.Token());
    }

    void RunHost(bool enabled = true, bool authenticateOnStart = false) {
        StartHost(enabled, authenticateOnStart);
        StepFrames(3);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(_run.IsCompletedSuccessfully());
    }

    IGameSocialService& Service() {
        return *Halden::Ioc::GetRequiredService<IGameSocialService>(_host->ServiceContainer());
    }

    // The error message of a finished task.
    template <class T>
    static std::string Failure(const Runtime::Task<T>& task) {
        // The check comes first because a task that is still waiting is not faulted either and
        // would otherwise read as "no failure".
        EXPECT_TRUE(task.IsCompleted());
        return task.IsFaulted() ? Runtime::ExceptionMessage(task.Exception()) : "no failure";
    }

    // The configuration receives this same logger, so the tests read the service's lines from it
    // directly.
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    Runtime::CancellationTokenSource _runCancellation;
    std::shared_ptr<Halden::IAppHost> _host;
    Runtime::Task<> _run;
};

TEST_F(GameSocialServiceTest, TheStartRestoresTheSessionOrSignsInAsConfigured) {
    const std::string internalError =
        std::string(kFailed)
        + "System.Security.Authentication.AuthenticationException: Failed to authenticate to "
          "Google Play Services. Status = InternalError";
    const std::string noAccount =
        std::string(kFailed)
        + "System.Security.Authentication.AuthenticationException: No account or canceled by user.";

    // One start: the plug-in's answers to the silent and the interactive sign-in, the configured
    // flag, and the expected state with the complete log in order.
    struct Case {
        const char* name;
        SignInStatus silent;
        bool authenticateOnStart;
        SignInStatus interactive;
        bool authenticated;
        std::vector<std::string> lines;
    };

    // In the third case the silent sign-in fails, the restore logs the error and yields no
    // account, and the flag then opens the interactive sign-in, which succeeds: four lines. In the
    // first case the interactive answer is never used, as the restored account already suffices;
    // the absent "Authenticating" line shows it. A cancelled silent sign-in counts as no session,
    // not as an error.
    const Case cases[] = {
        {"restored",
         SignInStatus::Success,
         true,
         SignInStatus::Success,
         true,
         {kTrying, kSignedIn}},
        {"no session",
         SignInStatus::Canceled,
         false,
         SignInStatus::Success,
         false,
         {kTrying, "Information: User has no active session in Google Play Games."}},
        {"restore fails, then signs in",
         SignInStatus::InternalError,
         true,
         SignInStatus::Success,
         true,
         {kTrying, internalError, kAuthenticating, kSignedIn}},
        {"player cancels at start",
         SignInStatus::Canceled,
         true,
         SignInStatus::Canceled,
         false,
         {kTrying, "Information: User has no active session in Google Play Games.", kAuthenticating,
          noAccount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The cases share one logger, so without this the second case would also see the lines of
        // the first.
        _logger->lines.clear();
        GameServicesSignIn::SetPlayer("player-7", "Seven");
        GameServicesSignIn::ScriptSignIn(SignInKind::Silent, c.silent);
        GameServicesSignIn::ScriptSignIn(SignInKind::Interactive, c.interactive);
        RunHost(true, c.authenticateOnStart);

        EXPECT_TRUE(Service().IsEnabled());
        EXPECT_EQ(Service().IsAuthenticated(), c.authenticated);
        EXPECT_EQ(_logger->lines, c.lines);
        if (c.authenticated) {
            // The interface has no display name, so the check needs the concrete account type.
            auto account = std::dynamic_pointer_cast<GooglePlayGamesAccount>(Service().Account());
            ASSERT_NE(account, nullptr);
            EXPECT_EQ(account->Id(), "player-7");
            EXPECT_EQ(account->DisplayName(), "Seven");
        }
    }
}

TEST_F(GameSocialServiceTest, ADisabledServiceActivatesThePluginButNeverSignsIn) {
    // The start-up sign-in is switched on as well, to show that the disabled flag outweighs it.
    RunHost(false, true);
    // One activation, because RunAsync awaits the platform's start-up before it looks at the
    // enabled flag.
    EXPECT_EQ(GameServicesSignIn::ActivationCount(), 1);
    EXPECT_EQ(GameServicesSignIn::SignInCount(SignInKind::Silent), 0);
    EXPECT_EQ(GameServicesSignIn::SignInCount(SignInKind::Interactive), 0);
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(Failure(Service().AuthenticateAsync({})), "Service disabled.");
    EXPECT_TRUE(_logger->lines.empty());
}

TEST_F(GameSocialServiceTest,
       BeforeTheStartEndsTheServiceIsNotReadyAndACancelledRestoreCountsAsNoSession) {
    GameServicesSignIn::ScriptSignIn(SignInKind::Silent, std::nullopt);  // never answered
    StartHost();
    StepFrames(3);
    EXPECT_FALSE(_run.IsCompleted());
    EXPECT_FALSE(Service().IsEnabled());
    // The refusal comes before any wait, so the task is already finished without stepping a frame.
    EXPECT_EQ(Failure(Service().AuthenticateAsync({})), "Service is not ready.");

    _runCancellation.Cancel();
    // One frame is enough for the polling wait to notice the cancelled token. The restore catches
    // that error, so the start still runs to its end and the service becomes ready, without an
    // account.
    StepFrame();
    EXPECT_TRUE(Service().IsEnabled());
    EXPECT_FALSE(Service().IsAuthenticated());
    ASSERT_EQ(_logger->lines.size(), 2u);
    // A starts-with test: only the fixed first line is compared, not the text of the cancellation
    // error after it.
    EXPECT_EQ(_logger->lines[1].rfind(kFailed, 0), 0u);
}

TEST_F(GameSocialServiceTest, AnInteractiveSignInOnDemandReportsFailuresAndRunsOnceSignedIn) {
    RunHost();  // unscripted: no session
    GameServicesSignIn::ScriptSignIn(SignInKind::Interactive, SignInStatus::InternalError);
    Runtime::Task<> failing = Service().AuthenticateAsync({});
    StepFrame();
    // On demand the error reaches the caller, unlike at the start, where the same status is only
    // logged.
    EXPECT_EQ(Failure(failing),
              "Failed to authenticate to Google Play Services. Status = InternalError");
    EXPECT_FALSE(Service().IsAuthenticated());

    // The failed attempt left the account empty, so a second call goes to the plug-in again.
    GameServicesSignIn::ScriptSignIn(SignInKind::Interactive, SignInStatus::Success);
    Runtime::Task<> succeeding = Service().AuthenticateAsync({});
    StepFrame();
    EXPECT_TRUE(succeeding.IsCompletedSuccessfully());
    EXPECT_EQ(Service().Account()->Id(), "player-7");

    // Already signed in, so the call finishes without a frame step. The count stays at 2: the
    // failed attempt and the successful one.
    EXPECT_TRUE(Service().AuthenticateAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(GameServicesSignIn::SignInCount(SignInKind::Interactive), 2);
}

TEST_F(GameSocialServiceTest, TheServerAccessCodeIsTheAnswerOfThePluginAndAnEmptyOneFails) {
    GooglePlayGamesAccount account("player-7", "Seven");
    // The scripted answers are used in order: the first request gets the first one, the second
    // request the second, though both are waiting in the same frame.
    GameServicesSignIn::ScriptServerAuthCode("4/0Acode");
    GameServicesSignIn::ScriptServerAuthCode("");
    Runtime::Task<std::string> answered = account.RequestUserTokenAsync({});
    Runtime::Task<std::string> empty = account.RequestUserTokenAsync({});
    StepFrame();
    ASSERT_TRUE(answered.IsCompletedSuccessfully());
    EXPECT_EQ(answered.Result(), "4/0Acode");
    EXPECT_EQ(Failure(empty),
              "Failed to request server side access token. Maybe web-client id is not specified "
              "in GPGS settings.");
}

}  // namespace
}  // namespace Loomwork
