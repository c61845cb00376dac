/*
 * Holds the letter models and the ids of reads and claims still to be reported, and finds a model
 * by id through a map built on the first lookup.
 */
#include "backend/mail/quillbay_mail_provider_data.h"

#include <algorithm>

namespace Loomwork::Mail {

void QuillbayMailProviderData::SetLetters(std::shared_ptr<Models> letters) {
    _letters = std::move(letters);
    _index.reset();
}

std::shared_ptr<QuillbayLetterModel>
QuillbayMailProviderData::FindLetter(const std::string& id) const {
    // Built once per list: SetLetters drops it, so changing the list in place would leave it
    // stale. For a repeated id the first model wins, and a null list gives an empty map.
    if (!_index) {
        _index = std::make_unique<std::map<std::string, std::shared_ptr<QuillbayLetterModel>>>();
        if (_letters) {
            for (const auto& model : *_letters) {
                if (model) {
                    _index->emplace(model->Id, model);
                }
            }
        }
    }
    auto found = _index->find(id);
    return found != _index->end() ? found->second : nullptr;
}

bool QuillbayMailProviderData::ContainsExpiredLetters() const {
    return _letters && std::ranges::any_of(*_letters, [](const auto& model) {
               return model && model->IsExpired();
           });
}

void QuillbayMailProviderData::Clear() {
    // Goes through SetLetters so the index is dropped too; otherwise FindLetter would go on
    // returning the cleared models.
    SetLetters(nullptr);
    LastResponseHash.reset();
    _deferredRead.reset();
    _deferredClaim.reset();
}

bool QuillbayMailProviderData::Add(std::optional<Ids>& ids, const std::string& id) {
    if (!ids) {
        ids.emplace();
    }
    return ids->insert(id).second;
}

bool QuillbayMailProviderData::Remove(std::optional<Ids>& ids, const std::string& id) {
    if (!ids || !ids->erase(id)) {
        return false;
    }
    if (ids->empty()) {
        ids.reset();
    }
    return true;
}

}  // namespace Loomwork::Mail
