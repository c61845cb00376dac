#pragma once

// The helpers every mail provider and the service share: the comparison of two letter sets, the
// provider merge of models into letters, and a model's content fingerprint.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/mail/letter_model.h"
#include "liveops/mail/letters_collection.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::Mail {

class MailServiceUtils {
public:
    MailServiceUtils() = delete;

    using LettersFactory = std::function<LetterPtr(const LetterModel&)>;

    // Letters by id in their order; a repeated id is an argument error.
    static LettersCollection::Map CreateLettersDictionary(const std::vector<LetterPtr>& letters);

    // `newLetters` against `baseLetters` by id and hash: an equal hash gives the base object
    // Unchanged, another hash the new object Changed, a new id Added; base letters left over
    // are Removed in base order.
    static SyncLettersResultPtr MergeLetters(const std::vector<LetterPtr>& baseLetters,
                                             const std::vector<LetterPtr>& newLetters);

    // A provider's merge of its models into letters. `oldLetters` (its current letters by id)
    // is consumed; `newLetters` receives the letters of the new state. An invalid model or one
    // of the same hash keeps its old letter Unchanged; a changed model takes the old letter's
    // received time and read and claimed flags (written into the model) and is Changed; a new
    // valid id is Added; a factory that gives no letter drops the model; a repeated id after
    // the first is skipped with a warning; left-over old letters are Removed. The models' true
    // flags are adopted into the mail service without events.
    static SyncLettersResultPtr
    MergeLetters(const std::vector<std::shared_ptr<LetterModel>>& newModels,
                 LettersCollection::Map& oldLetters, LettersCollection& newLetters,
                 const LettersFactory& lettersFactory, std::shared_ptr<SyncLettersResult> result,
                 Loggers::ILogger* logger);

    // The MD5 form (32 characters) of the record's compact JSON text.
    static std::string GenerateHash(Runtime::ConstRecordRef record);
};

}  // namespace Loomwork::Mail
