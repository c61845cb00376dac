#pragma once

// The change list of a letters synchronisation: items in the order they were added, and whether
// any of them is not Unchanged. Results are handed on as `const`; `Empty()` is shared.

#include <memory>
#include <vector>

#include "liveops/mail/letter.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork::Mail {

enum class LetterSyncStatus : int {
    Unchanged = 0,
    Changed = 1,
    Added = 2,
    Removed = 3,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(LetterSyncStatus);

struct LetterSyncItem {
    LetterPtr Letter;
    LetterSyncStatus Status = LetterSyncStatus::Unchanged;
};

class SyncLettersResult {
public:
    SyncLettersResult() = default;
    // One item per letter, all with `status`.
    SyncLettersResult(const std::vector<LetterPtr>& letters, LetterSyncStatus status);

    static const std::shared_ptr<const SyncLettersResult>& Empty();

    bool HasChanges() const { return _hasChanges; }

    const std::vector<LetterSyncItem>& Items() const { return _items; }

    void AddLetter(LetterPtr letter, LetterSyncStatus status);

    template <class Letters>
    void AddLetters(const Letters& letters, LetterSyncStatus status) {
        for (const LetterPtr& letter : letters) {
            AddLetter(letter, status);
        }
    }

    void UnionWith(const SyncLettersResult& other);

private:
    std::vector<LetterSyncItem> _items;
    bool _hasChanges = false;
};

using SyncLettersResultPtr = std::shared_ptr<const SyncLettersResult>;

}  // namespace Loomwork::Mail
