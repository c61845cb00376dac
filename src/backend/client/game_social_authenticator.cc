/*
 * Signs the player in by the platform account in two ways and chains them for the migration.
 * GameSocialAuthenticator leaves the platform's part to its wrapper, EngineSocialAuthenticator1
 * sends the platform account's id as a custom id, and GameSocialMigrationAuthenticator tries one
 * after the other. In the first two, authenticating and re-authenticating meet in SignInAsync,
 * where `create` decides whether the server may make an account. A null session means the step was
 * skipped and lets the migration go on to its next step. The platform service is asked again on
 * each call, so no account is remembered here.
 */
#include "backend/client/game_social_authenticator.h"

#include "platform/gameserver/api_response_exception.h"

namespace Loomwork::Nakama {

namespace {

// Shared by sign-in, re-authentication and linking, since all three stop at a missing wrapper; the
// text does not change with the operation.
constexpr const char* kNotSupported =
    "Authentication skipped. GameSocialService not supported on this platform.";

}  // namespace

// The wrapper gets a function that finds the service, not the service itself, so nothing is looked
// up until an account is first needed.
GameSocialAuthenticator::GameSocialAuthenticator()
    : _wrapper(
        std::make_shared<GooglePlayGamesAuthenticatorWrapper>(RegisteredGameSocialService())) {}

// Rejects on proof of a mismatch, not on missing knowledge: both ids must be known and differ.
// Service id "g1" against account id "g2" gives false and a warning, while "g1" against an account
// without a platform id gives true, which leaves that account open to linking.
Runtime::Task<bool> GameSocialAuthenticator::IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                                       DataPtr, LoggerPtr logger,
                                                                       Runtime::CancellationToken) {
    if (!_wrapper) {
        co_return true;
    }
    const std::string serviceId = _wrapper->GetServiceAccountId().value_or("");
    const std::string platformId = _wrapper->GetPlatformAccountId(account).value_or("");
    if (serviceId.empty() || platformId.empty() || serviceId == platformId) {
        co_return true;
    }
    LogWarning(logger, "Nakama account doesn't match to GameSocialService account (Id = "
                           + serviceId + ").");
    co_return false;
}

Runtime::Task<SessionPtr>
GameSocialAuthenticator::AuthenticateInternalAsync(ClientPtr client, DataPtr, LoggerPtr logger,
                                                   bool create, Runtime::CancellationToken token) {
    co_return co_await SignInAsync(client, logger, create, false, token);
}

Runtime::Task<SessionPtr> GameSocialAuthenticator::SignInAsync(ClientPtr client, LoggerPtr logger,
                                                               bool create, bool reauthentication,
                                                               Runtime::CancellationToken token) {
    const std::string skipped =
        reauthentication ? "Re-authentication skipped. " : "Authentication skipped. ";
    if (!_wrapper) {
        LogInfo(logger, kNotSupported);
        co_return nullptr;
    }
    // Null also when the service holds an account of another platform's kind, because the wrapper
    // casts it to its own type.
    std::shared_ptr<IGameSocialAccount> account = _wrapper->GetServiceAccount();
    if (!account) {
        LogInfo(logger, skipped + "GameSocialService has no account.");
        co_return nullptr;
    }
    std::string message;
    // The checked account object is the one handed to the wrapper below, so what passed Validate
    // is what signs in.
    if (!_wrapper->Validate(*account, message)) {
        LogInfo(logger, skipped + message);
        co_return nullptr;
    }
    LogInfo(logger, (reauthentication ? "Re-authentication with GameSocialService account ID: "
                                      : "Authenticate with GameSocialService user ID: ")
                        + account->Id());
    co_return co_await _wrapper->AuthenticateAsync(client, account, create, token);
}

Runtime::Task<SessionPtr>
GameSocialAuthenticator::AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                           Runtime::CancellationToken token) {
    co_return co_await AuthenticateInternalAsync(client, data, logger, true, token);
}

// Passes `create` as false, so an unknown player is not given a new account here. It calls
// SignInAsync directly to get the re-authentication log texts.
Runtime::Task<SessionPtr>
GameSocialAuthenticator::ReauthenticateAsync(ClientPtr client, DataPtr, LoggerPtr logger,
                                             Runtime::CancellationToken token) {
    co_return co_await SignInAsync(client, logger, false, true, token);
}

