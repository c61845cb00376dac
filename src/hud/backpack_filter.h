#pragma once

// The resources one backpack tab shows: the settings' list for its kind, read once per filter and
// kept; the tab that carries it is a jumping tab. FlagValueSwitcher switches icons over the flag
// pictures.

#include <optional>
#include <tuple>
#include <vector>

#include "hud/tab_buttons.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"
#include "settings/small_catalogues.h"
#include "ui/widgets/icon_value_switcher.h"

namespace Sunmeadow {

class BackpackFilter {
public:
    using Type = Game::BackpackFilterType;

    BackpackFilter() = default;

    explicit BackpackFilter(Type type) : _filterType(type) {}

    Type FilterType() const { return _filterType; }

    bool ShowTrashButton() const { return _showTrashButton; }

    bool ShowCounters() const { return _showCounters; }

    bool IsCounterVisible() const { return _isTotalAmountVisible; }

    bool IsRarityFilterVisible() const { return _isRarityFilterVisible; }

    // Whether the tab shows `type`; the settings are read on the first call only.
    [[nodiscard]] bool IsAllowed(Game::ResourceType type);

    template <class Self = BackpackFilter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_filterType", &Self::_filterType),
                          Field("_showTrashButton", &Self::_showTrashButton),
                          Field("_showCounters", &Self::_showCounters),
                          Field("_isTotalAmountVisible", &Self::_isTotalAmountVisible),
                          Field("_isRarityFilterVisible", &Self::_isRarityFilterVisible)};
    }

private:
    Type _filterType = Type::Common;
    std::optional<std::vector<Game::ResourceType>> _content;
    bool _showTrashButton = true;
    bool _showCounters = true;
    bool _isTotalAmountVisible = true;
    bool _isRarityFilterVisible = false;
};

class BackpackFilteredTab final : public Game::JumpingTab {
public:
    BackpackFilter& Filter() { return _filter; }

    template <class Self = BackpackFilteredTab>
    static constexpr auto Fields() {
        return std::tuple_cat(Game::JumpingTab::Fields<Self>(),
                              std::tuple{Runtime::Field("_filter", &Self::_filter)});
    }

private:
    BackpackFilter _filter;
};

class FlagValueSwitcher final : public Loomwork::UI::IconValueSwitcher<Game::FlagsCollection> {};

RUNTIME_TYPE_NAME(BackpackFilter, "Sunmeadow.BackpackFilter")
RUNTIME_TYPE_NAME(BackpackFilteredTab, "Sunmeadow.BackpackFilteredTab")
RUNTIME_TYPE_NAME(FlagValueSwitcher, "Sunmeadow.FlagValueSwitcher")

// The conversions of the tab's fields compile once, in backpack_filter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackFilteredTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BackpackFilteredTab);

}  // namespace Sunmeadow
