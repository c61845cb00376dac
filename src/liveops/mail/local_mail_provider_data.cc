/*
 * Keeps the letter models in a list, which holds their order and is what gets stored, and finds
 * them through a map by id built on first use. Adding and removing change both together and then
 * raise the change counter. Clear and DropRepeatedLetters throw the map away instead, so the next
 * lookup builds it again from the list.
 */
#include "liveops/mail/local_mail_provider_data.h"

#include <set>
#include <utility>

#include "platform/runtime/exception.h"

namespace Loomwork::Mail {

const std::map<std::string, std::shared_ptr<LocalLetterModel>>&
LocalMailProviderData::Index() const {
    if (!_index) {
        _index = std::make_unique<std::map<std::string, std::shared_ptr<LocalLetterModel>>>();
        if (_letters) {
            for (const std::shared_ptr<LocalLetterModel>& model : *_letters) {
                if (model) {
                    // Of a repeated id the first model wins, because try_emplace leaves an
                    // existing key alone.
                    _index->try_emplace(model->Id, model);
                }
            }
        }
    }
    return *_index;
}

void LocalMailProviderData::Changed() {
    // Wraps instead of overflowing: only equality matters.
    _lastChangeId = static_cast<std::int32_t>(static_cast<std::uint32_t>(_lastChangeId) + 1U);
}

bool LocalMailProviderData::ContainsLetter(const std::string& id) const {
    return _letters && Index().contains(id);
}

std::shared_ptr<LocalLetterModel> LocalMailProviderData::FindLetter(const std::string& id) const {
    if (!_letters) {
        return nullptr;
    }
    const auto found = Index().find(id);
    return found == Index().end() ? nullptr : found->second;
}

void LocalMailProviderData::AddLetter(std::shared_ptr<LocalLetterModel> letter) {
    if (!_letters) {
        _letters = std::make_shared<Models>();
        _index.reset();
    }
    Index();
    // The map is tried first, so a repeated id throws before the list or the counter changes.
    if (!_index->try_emplace(letter->Id, letter).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + letter->Id);
    }
    _letters->push_back(std::move(letter));
    Changed();
}

bool LocalMailProviderData::RemoveLetter(const std::string& id) {
    if (!ContainsLetter(id)) {
        return false;
    }
    _index->erase(id);
    for (auto it = _letters->begin(); it != _letters->end(); ++it) {
        if (*it && (*it)->Id == id) {
            _letters->erase(it);
            break;
        }
    }
    Changed();
    return true;
}

bool LocalMailProviderData::RemoveExpiredLetters() {
    if (!_letters || _letters->empty()) {
        return false;
    }
    Index();
    bool removed = false;
    // Walks backwards because an erase shifts only the models behind it, which were already
    // visited. With three models, erasing at i = 2 moves the third into slot 1, and the walk goes
    // on with slot 0.
    for (std::size_t i = _letters->size(); i > 0; --i) {
        const std::shared_ptr<LocalLetterModel>& model = (*_letters)[i - 1];
        if (model && model->IsExpired()) {
            // Must come before the list erase: `model` refers to the list's slot, which holds
            // another model or none afterwards.
            _index->erase(model->Id);
            _letters->erase(_letters->begin() + static_cast<std::ptrdiff_t>(i - 1));
            removed = true;
        }
    }
    if (removed) {
        Changed();
    }
    return removed;
}

void LocalMailProviderData::Clear() {
    _letters = nullptr;
    _index.reset();
    _lastChangeId = 0;
}

// Null models go without being reported, and the counter stays as it is.
std::vector<std::string> LocalMailProviderData::DropRepeatedLetters() {
    std::vector<std::string> dropped;
    if (!_letters) {
        return dropped;
    }
    std::set<std::string> seen;
    std::erase_if(*_letters, [&](const std::shared_ptr<LocalLetterModel>& model) {
        if (!model) {
            return true;
        }
        if (seen.insert(model->Id).second) {
            return false;
        }
        dropped.push_back(model->Id);
        return true;
    });
    _index.reset();
    return dropped;
}

}  // namespace Loomwork::Mail
