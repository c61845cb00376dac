#pragma once

// The platform's game services as the game sees them: whether the player is signed in, and the
// account of the platform that signed them in.

#include <memory>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IGameSocialAccount {
public:
    virtual ~IGameSocialAccount() = default;

    virtual const std::string& Id() const = 0;
};

// An account of the game services on Android, which can ask for a one-time code that the game's
// backend exchanges for a verified identity.
class IGooglePlayGamesAccount : public IGameSocialAccount {
public:
    virtual Runtime::Task<std::string>
    RequestUserTokenAsync(Runtime::CancellationToken cancellation) = 0;
};

// The identity-verification data of an account on the other mobile platform; consumers test
// each text for emptiness. No implementation exists on this platform.
class IGameCenterAccount : public IGameSocialAccount {
public:
    virtual const std::string& Salt() const = 0;
    virtual const std::string& Signature() const = 0;
    virtual const std::string& PublicKeyUrl() const = 0;
    virtual const std::string& Timestamp() const = 0;
};

class IGameSocialService {
public:
    virtual ~IGameSocialService() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsAuthenticated() const = 0;
    // None until a sign-in succeeded.
    virtual std::shared_ptr<IGameSocialAccount> Account() const = 0;
    // The interactive sign-in, on demand; does nothing when already signed in.
    virtual Runtime::Task<> AuthenticateAsync(Runtime::CancellationToken cancellation) = 0;
};

RUNTIME_TYPE_NAME(IGameSocialService, "Loomwork.IGameSocialService")

}  // namespace Loomwork
