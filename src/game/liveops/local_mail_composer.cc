/*
 * Replaces the save's earlier update letter with the current one, using the id in the save to tell
 * whether that was already done. Without a save area or a local provider it returns before it
 * changes anything, so a later call can still compose the letter.
 */
#include "game/liveops/local_mail_composer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/liveops/mail_service_helper.h"
#include "save/current_save.h"
#include "save/live_features_area.h"

namespace Game {

void LocalMailComposer::ComposeUpdateInfoMail() {
    const auto save = CurrentSaveArea<LiveFeaturesArea>();
    if (!save || !MailServiceHelper::LocalProvider()) {
        return;
    }
    const std::string last = save->LastUpdateInfoMailId();
    if (last == UpdateInfoMailId || MailServiceHelper::ContainsLocalLetter(UpdateInfoMailId)) {
        return;
    }
    // True for an empty string too, so a save with no earlier letter skips the removal. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    const bool blank =
        std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) {
        // The result is dropped because the old letter may already be gone from the inbox, which
        // is no reason to hold back the new one.
        static_cast<void>(MailServiceHelper::RemoveLocalLetter(last));
    }
    save->SetLastUpdateInfoMailId(UpdateInfoMailId);
    MailServiceHelper::AddLocalizedLocalLetter(UpdateInfoMailId, UpdateInfoTitleKey, "");
}

}  // namespace Game
