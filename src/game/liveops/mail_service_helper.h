#pragma once

// The game's configuration of the mail inbox: the local provider, whose letters the game itself
// composes, kept for the game's own calls, with the default letters; errors to the console and
// to the publisher as "mail_service". The backend's provider joins once the backend client is
// built.

#include <memory>

#include "liveops/mail/local_mail_provider.h"
#include "liveops/mail/mail_service_module.h"

namespace Game {

class MailServiceHelper {
public:
    MailServiceHelper() = delete;

    static void Configure(Loomwork::Mail::MailServiceConfig& config);

    // The provider Configure made; none before.
    static const std::shared_ptr<Loomwork::Mail::LocalMailProvider>& LocalProvider();
};

}  // namespace Game
