#pragma once

// The contract of a source of letters. The mail service asks its providers in configuration
// order, configures each with the shared data object and hears each provider's own sync events
// (raised around every sync of the provider, the service's or its own; only once the service is
// ready).

#include <memory>
#include <string>

#include "liveops/mail/letters_collection.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class MailServiceData;

class IMailProvider {
public:
    virtual ~IMailProvider() = default;

    // Unique; the key of the provider's record under "ProvidersData" and its name in the logs.
    virtual const std::string& Id() const = 0;
    // The provider's current letters; may be null before its configure.
    virtual LettersPtr Letters() const = 0;

    virtual Runtime::Event<IMailProvider&>& SyncLettersStarted() = 0;
    // With the provider's change list, never null.
    virtual Runtime::Event<IMailProvider&, const SyncLettersResultPtr&>& SyncLettersCompleted() = 0;

    virtual Runtime::Task<> ConfigureAsync(MailServiceData& serviceData,
                                           Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> RunAsync(Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SyncLettersResultPtr>
    SyncLettersAsync(Runtime::CancellationToken token) = 0;
    // Forget the local state; `serviceData` is the fresh data object.
    virtual void ResetLocalState(MailServiceData& serviceData) = 0;
    virtual Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) = 0;
};

RUNTIME_TYPE_NAME(IMailProvider, "Loomwork.Mail.IMailProvider")

// A provider that records the player's decisions itself (in its data or on its server).
class IMailServiceEventsHandler {
public:
    virtual ~IMailServiceEventsHandler() = default;
    virtual void OnLetterRead(const std::string& id) = 0;
    virtual void OnLetterClaimed(const std::string& id) = 0;
};

}  // namespace Loomwork::Mail
