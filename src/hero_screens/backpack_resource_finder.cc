/*
 * Ties filter buttons to resource tiers and raises one event with the chosen tier, or with All
 * after a reset. Initialize pairs buttons and configured entries by position and keeps each press
 * subscription beside its button. Choosing and resetting both update the pressed looks before
 * raising the event, so listeners find the buttons already settled.
 */
#include "hero_screens/backpack_resource_finder.h"

#include <algorithm>
#include <cstddef>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"

namespace Game {

void BackPackResorceFinder::Initialize() {
    if (_resetAllFilters) {
        _resetClick = _resetAllFilters->OnClick.Subscribe([this] { ResetAll(); });
    }
    const auto buttons =
        SceneObject()->GetComponentsInChildren<ResourceExchangerFilterButton>(true);
    // Clearing first lets a repeated Initialize rebuild the pairs instead of adding to them.
    _resourceTierViewsData.clear();
    _filterButtons.clear();
    for (std::size_t i = 0; i < _resourceViewsData.size(); ++i) {
        const ResourceTierViewData& data = _resourceViewsData[i];
        // If two entries share a tier, the later one's data replaces the earlier one's.
        _resourceTierViewsData.insert_or_assign(data.Tier, data);
        // Entries beyond the buttons keep their tier without a button.
        if (i >= buttons.size() || !buttons[i]->SceneObject()->ActiveSelf()) {
            continue;
        }
        // Pairing is by index: with the second of three buttons inactive, entries 0 and 2 are
        // still bound to their own buttons.
        const Engine::Ref<ResourceExchangerFilterButton>& button = buttons[i];
        button->SetColors(data.BackgroundColor, data.SideColor, data.TopColor);
        button->SetIsPressed(false);
        _filterButtons.push_back(
            {button, data.Tier,
             button->OnPressed.Subscribe(
                 [this](ResourceExchangerFilterButton& pressed) { ChooseFilter(pressed); })});
    }
}

std::vector<Engine::Ref<ResourceExchangerFilterButton>>
BackPackResorceFinder::FilterButtons() const {
    std::vector<Engine::Ref<ResourceExchangerFilterButton>> buttons;
    for (const MappedButton& mapped : _filterButtons) {
        buttons.push_back(mapped.button);
    }
    return buttons;
}

void BackPackResorceFinder::ChooseFilter(const ResourceExchangerFilterButton& button) {
    const auto chosen = std::ranges::find_if(_filterButtons, [&button](const MappedButton& mapped) {
        return mapped.button.Get() == &button;
    });
    // A button that was never paired changes nothing and raises nothing.
    if (chosen == _filterButtons.end()) {
        return;
    }
    for (MappedButton& mapped : _filterButtons) {
        // Pressing the chosen button again keeps it pressed and raises its tier again; only
        // ResetAll releases every button.
        mapped.button->SetIsPressed(&mapped == &*chosen);
    }
    OnRarityFilterChange.Raise(chosen->tier);
}

void BackPackResorceFinder::ResetAll() {
    for (MappedButton& mapped : _filterButtons) {
        mapped.button->SetIsPressed(false);
    }
    OnRarityFilterChange.Raise(All);
}

RUNTIME_RECORD_CONVERSIONS(BackPackResorceFinder)

void RegisterBackPackResorceFinderComponentTypes() {
    Engine::ComponentTypes::Register<BackPackResorceFinder>();
}

}  // namespace Game
