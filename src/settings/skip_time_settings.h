#pragma once

// Skipping timed work: the skip-time items (resources that each skip a number of minutes), the
// groups of items that stand in for one another when change is given, what the skip tutorial
// grants, the quick-skip rule and the price curve of paying for the time left.

#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::SkipTimeResourceDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int MinutesToSkip() const { return _minutesToSkip; }

    // The localized label of the item's duration. Hours use integer division, so 90 minutes
    // read as the plural hours text with 1, as the labels were designed.
    std::string GetTimeText() const;

    template <class Self = SkipTimeResourceDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_minutesToSkip", &Self::_minutesToSkip, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    int _minutesToSkip = 0;
};

class SettingsRecords::SkipTimeTutorialSettings {
public:
    const std::vector<ResourceSet>& TutorialResourceSets() const { return _tutorialResourceSets; }

    float TutorialMinutesToSkip() const { return _tutorialMinutesToSkip; }

    template <class Self = SkipTimeTutorialSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_tutorialResourceSets", &Self::_tutorialResourceSets, kAuthored),
            Field("_tutorialMinutesToSkip", &Self::_tutorialMinutesToSkip, kAuthored)};
    }

private:
    std::vector<ResourceSet> _tutorialResourceSets;
    float _tutorialMinutesToSkip = 0;
};

class SettingsRecords::SkipTimeGroup {
public:
    const std::vector<Game::ResourceType>& ResourceTypes() const { return _resourceTypes; }

    template <class Self = SkipTimeGroup>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceTypes", &Self::_resourceTypes, kAuthored)};
    }

private:
    std::vector<Game::ResourceType> _resourceTypes;
};

// The price of paying for the time left.
class SettingsRecords::SkipTimePrice {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    // The price of skipping `totalSeconds`, in single precision: 0 for no time, 2 up to a minute,
    // then straight lines through 110 at one hour and 300 at three hours, rising by 100 every
    // seven hours after that; times the multiplier, halves rounded to even.
    int CalculatePrice(float totalSeconds) const;

    template <class Self = SkipTimePrice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_multiplier", &Self::_multiplier, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    float _multiplier = 1;
};

class SettingsRecords::SkipTimeSettings {
public:
    const std::vector<SkipTimeResourceDescriptor>& SkipTimeDesourceDescriptors() const {
        return _skipTimeDesourceDescriptors;
    }

    bool QuickSkipWithoutOverflow() const { return _quickSkipWithoutOverflow; }

    const SkipTimeTutorialSettings& GetTuturialSettings() const { return _tutorialSettings; }

    const SkipTimePrice& GetSkipTimePrice() const { return _skipTimePrice; }

    // The first descriptor of the item, or null.
    const SkipTimeResourceDescriptor*
    GetSkipTimeResourceDescrioptor(Game::ResourceType resourceType) const;

    // The items of the descriptors, in their order.
    std::vector<Game::ResourceType> GetSkipTimeResources() const;

    // The items of the first group holding the item, or null.
    const std::vector<Game::ResourceType>* GetSkipTimeGroup(Game::ResourceType resourceType) const;

    template <class Self = SkipTimeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_skipTimeDesourceDescriptors", &Self::_skipTimeDesourceDescriptors, kAuthored),
            Field("_tutorialSettings", &Self::_tutorialSettings, kAuthored),
            Field("_skipTimeGroups", &Self::_skipTimeGroups, kAuthored),
            Field("_skipTimePrice", &Self::_skipTimePrice, kAuthored),
            Field("_quickSkipWithoutOverflow", &Self::_quickSkipWithoutOverflow, kAuthored),
        };
    }

private:
    std::vector<SkipTimeResourceDescriptor> _skipTimeDesourceDescriptors;
    SkipTimeTutorialSettings _tutorialSettings;
    std::vector<SkipTimeGroup> _skipTimeGroups;
    SkipTimePrice _skipTimePrice;
    bool _quickSkipWithoutOverflow = false;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::SkipTimeSettings);

}  // namespace Game
