#pragma once

// The local mail provider's record under "ProvidersData" → "LocalMailProvider": its letter
// models in the order they were added ("Letters", null until the first add) and a change
// counter ("LastChangeId") raised by every add, every removal and every expiry pass that
// removed something. The counter is only compared for equality, so it wraps around.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/mail/letter_model.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

using LocalLetterModel = LetterModel;

class LocalMailProviderData {
public:
    using Models = std::vector<std::shared_ptr<LocalLetterModel>>;

    template <class Self = LocalMailProviderData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Letters", &Self::_letters),
            Field("LastChangeId", &Self::_lastChangeId),
        };
    }

    const std::shared_ptr<Models>& Letters() const { return _letters; }

    std::int32_t LastChangeId() const { return _lastChangeId; }

    bool ContainsLetter(const std::string& id) const;
    std::shared_ptr<LocalLetterModel> FindLetter(const std::string& id) const;
    // An id present already is an argument error.
    void AddLetter(std::shared_ptr<LocalLetterModel> letter);
    bool RemoveLetter(const std::string& id);
    // Removes the models that are expired by the device clock, last to first.
    bool RemoveExpiredLetters();
    void Clear();

    // Models of an id seen before (a damaged file) are dropped, the first kept; returns the ids
    // dropped.
    std::vector<std::string> DropRepeatedLetters();

private:
    const std::map<std::string, std::shared_ptr<LocalLetterModel>>& Index() const;
    void Changed();

    std::shared_ptr<Models> _letters;
    std::int32_t _lastChangeId = 0;
    mutable std::unique_ptr<std::map<std::string, std::shared_ptr<LocalLetterModel>>> _index;
};

RUNTIME_TYPE_NAME(LocalMailProviderData, "Loomwork.Mail.LocalMailProviderData")

}  // namespace Loomwork::Mail
