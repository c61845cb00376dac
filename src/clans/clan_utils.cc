/*
 * Decides whether the clan screens may open and tells the player why not. The connection is
 * checked first, then the clans' own services, and each failed step shows its own localized dialog
 * with an OK button before false is returned.
 */
#include "clans/clan_utils.h"

#include <string>
#include <utility>

#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "platform/engine/internet_reachability.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::Clans {

namespace {

std::string LocalizedOfClanUtils(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

void ShowProblemOfClanUtils(const std::string& titleKey, const std::string& messageKey,
                            std::function<void(MessageScreenResult)> callback) {
    MessageScreen::Show(
        MessageScreenInput(LocalizedOfClanUtils(titleKey), LocalizedOfClanUtils(messageKey),
                           MessageScreenButtons::Ok, true, MessageScreenPopupWidth::Standard),
        std::move(callback));
}

}  // namespace

// The callback belongs to the failure dialog only. With a connection it is dropped uncalled, so
// the caller must go on from the returned true.
bool Internet::CheckConnection(std::function<void(MessageScreenResult)> messageCallback) {
    if (Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable) {
        return true;
    }
    ShowNoConnectionMessage(std::move(messageCallback));
    return false;
}

void Internet::ShowNoConnectionMessage(std::function<void(MessageScreenResult)> callback) {
    ShowProblemOfClanUtils("clan_internet_problem_title_key", "clan_internet_problem_message_key",
                           std::move(callback));
}

bool ClanUtils::CanEnterClanScreens() {
    // Comes first so that an offline player sees one dialog, about the connection, and not the
    // clans' one as well.
    if (!Internet::CheckConnection()) {
        return false;
    }
    ClansServices& services = ClansServices::Current();
    // All three must hold at the moment of the call; nothing here waits for them to become ready.
    if (services.SignedInAccount() && ClansManager::Instance()
        && services.IsProfanityFilterReady()) {
        return true;
    }
    ShowProblemOfClanUtils("clan_chat_problem_title_key", "clan_chat_problem_message_key", {});
    return false;
}

}  // namespace Game::Clans
