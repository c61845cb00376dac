#pragma once

// The stored form of an offer that a provider receives from its source and makes offers from.
// Its JSON form lists "Id", "Hash", "Type" (the number), "StartTime", "EndTime" and "Data" (the
// provider's payload, raw JSON) in that order. Provider model types derive from it and may add
// their own checks to Validate.

#include <optional>
#include <string>
#include <tuple>

#include "host/framework/logger.h"
#include "liveops/offers/offer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class OfferModel {
public:
    OfferModel() = default;
    OfferModel(const OfferModel&) = default;
    OfferModel& operator=(const OfferModel&) = default;
    virtual ~OfferModel() = default;

    template <class Self = OfferModel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Id", &Self::Id),           Field("Hash", &Self::Hash),
            Field("Type", &Self::Type),       Field("StartTime", &Self::StartTime),
            Field("EndTime", &Self::EndTime), Field("Data", &Self::Data),
        };
    }

    // False for an id that is empty or white space; with a logger that is logged at Error
    // "Offer model has no Id.".
    [[nodiscard]] virtual bool Validate(Loggers::ILogger* logger) const;

    std::string Id;
    std::optional<std::string> Hash;
    OfferType Type = OfferType::Undefined;
    std::optional<Runtime::DateTime> StartTime;
    std::optional<Runtime::DateTime> EndTime;
    Runtime::RawValue Data;
};

RUNTIME_TYPE_NAME(OfferModel, "Loomwork.Offers.OfferModel")

class OfferModelExtensions {
public:
    OfferModelExtensions() = delete;

    static bool HasHash(const OfferModel& model) { return model.Hash && !model.Hash->empty(); }

    // Asked of the offers service, which fails "Service is not configured." without its data.
    static bool IsConsumedOrDismissed(const OfferModel& model);
};

}  // namespace Loomwork::Offers
