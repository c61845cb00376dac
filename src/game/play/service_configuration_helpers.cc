/*
 * Fills the framework services' configurations with the game's providers, loggers and filters, and
 * keeps the few switches they depend on. The switches live in function-local statics: a setter
 * called before Configure decides what it puts in, and a later one does not touch a configuration
 * already filled. The review helpers instead work on the live service and the current save, and
 * treat a missing save as having no answer to give.
 */
#include "game/play/service_configuration_helpers.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "content/service/addressable_music_loader.h"
#include "extensions/sound/sound_tarnger.h"
#include "game/clock/time_utils.h"
#include "game/play/game_manager_services.h"
#include "host/framework/engine_console_logger.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/timing/ntp_date_time_provider.h"
#include "liveops/timing/quillbay_date_time_provider.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit_logger.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/localization_settings.h"
#include "ui/widgets/localization/i_localization_service_config.h"
#include "ui/widgets/localization/quill_kit_localization_provider.h"

namespace Game {
namespace {

using Loomwork::Loggers::LogLevel;

std::shared_ptr<Loomwork::Loggers::ILogger> ConsoleLogger(LogLevel level) {
    return std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        level, Loomwork::Loggers::LogOption::NoStacktrace, Loomwork::Loggers::LogOption::None);
}

std::shared_ptr<Loomwork::Loggers::ILogger> PublisherLogger(std::string eventName, LogLevel level) {
    return std::make_shared<QuillKitInternal::QuillKitLogger>(std::move(eventName), level);
}

// An empty host with `none` false stands for the public hosts, so the default value needs no
// setter call.
struct NetworkTimeServer {
    std::string host;
    std::uint16_t port = Loomwork::NtpDateTimeProvider::kPort;
    bool none = false;
};

// Built on first use, so it does not depend on the order in which static objects of different
// sources are initialized.
NetworkTimeServer& NetworkTime() {
    static NetworkTimeServer server;
    return server;
}

bool& LocalizationChanged() {
    static bool changed = false;
    return changed;
}

// Holds a function and not a number, so the mode is read when the sign-in service is configured.
std::function<int()>& StartupConnectionMode() {
    static std::function<int()> mode;
    return mode;
}

// The static would otherwise keep its value across a process reset. The network-time server and
// the connection mode are not touched here and stay until their setters are called.
RUNTIME_PROCESS_RESET(Game, [] { LocalizationChanged() = false; });

}  // namespace

bool AppReviewServiceHelper::HasReviewRequests() {
    // Without a save the service's record alone decides.
    const auto save = CurrentSaveArea<CoreSaveArea>();
    return Loomwork::AppReviewService::Instance()->HasReviewRequests()
           || (save && save->HasReviewRequests());
}

bool AppReviewServiceHelper::IsReviewRequestAllowed() {
    return !HasReviewRequests() && Loomwork::AppReviewService::Instance()->IsReviewRequestAllowed();
}

bool AppReviewServiceHelper::ReviewRequestsFilter() {
    const auto save = CurrentSaveArea<MissionsArea>();
    // Without a save the filter refuses. With a threshold of 7, six completed missions refuse and
    // seven pass.
    return save && save->CompletedMissionsCount() >= GameSettings::Get().ShowRateAppAfterLevel();
}

void AppReviewServiceHelper::Configure(Loomwork::AppReviewServiceConfig& config) {
    config.ReviewRequestsFilter = &AppReviewServiceHelper::ReviewRequestsFilter;
}

// Does not ask IsReviewRequestAllowed itself, so the rule of asking once holds only where the
// caller checks that first. When the service reports no prompt, the banner call is left out.
void AppReviewServiceHelper::TryRequestReview() {
    if (Loomwork::AppReviewService::Instance()->TryRequestReview()) {
        GameManagerServices::Current().ShowAdsBanner();
    }
}

void AppReviewServiceHelper::ValidateReviewStatus() {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    if (!save) {
        return;
    }
    const auto& service = Loomwork::AppReviewService::Instance();
    // Only a difference leads to a write, and the write always sets a record, never clears one.
    // Save true and service false marks the service; save false and service true marks the save;
    // equal values change nothing.
    if (save->HasReviewRequests() && !service->HasReviewRequests()) {
        service->SetReviewed();
    } else if (!save->HasReviewRequests() && service->HasReviewRequests()) {
        save->SetHasReviewRequests(true);
    }
}

