#pragma once

// The offers of the offers inbox: immutable, time-limited store deals that a provider makes from
// its models. Validity is the provider's own rule; expiry is judged against the device's UTC
// clock; consumed and dismissed are asked of the offers service, not stored in the offer.

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

enum class OfferType : int {
    Undefined = 0,
    Simple = 1,
    OneTime = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(OfferType);
RUNTIME_TYPE_NAME(OfferType, "Loomwork.Offers.OfferType")

class IOffer {
public:
    virtual ~IOffer() = default;

    virtual const std::string& Id() const = 0;
    // Opaque content fingerprint: equal id and hash mean the same offer.
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual OfferType Type() const = 0;
    // Meant as UTC.
    virtual std::optional<Runtime::DateTime> StartTime() const = 0;
    virtual std::optional<Runtime::DateTime> EndTime() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsConsumed() const = 0;
    virtual bool IsDismissed() const = 0;
};

RUNTIME_TYPE_NAME(IOffer, "Loomwork.Offers.IOffer")

using OfferPtr = std::shared_ptr<const IOffer>;

// What an offer is made of, in the order of the base's constructor.
struct OfferContent {
    std::string id;
    std::optional<std::string> hash = {};
    OfferType type = OfferType::Undefined;
    std::optional<Runtime::DateTime> startTime = {};
    std::optional<Runtime::DateTime> endTime = {};
};

// The base of every provider's offer type: only validity is the provider's. Consumed and
// dismissed are asked of `OffersService::Instance()`, which fails "Service is not configured."
// while it has no data.
class Offer : public IOffer {
public:
    explicit Offer(OfferContent content) : _content(std::move(content)) {}

    const std::string& Id() const final { return _content.id; }

    const std::optional<std::string>& Hash() const final { return _content.hash; }

    OfferType Type() const final { return _content.type; }

    std::optional<Runtime::DateTime> StartTime() const final { return _content.startTime; }

    std::optional<Runtime::DateTime> EndTime() const final { return _content.endTime; }

    bool IsExpired() const final;
    // Valid, then not expired, then not consumed, then not dismissed: the first that fails
    // decides.
    bool IsAvailable() const final;
    bool IsConsumed() const final;
    bool IsDismissed() const final;

private:
    OfferContent _content;
};

class OfferExtensions {
public:
    OfferExtensions() = delete;

    // `time` in UTC before the start (not started yet) or at or after the end; never without
    // either time.
    static bool IsExpired(const IOffer& offer, Runtime::DateTime time);

    // `OffersService::Instance().ConsumeOffer(offer)` / `DismissOffer(offer)`.
    static void Consume(const OfferPtr& offer);
    static void Dismiss(const OfferPtr& offer);
};

}  // namespace Loomwork::Offers
