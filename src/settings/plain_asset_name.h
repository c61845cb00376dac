#pragma once

// A name that settings give a built-in asset names a file of the asset's folder, never a path.

#include <string_view>

namespace Game {

[[nodiscard]] inline bool IsPlainAssetName(std::string_view name) {
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of("/\\") == std::string_view::npos
           && name.find('\0') == std::string_view::npos;
}

}  // namespace Game