void DateTimeServiceHelper::Configure(Loomwork::DateTimeServiceConfig& config) {
    using Loomwork::NtpDateTimeProvider;
    config.Enabled = true;
    // Providers and loggers are appended to what the configuration already holds, so filling the
    // same one twice would list them twice.
    config.Providers.push_back(
        std::make_shared<Loomwork::QuillbayDateTimeProvider>(TimeUtils::Url()));
    const NetworkTimeServer& server = NetworkTime();
    if (server.none) {
        // The device has no network time: only the web time, if any, is asked.
    } else if (server.host.empty()) {
        config.Providers.push_back(
            std::make_shared<NtpDateTimeProvider>(NtpDateTimeProvider::kGoogleServer));
        config.Providers.push_back(
            std::make_shared<NtpDateTimeProvider>(NtpDateTimeProvider::kCloudflareServer));
    } else {
        // The one server takes both places of the public pair, so the list has three providers
        // either way.
        for (int copy = 0; copy < 2; ++copy) {
            config.Providers.push_back(
                std::make_shared<NtpDateTimeProvider>(server.host, server.port));
        }
    }
    config.Loggers.push_back(ConsoleLogger(LogLevel::Error));
    config.Loggers.push_back(PublisherLogger("date_time_service", LogLevel::Error));
}

void DateTimeServiceHelper::SetNetworkTimeServer(std::string host, std::uint16_t port) {
    // `none` is not named and falls back to false, so this call also ends an earlier
    // AskNoNetworkTime.
    NetworkTime() = {std::move(host), port};
}

void DateTimeServiceHelper::AskNoNetworkTime() {
    NetworkTime() = {{}, Loomwork::NtpDateTimeProvider::kPort, true};
}

void GameSocialServiceHelper::Configure(Loomwork::GameSocialServiceConfig& config) {
    config.Enabled = true;
    const auto& mode = StartupConnectionMode();
    // The first test matters: calling an empty std::function throws. No function or mode 0 gives
    // false, mode 2 gives true.
    config.AuthenticateOnStart = mode && mode() != 0;
    config.Loggers.push_back(ConsoleLogger(LogLevel::Debug));
    config.Loggers.push_back(PublisherLogger("game_social", LogLevel::Error));
}

void AudioHelper::Initialize() {
    const auto sound = Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::Instance();
    if (!sound) {
        return;
    }
    // The same two loggers go to the loader, both limited to errors.
    const std::vector<std::shared_ptr<Loomwork::Loggers::ILogger>> loggers = {
        ConsoleLogger(LogLevel::Error), PublisherLogger("music_loader", LogLevel::Error)};
    sound->SetMusicLoader(
        std::make_shared<Loomwork::AddressableMusicLoader>(true, nullptr, loggers));
}

void LocalizationServiceHelper::Configure(
    Loomwork::Localization::ILocalizationServiceConfig& config) {
    config.SetLocalizationProvider(
        std::make_shared<Loomwork::Localization::QuillKitLocalizationProvider>(
            GameSettings::Get().Localization().SupportedLanguages()));
}

// Splits the name at spaces and puts it together again with the same spaces. "italiano (Italia)"
// has 17 characters: the first word is [0, 8), the second starts at 9 and ends at 17, and start
// becomes 18, which ends the loop.
std::string LocalizationServiceHelper::GetLanguageName(const Runtime::CultureInfo& culture) {
    const std::string& name = culture.NativeName();
    std::string titled;
    std::size_t start = 0;
    while (start <= name.size()) {
        // find gives npos for the last word; min turns that into the end of the name.
        const std::size_t end = std::min(name.find(' ', start), name.size());
        const std::string_view word(name.data() + start, end - start);
        // A word equal to its own upper case is copied unchanged, which keeps abbreviations in
        // capitals.
        titled += culture.ToUpper(word) == word ? std::string(word) : culture.ToTitle(word);
        // Only a word that ended at a space gets one back, so none is added after the last.
        if (end < name.size()) {
            titled += ' ';
        }
        start = end + 1;
    }
    return titled;
}

void GameSocialServiceHelper::SetStartupConnectionMode(std::function<int()> mode) {
    // An empty function is accepted and puts back the state without a backend, in which sign-in at
    // start is off.
    StartupConnectionMode() = std::move(mode);
}

bool LocalizationServiceHelper::IsLocalizationChanged() {
    return LocalizationChanged();
}

void LocalizationServiceHelper::SetIsLocalizationChanged(bool value) {
    LocalizationChanged() = value;
}

}  // namespace Game
