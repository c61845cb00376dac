/*
 * Holds the out-of-line parts of the ads contract: the result codes' names, the result's text form
 * and the filters' constructors.
 */
#include "publisher/ads_service.h"

#include <utility>

#include "platform/runtime/exception.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(AdsImpressionResultCode, None, Ok, Failed, Aborted, NotSupported,
                     AdsNotAvailable, ConcurentOperationDenied)

std::string AdsImpressionResult::ToString() const {
    return "AdsImpressionResult: ResultCode = " + Runtime::EnumName(_resultCode)
           + ", IsWatched = " + (_isWatched ? "True" : "False");
}

namespace {

// Hands the predicate back so that the check can run inside a member initializer. An empty one
// throws before the filter exists, so the filters can call theirs without testing it.
template <class Predicate>
Predicate Required(Predicate predicate) {
    if (!predicate) {
        throw Runtime::ArgumentNullException("predicate");
    }
    return predicate;
}

}  // namespace

InterstitialAdsFilterFunc::InterstitialAdsFilterFunc(
    std::function<bool(const std::string&)> predicate)
    : _predicate(Required(std::move(predicate))) {}

RewardedVideoAdsFilterFunc::RewardedVideoAdsFilterFunc(
    std::function<bool(const std::string&)> predicate)
    : _predicate(Required(std::move(predicate))) {}

BannerAdsFilterFunc::BannerAdsFilterFunc(std::function<bool()> predicate)
    : _predicate(Required(std::move(predicate))) {}

}  // namespace Loomwork
