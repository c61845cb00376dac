#include "store/remote_offers/offer_sale_labels.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

// Prices times 101 still fit in 64 bits.
constexpr std::int64_t kLargestPriceMicros = std::numeric_limits<std::int64_t>::max() / 101;

std::optional<std::int64_t> AsPrice(std::optional<std::int64_t> micros) {
    if (!micros || *micros <= 0 || *micros > kLargestPriceMicros) {
        return std::nullopt;
    }
    return micros;
}

// The smallest multiple of `step` not below `value` (`step` above 0).
std::int64_t RoundUpTo(std::int64_t value, std::int64_t step) {
    const std::int64_t quotient = value / step;
    return (quotient + (value % step > 0 ? 1 : 0)) * step;
}

}  // namespace

OfferSaleLabels OfferSaleLabelsFor(std::optional<std::int64_t> priceMicros,
                                   std::optional<std::int64_t> fullPriceMicros,
                                   const OfferSaleLabelTerms& terms) {
    OfferSaleLabels labels;
    const std::optional<std::int64_t> full = AsPrice(fullPriceMicros);
    labels.BestPrice = full.has_value() && terms.BestPrice;
    const std::optional<std::int64_t> price = AsPrice(priceMicros);
    if (!price || !full) {
        return labels;
    }
    if (*price == *full) {
        labels.BestPrice = false;
        return labels;
    }
    // (1 - price / full) x 100, truncated toward zero, with (0, 1) read as 1.
    const std::int64_t saved = (*full - *price) * 100;
    const std::int64_t discount = saved > 0 && saved < *full ? 1 : saved / *full;
    // full / price x 100, truncated, with (100, 101) read as 101.
    const std::int64_t share = *full * 100;
    const std::int64_t value = share > *price * 100 && share < *price * 101 ? 101 : share / *price;

    const std::int64_t shownDiscount = RoundUpTo(discount, 5);
    const std::int64_t shownValue = RoundUpTo(value, 10);
    if (terms.Discount && shownDiscount > 0) {
        labels.Discount = static_cast<int>(shownDiscount);
    }
    if (terms.Value && shownValue > 100) {
        // A full price far above the price saturates.
        labels.Value =
            static_cast<int>(std::min<std::int64_t>(shownValue, std::numeric_limits<int>::max()));
    }
    return labels;
}

std::string SaleLabelText(int percent) {
    return std::to_string(percent) + "%";
}

}  // namespace Game
