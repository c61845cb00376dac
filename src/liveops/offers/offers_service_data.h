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
#include "host/framework/logger_extensions.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"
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

    // The provider's record: the one resolved before, or its raw JSON object read into a new T
    // that takes the raw value's place; absent, a new T when `create` (else null). A stored
    // value that is not an object, or an object that does not read as a T (a damaged file), is
    // logged at Error with the cast or data error and replaced by a new T, so the provider starts
    // empty and the other records stay.
    template <Runtime::Record T>
    std::shared_ptr<T> ResolveProviderData(const std::string& id, bool create) {
        std::shared_ptr<T> value;
        try {
            if (_providersData.TryResolveValue(id, value)) {
                return value;
            }
        } catch (const Runtime::InvalidCastException&) {
            if (_logger) {
                Loggers::LogError(*_logger, std::current_exception());
            }
            create = true;
        } catch (const Runtime::InvalidDataException&) {
            if (_logger) {
                Loggers::LogError(*_logger, std::current_exception());
            }
            create = true;
        }
        if (!create) {
            return nullptr;
        }
        value = std::make_shared<T>();
        _providersData.SetValue(id, value);
        return value;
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
