#pragma once

// What the offers inbox keeps across runs, stored as "offers-service.json": one record per
// provider under "ProvidersData" (raw until its provider resolves it) and the ids of the offers
// the player consumed ("ConsumedOfferIds") and dismissed ("DismissedOfferIds"); either set may
// be missing or null in the file.

#include <memory>
#include <string>
#include <tuple>

#include "host/framework/json_raw_dictionary.h"
#include "host/framework/logger.h"
#include "liveops/inbox/provider_records.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_set.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

// What the providers see of the service's data.
class IOffersServiceData {
public:
    virtual ~IOffersServiceData() = default;

    // The service's logger (none when it has none); not stored.
    virtual const std::shared_ptr<Loggers::ILogger>& Logger() const = 0;
};

class OffersServiceData final : public IOffersServiceData {
public:
    using Ids = Runtime::OrderedSet<std::string>;

    template <class Self = OffersServiceData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("ProvidersData", &Self::_providersData),
            Field("ConsumedOfferIds", &Self::_consumedOfferIds),
            Field("DismissedOfferIds", &Self::_dismissedOfferIds),
        };
    }

    const std::shared_ptr<Loggers::ILogger>& Logger() const override { return _logger; }

    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { _logger = std::move(logger); }

    // The provider's record, read from its raw object when first asked (provider_records.h).
    template <Runtime::Record T>
    std::shared_ptr<T> ResolveProviderData(const std::string& id, bool create) {
        return Inbox::ResolveProviderRecord<T>(_providersData, _logger.get(), id, create);
    }

    const Ids& ConsumedOfferIds() const { return _consumedOfferIds; }

    const Ids& DismissedOfferIds() const { return _dismissedOfferIds; }

    // False when the id was there already.
    bool AddConsumedOfferId(const std::string& id) { return _consumedOfferIds.insert(id).second; }

    bool AddDismissedOfferId(const std::string& id) { return _dismissedOfferIds.insert(id).second; }

private:
    JsonRawDictionary _providersData;
    Ids _consumedOfferIds;
    Ids _dismissedOfferIds;
    std::shared_ptr<Loggers::ILogger> _logger;
};

RUNTIME_TYPE_NAME(OffersServiceData, "Loomwork.Offers.OffersServiceData")

}  // namespace Loomwork::Offers
