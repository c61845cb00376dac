#pragma once

// What the clan search filters screen returns. A null language means every language; the
// language selector's "ww" maps to it.

#include <optional>
#include <string>

namespace Game::Clans {

struct ClansSearchFilters {
    static constexpr const char* kWorldWide = "ww";
    static constexpr bool kShowClosedDefault = true;
    static constexpr bool kShowFullDefault = false;
    static constexpr bool kShowHighLevelDefault = false;

    [[nodiscard]] static ClansSearchFilters GetDefault(std::optional<std::string> language) {
        return {true, std::move(language), kShowClosedDefault, kShowFullDefault,
                kShowHighLevelDefault};
    }

    bool IsDefault = false;
    std::optional<std::string> Language;
    std::optional<bool> ShowClosed;
    std::optional<bool> ShowFull;
    std::optional<bool> ShowHighLevel;
};

}  // namespace Game::Clans
