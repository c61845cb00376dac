/*
 * Fills the services client's configuration and keeps its account reports and locale up to date
 * while the process runs. Configure takes keys and device ids from the publisher SDK, picks the
 * start mode from settings, save and a stored preference, then subscribes to account and language
 * changes. An account change ends the forced sign-in, passes on the locale and reports the ids; a
 * language change passes on the locale alone. The class has only static functions, so the cached
 * preference and both subscriptions live in one process-wide state that a process reset empties.
 */
#include "game/liveops/nakama_client_helper.h"

#include <utility>

#include "backend/client/account.h"
#include "backend/client/device_id_authenticator.h"
#include "backend/client/game_social_authenticator.h"
#include "game/liveops/cloud_saves_helper.h"
#include "host/app_host/app_host.h"
#include "host/framework/engine_console_logger.h"
#include "host/framework/i_game_social_service.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "settings/game_settings.h"
#include "settings/nakama_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using ClientStartupMode = Loomwork::Nakama::StartupConnectionMode;

struct ClientHelperState {
    // Read once per run.
    std::optional<bool> forceLogin;
    // Both subscriptions are held here because their handlers are to go on running after Configure
    // has returned.
    Runtime::ScopedSubscription accountChanged;
    Runtime::ScopedSubscription cultureChanged;
};

ClientHelperState& ClientHeld() {
    static ClientHelperState state;
    return state;
}

// Assigning an empty state drops the cached preference along with both subscriptions, so the next
// run reads the stored value again and must call Configure to hear of changes.
RUNTIME_PROCESS_RESET(Game, [] { ClientHeld() = {}; });

std::shared_ptr<Loomwork::Localization::ILocalizationService> Localization() {
    if (Halden::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return Halden::Ioc::GetService<Loomwork::Localization::ILocalizationService>(
        Halden::AppHost::ServiceContainer());
}

// Empty when the host, the social service or its account is missing; LogAccountChanged turns that
// into "undefined".
std::string PlatformAccountId() {
    if (Halden::AppHost::Instance() == nullptr) {
        return {};
    }
    const auto service =
        Halden::Ioc::GetService<Loomwork::IGameSocialService>(Halden::AppHost::ServiceContainer());
    const auto account = service ? service->Account() : nullptr;
    return account ? account->Id() : std::string();
}

}  // namespace

std::string NakamaClientHelper::GetServerUrl(Loomwork::BuildConfiguration configuration,
                                             bool inEditor) {
    // The editor is checked before the build configuration, so even a Release configuration gets
    // the development endpoint there.
    if (inEditor) {
        return DevelopmentEndpoint;
    }
    switch (configuration) {
    case Loomwork::BuildConfiguration::Release:
        return ProductionEndpoint;
    case Loomwork::BuildConfiguration::Staging:
        return StagingEndpoint;
    case Loomwork::BuildConfiguration::Development:
        return DevelopmentEndpoint;
    }
    // Reached only by a value outside the three cases, such as 7 cast to the enum; the message
    // carries that number.
    throw Runtime::NotImplementedException(std::to_string(static_cast<int>(configuration)));
}

std::string NakamaClientHelper::GetServerUrl() {
    return GetServerUrl(Loomwork::LoomGameSettings<>::Instance()->BuildConfiguration(),
                        Engine::Application::IsEditor());
}

void NakamaClientHelper::Configure(Loomwork::Nakama::QuillbayServicesClientConfig& config,
                                   Loomwork::Loggers::LogLevel consoleLevel) {
    config.ServerUrl = GetServerUrl();
    config.AppKey = QuillKitInternal::QuillKit::config().appKey;
    const QuillKitInternal::RuntimeInfo info = QuillKitInternal::QuillKit::runtimeInfo();
    // A missing identifier becomes an empty string, since the runtime info holds both as
    // optionals.
    config.DeviceId = info.idfv.value_or("");
    config.Idfa = info.idfa.value_or("");
    config.StartupMode = GetStartupConnectionMode();
    // The migration authenticator goes in ahead of the device-id one; the list's order is part of
    // what the tests check.
    config.Authenticators.push_back(
        std::make_shared<Loomwork::Nakama::GameSocialMigrationAuthenticator>());
    config.Authenticators.push_back(
        std::make_shared<Loomwork::Nakama::DeviceIdAuthenticator>(&ResolveDeviceId));
    config.Loggers.push_back(
        std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(consoleLevel));
    config.Loggers.push_back(
        std::make_shared<QuillKitNakamaLogger>(Loomwork::Loggers::LogLevel::Error));
    if (const auto client = NakamaClientHelper::ServicesClient()) {
        ClientHeld().accountChanged = client->AccountChanged().Subscribe(
            [](std::shared_ptr<Loomwork::Nakama::IAccount> account) {
                LogAccountChanged(account);
            });
    }
    if (const auto localization = Localization()) {
        ClientHeld().cultureChanged =
            localization->ChangedCurrentCulture().Subscribe([] { UpdateAccountData(); });
    }
}

