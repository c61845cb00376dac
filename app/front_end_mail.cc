/*
 * Turns the mail service's events and counts into lines of text for FrontEnd::Show. Three
 * subscriptions, handed to the front end through Keep, speak when a sync completes and when a
 * letter is read or claimed, while a per-frame check compares the current counts with the text
 * told last. The lambdas hold the front end by reference, so it must outlive them.
 */
#include <cstddef>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "liveops/mail/letter.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"

namespace Game {

// The inbox as its badge and list would show it: what each sync brought, the letters read and
// claimed, and the counts whenever they change once the inbox is ready.
void WatchMail(FrontEnd& frontEnd) {
    using Loomwork::Mail::LetterPtr;
    using Loomwork::Mail::MailService;
    MailService& mail = MailService::Instance();
    frontEnd.Keep(mail.SyncLettersCompleted().Subscribe(
        [&frontEnd](const Loomwork::Mail::SyncLettersResultPtr& result) {
            for (const Loomwork::Mail::LetterSyncItem& item : result->Items()) {
                frontEnd.Show("Mail", Runtime::Format("letter {0} \"{1}\": {2}.", item.Letter->Id(),
                                                      item.Letter->Title().value_or(""),
                                                      Runtime::EnumName(item.Status)));
            }
        }));
    frontEnd.Keep(mail.LetterRead().Subscribe([&frontEnd](const LetterPtr& letter) {
        frontEnd.Show("Mail", "letter " + letter->Id() + " is read.");
    }));
    frontEnd.Keep(mail.LetterClaimed().Subscribe([&frontEnd](const LetterPtr& letter) {
        frontEnd.Show("Mail", "letter " + letter->Id() + " is claimed.");
    }));
    // Starts empty, which the counts text never is, so the first frame with a ready inbox is told
    // even at zero letters.
    auto shown = std::make_shared<std::string>();
    frontEnd.EachFrame([&frontEnd, shown] {
        MailService& inbox = MailService::Instance();
        if (!inbox.IsReady()) {
            return;
        }
        const auto letters = inbox.Letters();
        const std::size_t count = letters ? letters->Count() : 0;
        std::string counts =
            Runtime::Format("the inbox holds {0} {1}, {2} unread, {3} unclaimed", count,
                            count == 1 ? "letter" : "letters", inbox.UnreadLettersCount(),
                            inbox.UnclaimedLettersCount());
        // One letter, still unread and unclaimed, reads "the inbox holds 1 letter, 1 unread, 1
        // unclaimed"; the line comes again only when a number in it changes.
        if (counts != *shown) {
            frontEnd.Show("Mail", counts + ".");
            *shown = std::move(counts);
        }
    });
}

}  // namespace Game
