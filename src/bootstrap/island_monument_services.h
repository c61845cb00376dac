#pragma once

// The monuments' services of the island game: a blueprint the player cannot pay for starts the
// missions' not-enough guidance for what is missing, whose callbacks the monument hears whether
// or not a hint showed; a crafted blueprint goes to the game event log. The analytics keep the
// base answers until their area exists.

#include <string_view>

#include "settings/monument_settings.h"

namespace Game {

class IslandMonumentServices final : public IMonumentServices {
public:
    void NotEnoughSomething(ResourceType resource, int amount, const Callback& startHintCallback,
                            const Callback& hintCallback, std::string_view source) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void
    TrackMonumentBlueprintPurchase(std::string_view monumentId,
                                   const std::vector<std::pair<ResourceType, int>>& price) override;
    void TrackMonumentBuildOrUpgrade(std::string_view monumentId, int level,
                                     std::string_view source, bool built,
                                     int secondsSinceLastUpgrade, int secondsSinceAvailable,
                                     int secondsSinceAnyUpgrade) override;

    // "FossilBlueprintPurchase" with the monument id; another name is no event of the log.
    void LogDevEvent(std::string_view eventName, std::string_view value) override;
};

}  // namespace Game