ClientStartupMode NakamaClientHelper::GetStartupConnectionMode() {
    const NakamaSettings& settings = GameSettings::Get().NakamaSettings();
    // Either reason overrides the settings' mode: with the mode None and the forced sign-in still
    // on, the result is Login, and ShouldEnableService is then true as well.
    if ((settings.DependsOnCloudSave() && CloudSavesHelper::ShouldEnableService())
        || Hotfix_ShouldForceLoginToQBS()) {
        return ClientStartupMode::Login;
    }
    // The remote offers' switch comes with the themed stores; until then they never need it.
    return static_cast<ClientStartupMode>(settings.StartupConnectionMode());
}

bool NakamaClientHelper::ShouldEnableService() {
    return GetStartupConnectionMode() != ClientStartupMode::None;
}

std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> NakamaClientHelper::ServicesClient() {
    if (Halden::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return Halden::Ioc::GetService<Loomwork::Nakama::QuillbayServicesClient>(
        Halden::AppHost::ServiceContainer());
}

std::string NakamaClientHelper::UserId() {
    const auto client = NakamaClientHelper::ServicesClient();
    const auto account = client ? client->Account() : nullptr;
    return account ? account->UserId() : std::string();
}

// The preference is read on the first call and answered from the cache after that. A missing entry
// reads as 1, so an installation that has stored nothing is forced to sign in.
bool NakamaClientHelper::Hotfix_ShouldForceLoginToQBS() {
    std::optional<bool>& cached = ClientHeld().forceLogin;
    if (!cached) {
        cached = Engine::PlayerPrefs::GetInt(ForceLoginPreference, 1) != 0;
    }
    return *cached;
}

void NakamaClientHelper::SetHotfix_ShouldForceLoginToQBS(bool value) {
    // The cache changes together with the preference, otherwise this run would go on answering
    // with the old value. Saving at once keeps the choice for the next run.
    ClientHeld().forceLogin = value;
    Engine::PlayerPrefs::SetInt(ForceLoginPreference, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void NakamaClientHelper::LogAccountChanged(
    const std::shared_ptr<Loomwork::Nakama::IAccount>& account) {
    std::string userId;
    if (account) {
        // The check spares a write and save of the preferences on each later account change. A
        // null account skips this block, so the forced sign-in stays on and the token is reported
        // as "none".
        if (Hotfix_ShouldForceLoginToQBS()) {
            SetHotfix_ShouldForceLoginToQBS(false);
        }
        UpdateAccountData();
        userId = account->UserId();
    }
    const std::string token = userId.empty() ? "none" : userId;
    const std::string platformId = PlatformAccountId();
    QuillKitInternal::QuillKit::trackEvent("nakama_token", token,
                                           platformId.empty() ? "undefined" : platformId);
    // A crash report names the account it happened under.
    QuillKitInternal::QuillKit::setCrashlyticsParam("nakama_token", token);
}

// Runs on account changes as well as on language changes, because either may come first. Until
// both an account and the localization service exist it does nothing, and the later event brings
// the locale over.
void NakamaClientHelper::UpdateAccountData() {
    const auto client = NakamaClientHelper::ServicesClient();
    const auto account = client ? client->Account() : nullptr;
    const auto localization = Localization();
    if (!account || !localization) {
        return;
    }
    if (const Runtime::CulturePtr culture = localization->CurrentCulture()) {
        account->SetLocale(culture->TwoLetterISOLanguageName());
    }
}

bool QuillKitNakamaLogger::IsMessageAllowed(Loomwork::Loggers::LogLevel level,
                                            const std::string& message) const {
    // Both conditions must hold for a message to be dropped: the same text at Warning level still
    // passes, and so does an Error with other text. The text is matched anywhere in the message
    // and is case-sensitive.
    return !(level == Loomwork::Loggers::LogLevel::Error
             && message.find("Network is unreachable") != std::string::npos);
}

}  // namespace Game