Runtime::Task<> GameSocialAuthenticator::LinkAsync(ClientPtr client, SessionPtr session,
                                                   std::optional<::Nakama::ApiAccount> account,
                                                   DataPtr, LoggerPtr logger,
                                                   Runtime::CancellationToken token) {
    if (!_wrapper) {
        LogInfo(logger, kNotSupported);
        co_return;
    }
    std::shared_ptr<IGameSocialAccount> serviceAccount = _wrapper->GetServiceAccount();
    if (!serviceAccount) {
        LogInfo(logger, "Link skipped. GameSocialService has no account.");
        co_return;
    }
    const std::string serviceId = _wrapper->GetServiceAccountId().value_or("");
    // With no account given the comparison is left out and linking goes ahead. An account that
    // already carries the service's id, say "g1" on both sides, needs no request; as this comes
    // before Validate, it ends without a log line.
    if (account && _wrapper->GetPlatformAccountId(account).value_or("") == serviceId) {
        co_return;
    }
    std::string message;
    if (!_wrapper->Validate(*serviceAccount, message)) {
        LogInfo(logger, "Link skipped. " + message);
        co_return;
    }
    LogInfo(logger, "Link GameSocialService account ID: " + serviceId);
    co_await _wrapper->LinkAsync(client, session, serviceAccount, token);
}

// An empty string stands for every reason to have no id: no service, not authenticated, no
// account. Unlike the wrappers, which look at the account alone, this also requires
// IsAuthenticated.
std::string EngineSocialAuthenticator1::GetUserId() const {
    std::shared_ptr<IGameSocialService> service = _service();
    if (!service || !service->IsAuthenticated()) {
        return {};
    }
    std::shared_ptr<IGameSocialAccount> account = service->Account();
    return account ? account->Id() : std::string();
}

Runtime::Task<bool> EngineSocialAuthenticator1::IsAppropriateAccountAsync(
    ::Nakama::ApiAccount account, DataPtr, LoggerPtr logger, Runtime::CancellationToken) {
    const std::string id = GetUserId();
    // As in GameSocialAuthenticator, an unknown id on either side counts as a match.
    if (id.empty() || account.customId.empty() || account.customId == id) {
        co_return true;
    }
    LogWarning(logger, "Account doesn't match EngineSocial user ID: '" + id + "'");
    co_return false;
}

Runtime::Task<SessionPtr> EngineSocialAuthenticator1::AuthenticateInternalAsync(
    ClientPtr client, DataPtr, LoggerPtr logger, bool create, Runtime::CancellationToken token) {
    co_return co_await SignInAsync(client, logger, create, false, token);
}

Runtime::Task<SessionPtr>
EngineSocialAuthenticator1::SignInAsync(ClientPtr client, LoggerPtr logger, bool create,
                                        bool reauthentication, Runtime::CancellationToken token) {
    // Read once, so the id that is tested, logged and sent stays the same even if the platform
    // account changes while the request runs.
    const std::string id = GetUserId();
    if (id.empty()) {
        LogInfo(logger, reauthentication
                            ? "Re-authentication skipped. EngineSocial user ID is null or empty."
                            : "Authentication skipped. EngineSocial user ID is null or empty.");
        co_return nullptr;
    }
    LogInfo(logger, (reauthentication ? "Re-authenticate with EngineSocial user ID: "
                                      : "Authenticate with EngineSocial user ID: ")
                        + id);
    co_return co_await client->AuthenticateCustomAsync(id, create, token);
}

Runtime::Task<SessionPtr>
EngineSocialAuthenticator1::AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                              Runtime::CancellationToken token) {
    co_return co_await AuthenticateInternalAsync(client, data, logger, true, token);
}

Runtime::Task<SessionPtr>
EngineSocialAuthenticator1::ReauthenticateAsync(ClientPtr client, DataPtr, LoggerPtr logger,
                                                Runtime::CancellationToken token) {
    co_return co_await SignInAsync(client, logger, false, true, token);
}

