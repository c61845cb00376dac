/*
 * Turns skipped time into display text and a price, and finds which resources can skip time and
 * which belong together. The single-result lookups scan authored lists and take the first match,
 * returning pointers into the settings that are null when nothing fits. The GameSettings methods
 * at the end obtain the section from GetSkipTimeSettings() and hand its answers on unchanged.
 */
#include "settings/skip_time_settings.h"

#include "platform/engine/mathf.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

using Skip = GameSettings::SkipTimeSettings;

std::string GameSettings::SkipTimeResourceDescriptor::GetTimeText() const {
    auto& localization = Loomwork::Localization::LocalizationService::Instance();
    // Exactly 60 has its own text key, so this test is strict. The division is whole: 150 minutes
    // give 2 hours.
    if (_minutesToSkip > 60) {
        return Runtime::Format(localization.GetLocalizedString("timer_hours_many_key"),
                               _minutesToSkip / 60);
    }
    if (_minutesToSkip == 60) {
        return Runtime::Format(localization.GetLocalizedString("timer_hours_one_key"), 1);
    }
    return Runtime::Format(localization.GetLocalizedString("timer_min_key"), _minutesToSkip);
}

// A piecewise linear curve over seconds. From 60 s on, neighbouring pieces meet: 2 at 60 s, about
// 110 at 3600 s and about 300 at 10800 s, so changing one slope or start value alone opens a price
// jump at a boundary. For 1830 s the base is 2 + 1770 * 0.030508475, about 56.
int GameSettings::SkipTimePrice::CalculatePrice(float totalSeconds) const {
    const float t = totalSeconds;
    float base;
    if (t <= 0) {
        base = 0;
    } else if (t <= 60) {
        base = 2;
    } else if (t <= 3600) {
        base = 2 + (t - 60) * 0.030508475f;
    } else if (t <= 10800) {
        base = 110 + (t - 3600) * 0.02638889f;
    } else {
        base = 300 + (t - 10800) * 0.003968254f;
    }
    // Rounded once, after the multiplier, so fractions of the base still count: 56.4 at a
    // multiplier of 2 gives 113, not 112.
    return Engine::Mathf::RoundToInt(_multiplier * base);
}

const GameSettings::SkipTimeResourceDescriptor*
Skip::GetSkipTimeResourceDescrioptor(Game::ResourceType resourceType) const {
    return FirstMatch(_skipTimeDesourceDescriptors, [resourceType](const auto& descriptor) {
        return descriptor.ResourceType() == resourceType;
    });
}

std::vector<ResourceType> Skip::GetSkipTimeResources() const {
    std::vector<ResourceType> resources;
    resources.reserve(_skipTimeDesourceDescriptors.size());
    // One entry per descriptor in authored order; a type described twice is listed twice.
    for (const SkipTimeResourceDescriptor& descriptor : _skipTimeDesourceDescriptors) {
        resources.push_back(descriptor.ResourceType());
    }
    return resources;
}

const std::vector<ResourceType>* Skip::GetSkipTimeGroup(Game::ResourceType resourceType) const {
    const SkipTimeGroup* group = FirstMatch(_skipTimeGroups, [resourceType](const auto& entry) {
        return ListContains(entry.ResourceTypes(), resourceType);
    });
    // The whole group is returned, the requested type included; it is the settings' own list, not
    // a copy.
    return group == nullptr ? nullptr : &group->ResourceTypes();
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::SkipTimeSettings)

// The flattening forwarders of GameSettings.

const Skip& GameSettings::GetSkipTimeSettings() const {
    return Section(_skipTimeSettings, "_skipTimeSettings");
}

const std::vector<GameSettings::SkipTimeResourceDescriptor>&
GameSettings::SkipTimeDesourceDescriptors() const {
    return GetSkipTimeSettings().SkipTimeDesourceDescriptors();
}

bool GameSettings::QuickSkipWithoutOverflow() const {
    return GetSkipTimeSettings().QuickSkipWithoutOverflow();
}

std::vector<ResourceType> GameSettings::GetSkipTimeResources() const {
    return GetSkipTimeSettings().GetSkipTimeResources();
}

const GameSettings::SkipTimeResourceDescriptor*
GameSettings::GetSkipTimeResourceDescrioptor(ResourceType resourceType) const {
    return GetSkipTimeSettings().GetSkipTimeResourceDescrioptor(resourceType);
}

const std::vector<ResourceType>* GameSettings::GetSkipTimeGroup(ResourceType resourceType) const {
    return GetSkipTimeSettings().GetSkipTimeGroup(resourceType);
}

const GameSettings::SkipTimePrice& GameSettings::GetSkipTimePrice() const {
    return GetSkipTimeSettings().GetSkipTimePrice();
}

const GameSettings::SkipTimeTutorialSettings& GameSettings::GetSkipTimeTuturialSettings() const {
    return GetSkipTimeSettings().GetTuturialSettings();
}

}  // namespace Game
