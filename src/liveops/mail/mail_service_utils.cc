/*
 * Compares letter sets by id and reports each difference as an item in a result. One merge works
 * on two finished letter lists. The other turns a provider's models into letters, carries over
 * state from the old ones and passes read and claimed flags on to the mail service. Both strike
 * matched letters from a map of old ones, so whatever is left in the map at the end was removed.
 */
#include "liveops/mail/mail_service_utils.h"

#include <set>
#include <utility>

#include "extensions/scene/md5_hash_utils.h"
#include "liveops/mail/mail_service.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Mail {

LettersCollection::Map
MailServiceUtils::CreateLettersDictionary(const std::vector<LetterPtr>& letters) {
    LettersCollection::Map map;
    for (const LetterPtr& letter : letters) {
        if (!map.try_emplace(letter->Id(), letter).second) {
            throw Runtime::ArgumentException(
                "An item with the same key has already been added. Key: " + letter->Id());
        }
    }
    return map;
}

SyncLettersResultPtr MailServiceUtils::MergeLetters(const std::vector<LetterPtr>& baseLetters,
                                                    const std::vector<LetterPtr>& newLetters) {
    LettersCollection::Map base = CreateLettersDictionary(baseLetters);
    auto result = std::make_shared<SyncLettersResult>();
    for (const LetterPtr& letter : newLetters) {
        const auto found = base.find(letter->Id());
        if (found == base.end()) {
            result->AddLetter(letter, LetterSyncStatus::Added);
            continue;
        }
        const LetterPtr old = found->second;
        // A matched id is struck out at once, so the last loop sees just the unmatched ones. With
        // base a, b and new b, c, the items are b (by hash), c Added, a Removed. A second new
        // letter with the same id no longer finds its base and counts as Added.
        base.erase(found);
        if (letter->Hash() == old->Hash()) {
            result->AddLetter(old, LetterSyncStatus::Unchanged);
        } else {
            result->AddLetter(letter, LetterSyncStatus::Changed);
        }
    }
    // Walks the list and not the map, so that removals come out in the caller's order.
    for (const LetterPtr& letter : baseLetters) {
        if (base.contains(letter->Id())) {
            result->AddLetter(letter, LetterSyncStatus::Removed);
        }
    }
    return result;
}

SyncLettersResultPtr MailServiceUtils::MergeLetters(
    const std::vector<std::shared_ptr<LetterModel>>& newModels, LettersCollection::Map& oldLetters,
    LettersCollection& newLetters, const LettersFactory& lettersFactory,
    std::shared_ptr<SyncLettersResult> result, Loggers::ILogger* logger) {
    if (!result) {
        result = std::make_shared<SyncLettersResult>();
    }
    std::set<std::string> seen;
    for (const std::shared_ptr<LetterModel>& model : newModels) {
        if (!model) {
            continue;
        }
        // The id is taken before validation, so an invalid first model also shuts out a valid
        // later one with the same id.
        if (!seen.insert(model->Id).second) {
            if (logger != nullptr) {
                logger->Log(
                    Loggers::LogLevel::Warning,
                    Runtime::Format("Letter model {0} is repeated; the first is kept.", model->Id));
            }
            continue;
        }
        const bool valid = model->Validate(logger);
        LetterSyncStatus status = LetterSyncStatus::Added;
        if (const auto found = oldLetters.find(model->Id); found != oldLetters.end()) {
            // Copies the shared pointer, because erasing the map entry below would otherwise drop
            // the letter still needed.
            const LetterPtr old = found->second;
            if (!valid || model->Hash == old->Hash()) {
                oldLetters.erase(found);
                newLetters.Add(old);
                result->AddLetter(old, LetterSyncStatus::Unchanged);
                continue;
            }
            // State is carried over before the factory call, so that the new letter is built from
            // the completed model. Without an old received time the model keeps its own.
            if (old->ReceivedAt()) {
                model->ReceivedAt = old->ReceivedAt();
            }
            model->IsRead = model->IsRead || old->IsRead();
            model->IsClaimed = model->IsClaimed || old->IsClaimed();
            status = LetterSyncStatus::Changed;
        } else if (!valid) {
            continue;
        }
        LetterPtr letter = lettersFactory(*model);
        // The old letter, if there was one, stays in the map here and is reported as Removed at
        // the end.
        if (!letter) {
            continue;
        }
        oldLetters.erase(letter->Id());
        newLetters.Add(letter);
        result->AddLetter(letter, status);
        MailService& service = MailService::Instance();
        // Needed when the built letter does not show a flag that its model has; a letter that
        // already shows it needs no call.
        if (model->IsRead && !letter->IsRead()) {
            static_cast<void>(service.SetLetterRead(model->Id));
        }
        if (model->IsClaimed && !letter->IsClaimed()) {
            static_cast<void>(service.SetLetterClaimed(model->Id));
        }
    }
    for (const auto& [id, letter] : oldLetters) {
        result->AddLetter(letter, LetterSyncStatus::Removed);
    }
    return result;
}

std::string MailServiceUtils::GenerateHash(Runtime::ConstRecordRef record) {
    return MD5HashUtils::CalculateHash(Runtime::ToJsonText(record));
}

}  // namespace Loomwork::Mail
