/*
 * Collects letters with their statuses and keeps a running flag for changes, so that asking for it
 * needs no walk through the items.
 */
#include "liveops/mail/sync_letters_result.h"

#include <utility>

namespace Loomwork::Mail {

RUNTIME_ENUM_MEMBERS(LetterSyncStatus, Unchanged, Changed, Added, Removed)

SyncLettersResult::SyncLettersResult(const std::vector<LetterPtr>& letters,
                                     LetterSyncStatus status) {
    AddLetters(letters, status);
}

const std::shared_ptr<const SyncLettersResult>& SyncLettersResult::Empty() {
    static const std::shared_ptr<const SyncLettersResult> empty =
        std::make_shared<const SyncLettersResult>();
    return empty;
}

void SyncLettersResult::AddLetter(LetterPtr letter, LetterSyncStatus status) {
    // Once set, the flag stays set.
    _hasChanges = _hasChanges || status != LetterSyncStatus::Unchanged;
    _items.push_back(LetterSyncItem{std::move(letter), status});
}

// Appends without matching ids: a:Added joined with a:Removed gives both items, in that order.
void SyncLettersResult::UnionWith(const SyncLettersResult& other) {
    _items.insert(_items.end(), other._items.begin(), other._items.end());
    _hasChanges = _hasChanges || other._hasChanges;
}

}  // namespace Loomwork::Mail
