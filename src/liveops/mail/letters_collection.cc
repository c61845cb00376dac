/*
 * Hands out one shared empty collection, built on the first call and kept from then on.
 */
#include "liveops/mail/letters_collection.h"

namespace Loomwork::Mail {

const std::shared_ptr<const LettersCollection>& LettersCollection::Empty() {
    static const std::shared_ptr<const LettersCollection> empty =
        std::make_shared<const LettersCollection>();
    return empty;
}

}  // namespace Loomwork::Mail
