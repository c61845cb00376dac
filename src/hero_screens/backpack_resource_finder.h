#pragma once

// The tier filter bar of the backpack resources screen: one exchanger filter button per view
// data entry, matched by position among the filter buttons below the bar. A press raises the
// entry's tier (again on a second press), reset unpresses all and raises All. An entry whose
// button is inactive, or that has no button, keeps its tier but filters nothing.

#include <map>
#include <tuple>
#include <vector>

#include "island_screens/resource_exchanger_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The spelling is the scene files' type name.
class BackPackResorceFinder final : public Engine::Behaviour {
public:
    using ResourceTierViewData = ResourceExchangerScreen::ResourceTierViewData;

    static constexpr int All = -1;

    Runtime::Event<int> OnRarityFilterChange;

    void SetParts(Engine::Ref<Engine::UI::Button> resetAllFilters,
                  std::vector<ResourceTierViewData> resourceViewsData) {
        _resetAllFilters = std::move(resetAllFilters);
        _resourceViewsData = std::move(resourceViewsData);
    }

    void Initialize();

    // The entry of each tier, buttons or not.
    const std::map<int, ResourceTierViewData>& TierViewsData() const {
        return _resourceTierViewsData;
    }

    // The buttons that filter, in entry order.
    std::vector<Engine::Ref<ResourceExchangerFilterButton>> FilterButtons() const;

    template <class Self = BackPackResorceFinder>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resetAllFilters", &Self::_resetAllFilters),
                          Field("_resourceViewsData", &Self::_resourceViewsData)};
    }

private:
    struct MappedButton {
        Engine::Ref<ResourceExchangerFilterButton> button;
        int tier = 0;
        Runtime::ScopedSubscription pressed;
    };

    void ChooseFilter(const ResourceExchangerFilterButton& button);
    void ResetAll();

    Engine::Ref<Engine::UI::Button> _resetAllFilters;
    std::vector<ResourceTierViewData> _resourceViewsData;
    std::map<int, ResourceTierViewData> _resourceTierViewsData;
    std::vector<MappedButton> _filterButtons;
    Runtime::ScopedSubscription _resetClick;
};

RUNTIME_TYPE_NAME(BackPackResorceFinder, "Game.BackPackResorceFinder");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackPackResorceFinder);

}  // namespace Game
