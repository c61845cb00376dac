#pragma once

// The arithmetic of skipping time with skip items (resources that each stand for a number of
// minutes, their worths and groups set in the settings): which held items a quick skip spends so
// that the time left is covered, which smaller items of the same group go back as change for the
// minutes spent beyond the end, and charging such a choice to "PlayerStorage".

#include <map>
#include <span>
#include <string>

#include "buildings/skip_time_parameters.h"
#include "resources/resource_type.h"

namespace Game {

// One offered skip item: how many the player holds and the minutes one skips.
struct SkipTimeScreenModuleData {
    int Count = 0;
    int MinutesToSkip = 0;
    Game::ResourceType ResourceType = Game::ResourceType::None;
};

// A quick-skip choice: the minutes the timer advances by, the items taken and the change given.
struct QuickSkipResources {
    int MinutesToSkip = 0;
    std::map<ResourceType, int> ToSpend;
    std::map<ResourceType, int> ToReturn;
};

class SkipTimeHelper {
public:
    SkipTimeHelper() = delete;

    // The choice for the timer's time left: every held item but the smallest of an attempt takes
    // the whole multiples that fit the time still open and the smallest covers the rest (over by
    // less than one item); when the smallest cannot finish, the next attempt drops it. With
    // `shouldSkipWithoutOverflow` and no covering attempt, everything held is spent. A timer that
    // has run out gives no choice. True when something is to be spent.
    [[nodiscard]] static bool
    GetResourcesForQuickSkip(const IQuickSkipParameters& parameters,
                             std::span<const SkipTimeScreenModuleData> skipData,
                             bool shouldSkipWithoutOverflow, QuickSkipResources& result);

    // Turns `timeDelta` surplus minutes into change items of the group of `selectedResourceType`,
    // largest worth first and only worths strictly below the surplus; `timeDelta` keeps the
    // minutes no item covers. True when some item is returned.
    [[nodiscard]] static bool GetChange(ResourceType selectedResourceType, int& timeDelta,
                                        std::map<ResourceType, int>& resourcesToReturn);

    // Takes the items to spend from "PlayerStorage" (reporting each), then gives the change,
    // forced, as it replaces value just spent. Nothing changes, and the answer is false, when the
    // player no longer holds every item to spend. The caller advances the timer afterwards.
    [[nodiscard]] static bool ChargeResources(const QuickSkipResources& quickSkipResources,
                                              int totalMinutesLeft, const std::string& placement);
};

}  // namespace Game
