/*
 * Builds a letter from a stored model by copying its content; the read and claimed flags are left
 * out, since a letter asks the mail service for those.
 */
#include "liveops/mail/local_letter.h"

namespace Loomwork::Mail {

LetterContent ContentOf(const LetterModel& model) {
    // Positional, so the order must match LetterContent: swapping two optional strings would still
    // compile.
    return LetterContent{
        model.Id,         model.Hash,     model.Title, model.Message, model.TrackingPayload,
        model.ReceivedAt, model.ExpiredAt};
}

LocalLetter::LocalLetter(const LetterModel& model)
    : Letter<>(ContentOf(model))
    , _attachment(model.Attachment) {}

}  // namespace Loomwork::Mail