Runtime::Task<> EngineSocialAuthenticator1::LinkAsync(ClientPtr client, SessionPtr session,
                                                      std::optional<::Nakama::ApiAccount> account,
                                                      DataPtr, LoggerPtr logger,
                                                      Runtime::CancellationToken token) {
    const std::string id = GetUserId();
    // Tested before the empty check, so an account without a custom id and a player without a
    // platform id compare equal and end here silently; the skip below is logged when the account
    // is absent or has a custom id.
    if (account && account->customId == id) {
        co_return;
    }
    if (id.empty()) {
        LogInfo(logger, "Linking skipped. EngineSocial user ID is null or empty.");
        co_return;
    }
    LogInfo(logger, "Link EngineSocial user ID: " + id);
    co_await client->LinkCustomAsync(session, id, token);
}

namespace {

// A step of the migration whose server refusal counts as no session.
Runtime::Task<SessionPtr> IgnoringApiErrors(Runtime::Task<SessionPtr> step) {
    // The await must stand inside the try, since the step's failure is raised there. Other
    // exceptions pass through: the InvalidOperationException for an empty Google token, for
    // example, ends the whole migration sign-in instead of moving it to the next step.
    try {
        co_return co_await step;
    } catch (const ::Nakama::ApiResponseException&) {
        co_return nullptr;
    }
}

}  // namespace

Runtime::Task<bool>
GameSocialMigrationAuthenticator::IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                            DataPtr data, LoggerPtr logger,
                                                            Runtime::CancellationToken token) {
    // Awaited apart from the test: this compiler mishandles co_await in a condition.
    const bool accepted =
        co_await _gameSocialAuthenticator->IsAppropriateAccountAsync(account, data, logger, token);
    // One acceptance is enough. With platform id "g1" and an account holding Google id "g2" but
    // custom id "g1", the first authenticator warns and refuses, then the second accepts. The
    // first one's warning can thus appear in the log although the final answer is true.
    if (accepted) {
        co_return true;
    }
    co_return co_await _engineSocialAuthenticator->IsAppropriateAccountAsync(account, data, logger,
                                                                             token);
}

Runtime::Task<SessionPtr> GameSocialMigrationAuthenticator::AuthenticateAsync(
    ClientPtr client, DataPtr data, LoggerPtr logger, Runtime::CancellationToken token) {
    // Looks for an account already tied to the platform id. Creation must stay off here: a new
    // account made at this point would hide the one the player may still have under the custom id.
    SessionPtr session = co_await IgnoringApiErrors(
        _gameSocialAuthenticator->AuthenticateInternalAsync(client, data, logger, false, token));
    if (session) {
        co_return session;
    }
    // Looks for a player known by custom id, again without creating one.
    session = co_await IgnoringApiErrors(
        _engineSocialAuthenticator->AuthenticateInternalAsync(client, data, logger, false, token));
    if (session) {
        co_return session;
    }
    // Both lookups found nothing, so now creation is allowed, on the platform account and not on
    // the custom id. This call is not wrapped in IgnoringApiErrors, so a server refusal reaches
    // the caller.
    co_return co_await _gameSocialAuthenticator->AuthenticateInternalAsync(client, data, logger,
                                                                           true, token);
}

Runtime::Task<SessionPtr> GameSocialMigrationAuthenticator::ReauthenticateAsync(
    ClientPtr client, DataPtr data, LoggerPtr logger, Runtime::CancellationToken token) {
    SessionPtr session = co_await IgnoringApiErrors(
        _gameSocialAuthenticator->ReauthenticateAsync(client, data, logger, token));
    if (session) {
        co_return session;
    }
    // The last step is left unwrapped, so its refusal reaches the caller while the first one's is
    // swallowed. Neither step can create an account.
    co_return co_await _engineSocialAuthenticator->ReauthenticateAsync(client, data, logger, token);
}

Runtime::Task<> GameSocialMigrationAuthenticator::LinkAsync(
    ClientPtr client, SessionPtr session, std::optional<::Nakama::ApiAccount> account, DataPtr data,
    LoggerPtr logger, Runtime::CancellationToken token) {
    // Links the platform account alone. For a session found by custom id this adds the platform
    // id, which the first lookup of the next sign-in then finds; the custom id is not touched
    // here.
    co_await _gameSocialAuthenticator->LinkAsync(client, session, account, data, logger, token);
}

}  // namespace Loomwork::Nakama
