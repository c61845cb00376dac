#pragma once

// The welcome-back sign: the hero walking in opens the welcome-back screen with the sign's rows
// (unless one is open or loading), walking away closes it without giving. Once the screen gave
// them, the island's save record keeps that and the sign opens nothing more, so walking in and
// out again never gives twice.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hero_screens/loot/welcome_back_screen.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"

namespace Game {

class ResourceCollector;

class WelcomeBackScreenTrigger final : public ResourceCollectorTrigger {
public:
    void SetEarned(std::vector<Game::WelcomeBackData> earned) {
        _welcomeBackData = std::move(earned);
    }

    // The island whose record keeps the gift: the sign's scene.
    [[nodiscard]] std::string IslandId() const;

    template <class Self = WelcomeBackScreenTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Runtime::Field("_welcomeBackData", &Self::_welcomeBackData)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    std::vector<Game::WelcomeBackData> _welcomeBackData;
    bool _screenShowing = false;
};

RUNTIME_TYPE_NAME(WelcomeBackScreenTrigger, "Game.WelcomeBackScreenTrigger");

// The conversions of its fields compile once, in welcome_back_screen_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WelcomeBackScreenTrigger);

}  // namespace Game
