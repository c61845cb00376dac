#include "game/play/service_configuration_helpers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_utils.h"
#include "game/play/game_manager_services.h"
#include "game/play/play_test_support.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/timing/ntp_date_time_provider.h"
#include "liveops/timing/quillbay_date_time_provider.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// A request is counted but does not set `reviewed`; only SetReviewed does. The service's own
// record thus stays empty after a prompt, which lets the tests tell the helper's rule from the
// service's.
class RecordingReviewModule final : public Loomwork::IAppReviewServiceModule {
public:
    bool HasReviewRequests() const override { return reviewed; }

    bool TryRequestReview() override {
        ++requests;
        return true;
    }

    void SetReviewed() override { reviewed = true; }

    bool reviewed = false;
    int requests = 0;
};

RUNTIME_TYPE_NAME(RecordingReviewModule, "Tests.RecordingReviewModule")

class BannerServices final : public GameManagerServices {
public:
    void ShowAdsBanner() override { ++banners; }

    int banners = 0;
};

class ServiceConfigurationHelpersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The module has to be bound in the container before Run, which receives that container
    // together with the filter set by Configure.
    ServiceConfigurationHelpersTest() {
        Restart();
        _settings.Install();
        Testing::InstallFileSaveProvider();
        GameManagerServices::SetCurrent(_services);
        Halden::Ioc::ServiceContainer container;
        Halden::Ioc::CreateService(container, _module)
            .BindTo<Loomwork::IAppReviewServiceModule>()
            .AsSingleton();
        Loomwork::AppReviewServiceConfig config;
        AppReviewServiceHelper::Configure(config);
        Loomwork::AppReviewService::Instance()->Run(config, container);
    }

    // Takes the banner services out of the global slot, so the next test does not start with this
    // fixture's object.
    ~ServiceConfigurationHelpersTest() override { GameManagerServices::SetCurrent(nullptr); }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    // The ids start at m0 in each call: after a call with 6, a call with 7 names m0 to m5 again
    // and only m6 is new.
    static void CompleteMissions(int count) {
        for (int i = 0; i < count; ++i) {
            SaveArea<MissionsArea>(Save())->SetMissionCompleted("m" + std::to_string(i));
        }
    }

    Testing::TestGameSettings _settings;
    std::shared_ptr<BannerServices> _services = std::make_shared<BannerServices>();
    std::shared_ptr<RecordingReviewModule> _module = std::make_shared<RecordingReviewModule>();
};

TEST_F(ServiceConfigurationHelpersTest, AReviewIsAskedForAfterSevenMissionsAndOnlyOnce) {
    CompleteMissions(6);
    // Six missions are below the default threshold of 7, so the filter holds the review back.
    EXPECT_FALSE(AppReviewServiceHelper::IsReviewRequestAllowed());
    CompleteMissions(7);
    EXPECT_TRUE(AppReviewServiceHelper::IsReviewRequestAllowed());
    AppReviewServiceHelper::TryRequestReview();
    EXPECT_EQ(_module->requests, 1);
    // The service itself still allows it: asking once is the helper's rule.
    EXPECT_TRUE(Loomwork::AppReviewService::Instance()->IsReviewRequestAllowed());
    EXPECT_EQ(_services->banners, 1);  // the banner comes back after the prompt

    // The module still has no record here, so the refusal below comes from the save's flag alone.
    SaveArea<CoreSaveArea>(Save())->SetHasReviewRequests(true);
    EXPECT_TRUE(AppReviewServiceHelper::HasReviewRequests());
    EXPECT_FALSE(AppReviewServiceHelper::IsReviewRequestAllowed());
}

TEST_F(ServiceConfigurationHelpersTest, TheSaveAndTheReviewModuleAgreeOnAnEarlierReview) {
    SaveArea<CoreSaveArea>(Save())->SetHasReviewRequests(
        true);  // a fresh install of the module has no record
    AppReviewServiceHelper::ValidateReviewStatus();
    EXPECT_TRUE(_module->reviewed);
    // Enough missions for the filter, so the refusal that follows can only come from the recorded
    // review.
    CompleteMissions(7);
    EXPECT_FALSE(AppReviewServiceHelper::IsReviewRequestAllowed());

    SaveArea<CoreSaveArea>(Save())->SetHasReviewRequests(
        false);  // the module's record wins the other way round
    AppReviewServiceHelper::ValidateReviewStatus();
    // The module was marked by the first half of the test, and the cleared save takes the flag
    // back from it.
    EXPECT_TRUE(SaveArea<CoreSaveArea>(Save())->HasReviewRequests());
}

