#pragma once

// The game's side of the framework services' configurations: the app-review rule and the
// review record kept in step with the save, the sign-in service's start-up switches and
// loggers, the music loader handed to the sound manager, and the language names of the
// language list.

#include <cstdint>
#include <functional>
#include <string>

#include "host/framework/game_social_service_config.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/timing/date_time_service.h"
#include "platform/runtime/culture_info.h"

namespace Loomwork::Localization {
class ILocalizationServiceConfig;
}

namespace Game {

class AppReviewServiceHelper {
public:
    AppReviewServiceHelper() = delete;

    // The service's record of an earlier request, or the save's.
    static bool HasReviewRequests();
    // False once a review was asked for, else the service's answer.
    static bool IsReviewRequestAllowed();
    // The filter of the service's configuration: enough missions completed (the settings' rate
    // threshold, 7 by default).
    static bool ReviewRequestsFilter();
    // The start-up configuration of the review service: the filter above.
    static void Configure(Loomwork::AppReviewServiceConfig& config);
    // Asks for the prompt; after a prompt the ads banner shows again.
    static void TryRequestReview();
    // The save's flag and the service's record brought in step: whichever has the review wins.
    static void ValidateReviewStatus();
};

class DateTimeServiceHelper {
public:
    DateTimeServiceHelper() = delete;

    // The service on, asking the publisher's web time at the game clock's server address
    // (TimeUtils::Url()), then two public network-time hosts; errors to the console without
    // stack traces and to the publisher as "date_time_service".
    static void Configure(Loomwork::DateTimeServiceConfig& config);

    // One network-time server (a local responder) in place of both public hosts; an empty host
    // brings them back.
    static void SetNetworkTimeServer(std::string host, std::uint16_t port);

    // No network-time host at all, as on a device without network: the start-up's
    // synchronization then waits on nothing (until SetNetworkTimeServer).
    static void AskNoNetworkTime();
};

class GameSocialServiceHelper {
public:
    GameSocialServiceHelper() = delete;

    // On, signing in at start when the backend connects at start; a console logger up to Debug
    // and a publisher logger "game_social" for errors.
    static void Configure(Loomwork::GameSocialServiceConfig& config);

    // The backend client's start-up connection mode (0: it does not connect at start), which
    // the backend registers; without it 0.
    static void SetStartupConnectionMode(std::function<int()> mode);
};

class AudioHelper {
public:
    AudioHelper() = delete;

    // Music through downloadable content (retrying, the default repeat policy), failures to the
    // console and to the publisher as "music_loader"; nothing without a sound manager.
    static void Initialize();
};

class LocalizationServiceHelper {
public:
    LocalizationServiceHelper() = delete;

    // The publisher SDK's texts and language: its provider over the settings' supported
    // language names.
    static void Configure(Loomwork::Localization::ILocalizationServiceConfig& config);

    // The culture's native name in title case by its own casing, words in capitals kept.
    static std::string GetLanguageName(const Runtime::CultureInfo& culture);

    // Set once the player picked a language in this run; never reset.
    static bool IsLocalizationChanged();
    static void SetIsLocalizationChanged(bool value);
};

}  // namespace Game
