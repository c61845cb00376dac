#pragma once

// What the mail inbox keeps across runs, stored as "mail-service.json": the ids of the letters
// the player has read ("ReadLettersIds") and claimed ("ClaimedLetterIds"; both spellings are the
// format) and one record per provider under "ProvidersData", raw until its provider resolves it.

#include <memory>
#include <string>
#include <tuple>

#include "host/framework/json_raw_dictionary.h"
#include "host/framework/logger.h"
#include "liveops/inbox/provider_records.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class MailServiceData {
public:
    using Ids = Runtime::OrderedSet<std::string>;

    template <class Self = MailServiceData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("ProvidersData", &Self::_providersData),
            Field("ReadLettersIds", &Self::_readLettersIds),
            Field("ClaimedLetterIds", &Self::_claimedLetterIds),
        };
    }

    // The service's logger (none when it has none), handed to the providers; not stored.
    const std::shared_ptr<Loggers::ILogger>& Logger() const { return _logger; }

    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { _logger = std::move(logger); }

    // The provider's record, read from its raw object when first asked (provider_records.h).
    template <Runtime::Record T>
    std::shared_ptr<T> ResolveProviderData(const std::string& id, bool create) {
        return Inbox::ResolveProviderRecord<T>(_providersData, _logger.get(), id, create);
    }

    const Ids& ReadLetterIds() const { return _readLettersIds; }

    const Ids& ClaimedLetterIds() const { return _claimedLetterIds; }

    // False when the id was there already.
    bool AddReadLetterId(const std::string& id) { return _readLettersIds.insert(id).second; }

    bool AddClaimedLetterId(const std::string& id) { return _claimedLetterIds.insert(id).second; }

private:
    JsonRawDictionary _providersData;
    Ids _readLettersIds;
    Ids _claimedLetterIds;
    std::shared_ptr<Loggers::ILogger> _logger;
};

RUNTIME_TYPE_NAME(MailServiceData, "Loomwork.Mail.MailServiceData")

}  // namespace Loomwork::Mail