TEST_F(ServiceConfigurationHelpersTest, SignInStartsByTheBackendModeAndLogsToBothLoggers) {
    // Mode 0 is the backend that does not connect at start; 2 is one of the values that do.
    for (const int mode : {0, 2}) {
        GameSocialServiceHelper::SetStartupConnectionMode([mode] { return mode; });
        Loomwork::GameSocialServiceConfig config;
        // Turned off first, so the check below proves that Configure turned it on and not that it
        // was the default.
        config.Enabled = false;
        GameSocialServiceHelper::Configure(config);
        EXPECT_TRUE(config.Enabled);
        EXPECT_EQ(config.AuthenticateOnStart, mode != 0);
        ASSERT_EQ(config.Loggers.size(), 2U);

        Sdk::QuillKitNative::Install();
        Runtime::ConsoleCapture console;
        // Tracked events may remain from the previous pass, so the check below looks at the growth
        // and not at the total.
        const std::size_t events = QuillKitInternal::Testing::TrackedEvents().size();
        // Two loggers get two lines each. The console takes both of its lines, the publisher takes
        // only the error, which gives 2 entries and 1 event.
        for (const auto& logger : config.Loggers) {
            logger->Log(Loomwork::Loggers::LogLevel::Debug, "debug line");
            logger->Log(Loomwork::Loggers::LogLevel::Error, "error line");
        }
        EXPECT_EQ(console.Entries().size(), 2U);  // the console takes messages up to Debug
        const auto tracked = QuillKitInternal::Testing::TrackedEvents();
        ASSERT_EQ(tracked.size(), events + 1);  // the publisher errors only
        EXPECT_EQ(tracked.back().name, "game_social");
        EXPECT_EQ(tracked.back().extra1, "Error");
        EXPECT_EQ(tracked.back().extra2, "error line");
    }
    // An empty function clears the static, so later tests do not sign in by the mode of the last
    // pass.
    GameSocialServiceHelper::SetStartupConnectionMode({});
}

TEST_F(ServiceConfigurationHelpersTest, VerifiedTimeAsksTheWebTimeThenTwoNetworkTimeHosts) {
    TimeUtils::SetUrl("https://127.0.0.1:4443/runtime");
    // Turns the provider list into readable text, keeping its order: the address for a web time
    // provider, host and port for a network one. A provider of another type would be left out, and
    // the lists compared below would then differ in length.
    const auto servers = [](const Loomwork::DateTimeServiceConfig& config) {
        std::vector<std::string> named;
        for (const auto& provider : config.Providers) {
            if (auto* web = dynamic_cast<Loomwork::QuillbayDateTimeProvider*>(provider.get())) {
                named.push_back(web->Url());
            } else if (auto* ntp = dynamic_cast<Loomwork::NtpDateTimeProvider*>(provider.get())) {
                named.push_back(ntp->Server() + ":" + std::to_string(ntp->Port()));
            }
        }
        return named;
    };
    Loomwork::DateTimeServiceConfig config;
    // As with sign-in, off first, so that Configure has to turn it on.
    config.Enabled = false;
    DateTimeServiceHelper::Configure(config);
    EXPECT_TRUE(config.Enabled);
    EXPECT_EQ(servers(config),
              (std::vector<std::string>{"https://127.0.0.1:4443/runtime", "time.google.com:123",
                                        "time.cloudflare.com:123"}));
    // Configure does not set this timeout, so the value is the configuration's own default.
    EXPECT_EQ(config.SyncOnStartTimeout, Runtime::TimeSpan::FromMilliseconds(200));

    DateTimeServiceHelper::SetNetworkTimeServer("127.0.0.1", 4123);
    Loomwork::DateTimeServiceConfig local;
    DateTimeServiceHelper::Configure(local);
    // `local` is filled already, so the defaults can come back before it is compared. The port of
    // 0 has no effect, because an empty host selects the public servers with their default port.
    DateTimeServiceHelper::SetNetworkTimeServer("", 0);
    TimeUtils::SetUrl("");
    EXPECT_EQ(servers(local), (std::vector<std::string>{"https://127.0.0.1:4443/runtime",
                                                        "127.0.0.1:4123", "127.0.0.1:4123"}));

    // Without network time only the web time is asked, until a server is set again.
    TimeUtils::SetUrl("https://127.0.0.1:4443/runtime");
    DateTimeServiceHelper::AskNoNetworkTime();
    Loomwork::DateTimeServiceConfig offline;
    DateTimeServiceHelper::Configure(offline);
    // An empty host also ends the state without network time, which `online` shows with its three
    // providers.
    DateTimeServiceHelper::SetNetworkTimeServer("", 0);
    Loomwork::DateTimeServiceConfig online;
    DateTimeServiceHelper::Configure(online);
    TimeUtils::SetUrl("");
    EXPECT_EQ(servers(offline), (std::vector<std::string>{"https://127.0.0.1:4443/runtime"}));
    EXPECT_EQ(servers(online).size(), 3U);

    ASSERT_EQ(local.Loggers.size(), 2U);
    Sdk::QuillKitNative::Install();
    Runtime::ConsoleCapture console;
    // The warning is below the level of both loggers, so of the four calls only the two errors get
    // through: one to the console and one to the publisher.
    for (const auto& logger : local.Loggers) {
        logger->Log(Loomwork::Loggers::LogLevel::Warning, "warning line");
        logger->Log(Loomwork::Loggers::LogLevel::Error, "error line");
    }
    EXPECT_EQ(console.Entries().size(), 1U);  // errors only
    const auto tracked = QuillKitInternal::Testing::TrackedEvents();
    // Guards the calls to back() below, which must not be made on an empty vector.
    ASSERT_FALSE(tracked.empty());
    EXPECT_EQ(tracked.back().name, "date_time_service");
    EXPECT_EQ(tracked.back().extra2, "error line");
}

// Needs no fixture, as the name depends on the culture alone and not on save, settings or
// services.
TEST(LocalizationServiceHelperTest, LanguageNamesTakeCapitalInitials) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru-RU", "Русский (Россия)"},
        {"fr-FR", "Français (France)"},
        {"en-US", "English (United States)"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(
            LocalizationServiceHelper::GetLanguageName(*Runtime::CultureInfo::GetCulture(name)),
            shown)
            << name;
    }
    // Nothing in this test sets the flag: building a language's name does not count as the player
    // picking it.
    EXPECT_FALSE(LocalizationServiceHelper::IsLocalizationChanged());
}

}  // namespace
}  // namespace Game
