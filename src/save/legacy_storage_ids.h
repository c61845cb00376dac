#pragma once

// Storage ids that older builds wrote with a building's position printed with the device's
// decimal separator ("Buffer_MedicineFactory_Level_(-47.6, 0.0, 98.0)"), so that one storage
// could be saved under two ids. The data migrations store each under the id without separators.

#include <span>
#include <string_view>

namespace Game {

// The ids as written with "." separators; the migrations add the "," forms.
std::span<const std::string_view> LegacyStorageIds();

}  // namespace Game
