#pragma once

// The monuments' services of the island game: a blueprint the player cannot pay for starts the
// missions' not-enough guidance for what is missing, whose callbacks the monument hears whether
// or not a hint showed. The developer log and the analytics keep the base answers until their
// areas exist.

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
};

}  // namespace Game
