#pragma once

// The sale labels of a paid offer sold beside a dearer product of the same goods (its full
// price): the discount, in steps of 5 up from the first whole percent, and the value, the full
// price as a share of the price in steps of 10. A discount under one percent reads 1 and a value
// under 101 percent reads 101, so a real saving always shows. The arithmetic runs on the store's
// integer micro-units, so $4.99 against $9.99 reads 50% and 200% exactly.
//
//     const OfferSaleLabels labels = OfferSaleLabelsFor(4'990'000, 9'990'000, {.Discount = true});
//     // labels.Discount == 50

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// Which labels the offer shows when its prices call for them.
struct OfferSaleLabelTerms {
    bool Discount = false;
    bool Value = false;
    bool BestPrice = false;
};

struct OfferSaleLabels {
    // Each in percent; none while its label is hidden.
    std::optional<int> Discount;
    std::optional<int> Value;
    bool BestPrice = false;
};

// A price that is unknown, not above 0 or too large for the arithmetic is no price: both sale
// labels stay hidden, and the best-price mark needs the full price. Equal prices show nothing; a
// full price below the price gives no discount and a value under 100, so neither shows.
[[nodiscard]] OfferSaleLabels OfferSaleLabelsFor(std::optional<std::int64_t> priceMicros,
                                                 std::optional<std::int64_t> fullPriceMicros,
                                                 const OfferSaleLabelTerms& terms);

// "50%".
[[nodiscard]] std::string SaleLabelText(int percent);

}  // namespace Game
