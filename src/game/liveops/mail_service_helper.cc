/*
 * Configures the inbox and carries out the game's own calls on its local letters. Configure makes
 * the local provider, holds it process-wide and gives the same object to the service's
 * configuration, so letters added through the static methods reach the inbox. The server's
 * provider comes from a stored factory, which has to be set before Configure runs. Analytics
 * listens to the service's events through held subscriptions, and a process reset drops the
 * provider, the factory and the subscriptions together.
 */
#include "game/liveops/mail_service_helper.h"

#include <vector>

#include "backend/mail/quillbay_mail_provider.h"
#include "game/liveops/game_letter.h"
#include "game/liveops/offers_user_data.h"
#include "host/framework/engine_console_logger.h"
#include "host/framework/loom_game_settings.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit_logger.h"
#include "settings/game_settings.h"
#include "settings/mail_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {
namespace {

// Null until Configure and again after a process reset, so the methods that use the provider test
// it first.
std::shared_ptr<Loomwork::Mail::LocalMailProvider>& HeldProvider() {
    static std::shared_ptr<Loomwork::Mail::LocalMailProvider> provider;
    return provider;
}

// An empty function means an inbox without a server.
std::function<std::shared_ptr<Loomwork::Mail::IMailProvider>()>& ServerProvider() {
    static std::function<std::shared_ptr<Loomwork::Mail::IMailProvider>()> make;
    return make;
}

// The inbox's letter events reported to analytics, for as long as the service is there.
std::vector<Runtime::ScopedSubscription>& LetterReports() {
    static std::vector<Runtime::ScopedSubscription> subscriptions;
    return subscriptions;
}

// A sync's newly arrived letters that carry a tracking payload; the ones it changed, kept or
// removed were reported before, and a letter without a payload (the built-in update letter) has
// nothing to report.
void TrackNewLetters(const Loomwork::Mail::SyncLettersResultPtr& result) {
    if (!result || !result->HasChanges()) {
        return;
    }
    for (const Loomwork::Mail::LetterSyncItem& item : result->Items()) {
        // An added item can come without a letter, so the pointer is tested before the payload
        // check dereferences it.
        if (item.Status == Loomwork::Mail::LetterSyncStatus::Added && item.Letter
            && AnalyticsHelper::HasTrackingPayload(*item.Letter)) {
            AnalyticsHelper::TrackLetterReceived(*item.Letter);
        }
    }
}

// These statics live as long as the process. Without the reset, the next run would start with the
// old provider and factory, and with handlers still reporting.
RUNTIME_PROCESS_RESET(Game, [] {
    HeldProvider().reset();
    ServerProvider() = nullptr;
    LetterReports().clear();
});

}  // namespace

void MailServiceHelper::Configure(Loomwork::Mail::MailServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    Loomwork::Mail::LocalMailProviderConfig local;
    // Local letters are made as GameLetter, which is what lets the claim handler below recognize
    // them and ask for their rewards.
    local.LettersFactory =
        [](const Loomwork::Mail::LetterModel& model) -> Loomwork::Mail::LetterPtr {
        return GameLetter::FromLocal(model);
    };
    HeldProvider() = std::make_shared<Loomwork::Mail::LocalMailProvider>(local);
    config.Providers().push_back(HeldProvider());
    // The factory runs once for each Configure and its result is added as it is, so it has to
    // return a provider. The local provider always comes first in the list.
    if (ServerProvider()) {
        config.Providers().push_back(ServerProvider()());
    }
    config.Loggers().push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers().push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("mail_service", LogLevel::Error));
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    // The old subscriptions go before new ones are made; otherwise a second Configure would leave
    // two sets of handlers and report each event twice.
    LetterReports().clear();
    LetterReports().push_back(service.SyncLettersCompleted().Subscribe(
        [](const Loomwork::Mail::SyncLettersResultPtr& result) { TrackNewLetters(result); }));
    LetterReports().push_back(
        service.LetterRead().Subscribe([](const Loomwork::Mail::LetterPtr& letter) {
            if (letter) {
                AnalyticsHelper::TrackLetterRead(*letter);
            }
        }));
    LetterReports().push_back(
        service.LetterClaimed().Subscribe([](const Loomwork::Mail::LetterPtr& letter) {
            // A game letter without gifts gave nothing to report.
            const auto* game = dynamic_cast<const GameLetter*>(letter.get());
            // The cast gives null both for a null letter and for a letter of another type, so the
            // letter is tested too. A game letter without rewards is skipped, one with rewards is
            // reported, and a letter of another type is reported with no question about rewards.
            if (letter && (game == nullptr || game->HasRewards())) {
                AnalyticsHelper::TrackLetterClaimed(*letter);
            }
        }));
}

