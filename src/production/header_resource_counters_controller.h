#pragma once

// The currency counters of the HUD header (tickets, scrolls, gems, money) and when they show:
// money always; tickets while the player holds some; gems and scrolls from the first time the
// player owns any, for good (the save keeps that they were shown), also at 0. These counters
// are the only writers of the currencies' numbers on the HUD; while the flying currency is on its
// way to one, the counter holds the number it showed before the gain.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"
#include "resources/resource_type.h"

namespace Game {

class HeaderResourceCountersController final : public Engine::Behaviour {
public:
    void SetCounters(Engine::Ref<ResourceIndicator> tickets, Engine::Ref<ResourceIndicator> scrolls,
                     Engine::Ref<ResourceIndicator> gems, Engine::Ref<ResourceIndicator> money) {
        _ticketsCounter = std::move(tickets);
        _scrollsCounter = std::move(scrolls);
        _gemsCounter = std::move(gems);
        _moneyCounter = std::move(money);
    }

    // Once until Deinit: every counter shows the player's count and the save's changes are
    // followed.
    void Init();

    void Deinit();

    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    void CurrencyChanged(int currency, int count, int difference, const std::string& placement);

    // The counter of `type` shows `shown` and follows no change until as many releases as holds;
    // the last release shows the player's count (with its bounce). Nothing before Init or for a
    // type without a counter.
    void Hold(ResourceType type, int shown);
    void Release(ResourceType type);

    [[nodiscard]] bool IsHolding() const { return !_holds.empty(); }

    template <class Self = HeaderResourceCountersController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_ticketsCounter", &Self::_ticketsCounter),
                          Field("_scrollsCounter", &Self::_scrollsCounter),
                          Field("_gemsCounter", &Self::_gemsCounter),
                          Field("_moneyCounter", &Self::_moneyCounter)};
    }

protected:
    void OnEnable() override { Init(); }

    void OnDisable() override { Deinit(); }

private:
    void InitializeCounter(const Engine::Ref<ResourceIndicator>& counter);
    // The header's counter of that type; null for other types.
    const Engine::Ref<ResourceIndicator>* CounterOf(ResourceType type) const;
    static int PlayerCount(ResourceType type);
    void UpdateCounter(ResourceType type, int count);
    // Shown from the first count above 0 or the save's flag on; never hidden after. True when
    // the visibility was decided now (the caller stores it in the save's flag).
    [[nodiscard]] static bool ShowOnceOwned(ResourceIndicator& counter, int count, bool& visible,
                                            bool enabledInSave);

    Engine::Ref<ResourceIndicator> _ticketsCounter;
    Engine::Ref<ResourceIndicator> _scrollsCounter;
    Engine::Ref<ResourceIndicator> _gemsCounter;
    Engine::Ref<ResourceIndicator> _moneyCounter;
    bool _inited = false;
    bool _isScrollsCounterVisible = false;
    bool _isGemsCounterVisible = false;
    // The flights on their way to each held counter.
    std::map<ResourceType, int> _holds;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    Runtime::ScopedSubscription _currencySubscription;
};

RUNTIME_TYPE_NAME(HeaderResourceCountersController, "Game.HeaderResourceCountersController")

// The conversions of HeaderResourceCountersController's fields compile once, in
// header_resource_counters_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeaderResourceCountersController);

}  // namespace Game
