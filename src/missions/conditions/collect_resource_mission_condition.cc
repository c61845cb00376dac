#include "missions/conditions/collect_resource_mission_condition.h"

#include <algorithm>
#include <array>

#include "platform/runtime/saturating_math.h"
#include "save/game_save_data.h"
#include "settings/mission_settings.h"

namespace Game {

const std::string& CollectResourceMissionCondition::GetLocalizationKey(Game::ResourceType type) {
    return GameSettings::Get().MissionSettingsInternal().GetResourceMissionTaskKey(type);
}

bool CollectResourceMissionCondition::IsIgnoredPlacement(std::string_view placement) {
    static constexpr std::array<std::string_view, 3> kIgnored{
        "inventory_screen_dropped_resource", "container_move", "inventory_screen_drop"};
    return std::ranges::find(kIgnored, placement) != kIgnored.end();
}

void CollectResourceMissionCondition::OnInitialize() {
    auto save = GameSaveData::Instance();
    if (save == nullptr) {
        return;
    }
    if (!IgnorePreviousReachedTarget()) {
        SetCurrentValue(
            std::max(CurrentValue(), save->GetResource(_playerStorageName, _resourceType)));
    }
    if (WasPerformed()) {
        return;
    }
    _subscription.Subscribe(save, _playerStorageName, this,
                            &CollectResourceMissionCondition::OnResourceUpdated);
}

void CollectResourceMissionCondition::OnDeInitialize() {
    _subscription.Unsubscribe();
}

void CollectResourceMissionCondition::OnResourceUpdated(Game::ResourceType type, int count,
                                                        int previous,
                                                        const std::string& placement) {
    const int gain = count - previous;
    if (gain > 0 && type == _resourceType && !IsIgnoredPlacement(placement)) {
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), gain));
    }
}

}  // namespace Game
