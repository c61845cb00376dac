#pragma once

// The race screen's footer: the clan's league, the missions taken today over the day's
// allowance, the race's rewards reached over those of the league, each a "count/limit" label on
// the tab it belongs to ("--" for a count not known), the info button that opens the race's
// information popup, and the shade that locks it while a page loads.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Sunmeadow::UI::RichText {
class LimitedCounterView;
class ResourceCounter;
}  // namespace Sunmeadow::UI::RichText

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Regatta {

class LeagueIndicator;
struct RegattaLeagueData;

class RegattaFooter final : public Engine::Behaviour {
public:
    enum class FooterType : std::int32_t {
        Missions = 0,
        Rewards = 1,
        Leaderboards = 2,
        Store = 3
    };

    FooterType Type() const { return _type; }

    // The counters' texts while shown, else empty.
    [[nodiscard]] std::string MissionsCounterText() const;
    [[nodiscard]] std::string RewardsCounterText() const;
    // The store's currency as the counter shows it ("Money 169") while shown, else empty.
    [[nodiscard]] std::string StoreCounterText() const;
    [[nodiscard]] bool IsLocked() const;

    const Engine::Ref<LeagueIndicator>& League() const { return _leagueIndicator; }

    void SetLocked(bool locked);
    // Shows that league; none leaves the one shown.
    void SetStatus(const RegattaLeagueData* league);
    void SetMissionsCounter(int taken, int total);
    void SetRewardsCounter(int taken, int total);
    void SetFooterType(FooterType type);

    template <class Self = RegattaFooter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_leagueIndicator", &Self::_leagueIndicator),
                          Field("_missionsCounter", &Self::_missionsCounter),
                          Field("_rewardsCounter", &Self::_rewardsCounter),
                          Field("_storeResourceCounter", &Self::_storeResourceCounter),
                          Field("_twoCountersSpacer", &Self::_twoCountersSpacer),
                          Field("_lockingShade", &Self::_lockingShade),
                          Field("_infoButton", &Self::_infoButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<LeagueIndicator> _leagueIndicator;
    Engine::Ref<Sunmeadow::UI::RichText::LimitedCounterView> _missionsCounter;
    Engine::Ref<Sunmeadow::UI::RichText::LimitedCounterView> _rewardsCounter;
    // What the player holds of the store's currency, beside the missions and on the store tab.
    Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> _storeResourceCounter;
    Engine::Ref<Engine::SceneObject> _twoCountersSpacer;
    Engine::Ref<Engine::SceneObject> _lockingShade;
    Engine::Ref<Loomwork::UI::LoomButton> _infoButton;
    std::vector<Runtime::ScopedSubscription> _taps;
    FooterType _type = FooterType::Missions;
};

RUNTIME_TYPE_NAME(RegattaFooter, "Game.Regatta.RegattaFooter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaFooter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaFooter);

}  // namespace Game::Regatta
