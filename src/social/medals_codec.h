#pragma once

// The featured medals' text form in the public profile: one "id grade slot" entry per featured
// medal, in slot order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"

namespace Game {

class Medal;
class MedalFactory;

inline constexpr std::size_t kFeaturedSlotsCount = 9;

// Slot index to featured medal; an empty slot holds null.
using FeaturedMedals = std::array<std::shared_ptr<Medal>, kFeaturedSlotsCount>;

// A hostile profile's list is read up to this many entries.
inline constexpr std::size_t kMaxDecodedMedalEntries = 32;

// One entry per occupied slot, in slot order.
[[nodiscard]] std::vector<std::string> EncodeFeaturedMedals(const FeaturedMedals& featured);

// Another player's featured medals, built through the factory, seen and received `now`; bad
// entries are reported and skipped, a later entry of a slot replaces an earlier one.
[[nodiscard]] FeaturedMedals DecodeFeaturedMedals(const std::vector<std::string>& entries,
                                                  const MedalFactory& factory,
                                                  Runtime::DateTime now);

}  // namespace Game
