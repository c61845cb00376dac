#pragma once

// Letters keyed by id, enumerated in the order they were added. Collections are handed to
// readers as `const`: the shared `Empty()` one in particular cannot be changed by anybody.

#include <memory>
#include <string>
#include <vector>

#include "liveops/inbox/items_by_id.h"
#include "liveops/mail/letter.h"

namespace Loomwork::Mail {

inline constexpr char kLetterArgument[] = "letter";

class LettersCollection final : public Inbox::ItemsById<const ILetter, kLetterArgument> {
public:
    using ItemsById::ItemsById;

    // The one shared empty collection.
    static const std::shared_ptr<const LettersCollection>& Empty();

    LetterPtr FindLetter(const std::string& id) const { return Find(id); }

    // Removes only this very letter object.
    bool Remove(const LetterPtr& letter) {
        return Contains(letter) && _items.erase(letter->Id()) > 0;
    }

    bool Remove(const std::string& id) { return _items.erase(id) > 0; }
};

using LettersPtr = std::shared_ptr<const LettersCollection>;

}  // namespace Loomwork::Mail
