#pragma once

// The sign-in service on Android, over the platform's game-services plug-in. Every wait for the
// plug-in polls once a frame for the answer its callback stores, and ends with a cancellation
// error as soon as the token is cancelled.

#include <memory>
#include <string>

#include "host/framework/game_social_service_mobile.h"

namespace Loomwork {

class GooglePlayGamesAccount final : public IGooglePlayGamesAccount {
public:
    GooglePlayGamesAccount(std::string id, std::string displayName)
        : _id(std::move(id))
        , _displayName(std::move(displayName)) {}

    const std::string& Id() const override { return _id; }

    const std::string& DisplayName() const { return _displayName; }

    // The one-time server access code; an empty answer fails with an invalid-operation error.
    Runtime::Task<std::string>
    RequestUserTokenAsync(Runtime::CancellationToken cancellation) override;

private:
    std::string _id;
    std::string _displayName;
};

class GameSocialService_GooglePlayGames final : public GameSocialService_Mobile {
protected:
    std::string SocialPlatformName() const override { return "Google Play Games"; }

    // Activates the plug-in as the platform's social provider.
    Runtime::Task<> RunImplAsync(const GameSocialServiceConfig& config,
                                 Runtime::CancellationToken cancellation) override;
    Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    RestoreLastSessionImplAsync(Runtime::CancellationToken cancellation) override;
    Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    AuthenticateImplAsync(Runtime::CancellationToken cancellation) override;
};

RUNTIME_TYPE_NAME(GameSocialService_GooglePlayGames, "Loomwork.GameSocialService_GooglePlayGames")

}  // namespace Loomwork
