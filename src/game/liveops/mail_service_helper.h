#pragma once

// The game's configuration of the mail inbox: the local provider, whose letters the game itself
// composes, kept for the game's own calls; errors to the console and to the publisher as
// "mail_service"; the server's provider after it when the game has a game server. Both providers
// make the game's letters (game_letter.h); a claim is reported to analytics for a letter with
// gifts only.

#include <functional>
#include <memory>
#include <string>

#include "liveops/mail/local_mail_provider.h"
#include "liveops/mail/mail_service_module.h"

namespace Loomwork::Mail {
struct QuillbayMailProviderConfig;
}

namespace Game {

class MailServiceHelper {
public:
    MailServiceHelper() = delete;

    static void Configure(Loomwork::Mail::MailServiceConfig& config);

    // Makes the server's provider at the next Configure; none: the inbox has no server.
    static void
    SetServerProvider(std::function<std::shared_ptr<Loomwork::Mail::IMailProvider>()> make);

    // The server provider's letters are the game's, their attachments decoded by the letters'
    // codes.
    static void ConfigureServerProvider(Loomwork::Mail::QuillbayMailProviderConfig& config);

    // The provider Configure made; none before.
    static const std::shared_ptr<Loomwork::Mail::LocalMailProvider>& LocalProvider();

    // The operations on the local provider's letters; nothing, or false, before Configure.
    [[nodiscard]] static bool ContainsLocalLetter(const std::string& id);
    // A letter that lives the mail settings' lifetime; an id the provider holds is refused.
    static void AddLocalLetter(const std::string& id, const std::string& title,
                               const std::string& message);
    // Each key that is not empty localized (the key itself before localization is ready).
    static void AddLocalizedLocalLetter(const std::string& id, const std::string& titleKey,
                                        const std::string& messageKey);
    [[nodiscard]] static bool RemoveLocalLetter(const std::string& id);
};

}  // namespace Game