void MailServiceHelper::SetServerProvider(
    std::function<std::shared_ptr<Loomwork::Mail::IMailProvider>()> make) {
    ServerProvider() = std::move(make);
}

void MailServiceHelper::ConfigureServerProvider(
    Loomwork::Mail::QuillbayMailProviderConfig& config) {
    // Before the game settings are ready, default mail settings are used, so the configuration is
    // filled in either way.
    const MailSettings settings =
        GameSettings::IsReady() ? GameSettings::Get().Mail() : MailSettings();
    // The client is read here, so a caller with a client of its own has to put it in the
    // configuration before this call.
    config.UserDataProvider = UserDataProvider::CreateStorageProvider(config.Client);
    config.EnableLocalizationFallback = true;
    config.AutoSync = true;
    // The setting is in minutes and the result in seconds: 20 gives 1200 and 0.5 gives 30. Zero or
    // a negative number gives no period, and then only the syncs the game asks for take place,
    // although AutoSync is on.
    config.AutoSyncPeriodSeconds = settings.AutoUpdatePeriodSeconds();
    // Adds to the versions the configuration already holds instead of replacing them; a version
    // present in both appears once.
    config.Versions.insert(settings.Versions().begin(), settings.Versions().end());
    // The server's provider makes its letters of its own models only, which carry the code.
    config.LettersFactory =
        [](const Loomwork::Mail::LetterModel& model) -> Loomwork::Mail::LetterPtr {
        // The cast is unchecked, so this factory must not go to a provider that makes plain letter
        // models, as the local one does. The development build flag is read anew for each letter.
        return GameLetter::FromServer(
            model, static_cast<const Loomwork::Mail::QuillbayLetterModel&>(model).Code,
            Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild());
    };
}

const std::shared_ptr<Loomwork::Mail::LocalMailProvider>& MailServiceHelper::LocalProvider() {
    return HeldProvider();
}

bool MailServiceHelper::ContainsLocalLetter(const std::string& id) {
    const auto& provider = HeldProvider();
    // The order matters: the provider is tested for null first, and is asked about letters only
    // once it is configured. False therefore also means that the inbox is not ready yet.
    return provider && provider->IsConfigured() && provider->ContainsLetter(id);
}

void MailServiceHelper::AddLocalLetter(const std::string& id, const std::string& title,
                                       const std::string& message) {
    const auto& provider = HeldProvider();
    // An id already held is left alone, so adding it again changes neither its texts nor its
    // expiration date.
    if (!provider || !provider->IsConfigured() || provider->ContainsLetter(id)) {
        return;
    }
    Loomwork::Mail::LocalLetterModel model;
    model.Id = id;
    model.Title = title;
    model.Message = message;
    // The lifetime counts from this moment in UTC, and both branches below work from the same
    // time.
    const Runtime::DateTime now = Runtime::DateTime::UtcNow();
    model.ExpiredAt = GameSettings::IsReady()
                          ? GameSettings::Get().Mail().GetLocalLetterExpirationDate(now)
                          : MailSettings().GetLocalLetterExpirationDate(now);
    provider->AddLetter(model);
}

void MailServiceHelper::AddLocalizedLocalLetter(const std::string& id, const std::string& titleKey,
                                                const std::string& messageKey) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    // An empty key stays empty, so the update letter, which passes "" as its message key, gets a
    // title and no message. The letter is given the resulting text and not the key, so its wording
    // is settled when it is added.
    const auto localize = [&service](const std::string& key) {
        return key.empty() || !service->IsReady() ? key : service->GetLocalizedString(key);
    };
    AddLocalLetter(id, localize(titleKey), localize(messageKey));
}

// False covers a missing provider, one not yet configured and a removal the provider did not make;
// the caller cannot tell them apart.
bool MailServiceHelper::RemoveLocalLetter(const std::string& id) {
    const auto& provider = HeldProvider();
    return provider && provider->IsConfigured() && provider->RemoveLetter(id);
}

}  // namespace Game
