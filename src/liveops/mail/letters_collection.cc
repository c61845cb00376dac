#include "liveops/mail/letters_collection.h"

#include "platform/runtime/exception.h"

namespace Loomwork::Mail {

LettersCollection::LettersCollection(const std::vector<LetterPtr>& letters) {
    for (const LetterPtr& letter : letters) {
        Add(letter);
    }
}

const std::shared_ptr<const LettersCollection>& LettersCollection::Empty() {
    static const std::shared_ptr<const LettersCollection> empty =
        std::make_shared<const LettersCollection>();
    return empty;
}

bool LettersCollection::Contains(const LetterPtr& letter) const {
    if (!letter) {
        throw Runtime::ArgumentNullException("letter");
    }
    const auto found = _letters.find(letter->Id());
    return found != _letters.end() && found->second == letter;
}

LetterPtr LettersCollection::FindLetter(const std::string& id) const {
    const auto found = _letters.find(id);
    return found == _letters.end() ? nullptr : found->second;
}

void LettersCollection::Add(LetterPtr letter) {
    if (!letter) {
        throw Runtime::ArgumentNullException("letter");
    }
    const std::string id = letter->Id();
    if (!_letters.try_emplace(id, std::move(letter)).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + id);
    }
}

bool LettersCollection::Remove(const LetterPtr& letter) {
    if (!Contains(letter)) {
        return false;
    }
    return _letters.erase(letter->Id()) > 0;
}

std::vector<LetterPtr> LettersCollection::ToVector() const {
    std::vector<LetterPtr> letters;
    letters.reserve(_letters.size());
    for (const auto& [id, letter] : _letters) {
        letters.push_back(letter);
    }
    return letters;
}

}  // namespace Loomwork::Mail
