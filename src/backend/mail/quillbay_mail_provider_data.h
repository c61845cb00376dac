#pragma once

// The server mail provider's record under "ProvidersData" → "QuillbayMailProvider": the models of
// its letters ("Letters"), the fingerprint of the last answer ("LastResponseHash") and the reads
// and claims not yet reported to the server ("DeferredRead", "DeferredClaim"), which survive
// restarts.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/mail/letter_model.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class QuillbayLetterModel : public LetterModel {
public:
    template <class Self = QuillbayLetterModel>
    static constexpr auto Fields() {
        return std::tuple_cat(LetterModel::Fields<Self>(),
                              std::tuple{Runtime::Field("Code", &Self::Code)});
    }

    std::optional<int> Code;
};

RUNTIME_TYPE_NAME(QuillbayLetterModel, "Loomwork.Mail.QuillbayLetterModel")

class QuillbayMailProviderData {
public:
    using Models = std::vector<std::shared_ptr<QuillbayLetterModel>>;
    using Ids = Runtime::OrderedSet<std::string>;

    template <class Self = QuillbayMailProviderData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Letters", &Self::_letters),
            Field("LastResponseHash", &Self::LastResponseHash),
            Field("DeferredRead", &Self::_deferredRead),
            Field("DeferredClaim", &Self::_deferredClaim),
        };
    }

    const std::shared_ptr<Models>& Letters() const { return _letters; }

    // Drops the index.
    void SetLetters(std::shared_ptr<Models> letters);
    std::shared_ptr<QuillbayLetterModel> FindLetter(const std::string& id) const;
    // Whether any model has expired by the device's clock.
    bool ContainsExpiredLetters() const;

    const std::optional<Ids>& DeferredRead() const { return _deferredRead; }

    const std::optional<Ids>& DeferredClaim() const { return _deferredClaim; }

    // True when the id was new.
    bool AddDeferredRead(const std::string& id) { return Add(_deferredRead, id); }

    bool AddDeferredClaim(const std::string& id) { return Add(_deferredClaim, id); }

    // False without the id; a set that runs empty becomes absent.
    bool RemoveDeferredRead(const std::string& id) { return Remove(_deferredRead, id); }

    bool RemoveDeferredClaim(const std::string& id) { return Remove(_deferredClaim, id); }

    void Clear();

    std::optional<std::string> LastResponseHash;

private:
    static bool Add(std::optional<Ids>& ids, const std::string& id);
    static bool Remove(std::optional<Ids>& ids, const std::string& id);

    std::shared_ptr<Models> _letters;
    std::optional<Ids> _deferredRead;
    std::optional<Ids> _deferredClaim;
    mutable std::unique_ptr<std::map<std::string, std::shared_ptr<QuillbayLetterModel>>> _index;
};

RUNTIME_TYPE_NAME(QuillbayMailProviderData, "Loomwork.Mail.QuillbayMailProviderData")

}  // namespace Loomwork::Mail
