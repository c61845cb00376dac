/*
 * Supplies the defaults and number helpers that production buildings share, reading bonuses and
 * rates afresh on each call and falling back to neutral values when gameplay data or settings are
 * absent.
 */
#include "production/base_processing_factory.h"

#include <algorithm>
#include <cmath>

#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/gameplay_data.h"

namespace Game {

ResourceType BaseProcessingFactory::GetResourceType() const {
    std::vector<ResourceType> targets = TargetResourceTypes();
    return targets.empty() ? ResourceType::Money : targets.front();
}

Engine::Transform& BaseProcessingFactory::CameraTarget() const {
    return _cameraTarget ? _cameraTarget->Transform() : Transform();
}

int BaseProcessingFactory::GetFactoryProduceBonus(ResourceType type) {
    auto data = GameplayData::Instance();
    return data ? data->GetFactoryProduceBonus(type) : 0;
}

float ProduceTimeMultiplier(ResourceType type) {
    auto data = GameplayData::Instance();
    return data ? data->GetResourceProduceTimeDeduceMultyplier(type) : 1;
}

int CapacityLimit(float value) {
    // Written as a negation so that NaN, for which every comparison is false, also ends up as 0.
    if (!(value > 0)) {
        return 0;
    }
    // Compared as double because a float would round 2147483647 up and overflow the cast; 7.9
    // gives 7.
    return static_cast<int>(std::min(std::trunc(static_cast<double>(value)), 2147483647.0));
}

float ConversionInterval(ResourceType to) {
    const auto* settings = GameSettings::Get().GetResourceMineSettings(to);
    double rate = settings != nullptr ? settings->ResourcesPerMinute() : 0;
    // A zero rate is rejected by the checks below; 30 per minute gives 2 seconds.
    double interval = 60.0 / rate;
    return std::isfinite(rate) && rate > 0 && std::isfinite(interval) ? static_cast<float>(interval)
                                                                      : 0;
}

RUNTIME_ENUM_MEMBERS(ResourceProcessingFactoryAction, InputResource, StartWork, Process, StopWork)

}  // namespace Game
