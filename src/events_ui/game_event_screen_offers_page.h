#pragma once

// The offers page of the main event screen: one bundle card per bundle of the running event that
// is available when the page first shows, in the settings' order. The list scrolls only when all
// the event's bundles (available or not) would be taller than the viewport. A bought one-time
// bundle's card goes once the bundle is no longer available; any other bought bundle, and every
// card at the daily reset, refreshes its state. A bundle without a card is left alone; cards
// gone or never made come back the next time the screen opens.

#include <map>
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

namespace UI {
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace UI
}  // namespace Engine

namespace Game {

class GameEventStoreBundle;
class GameEventsController;

// Whether a list of `count` rows of `rowHeight` with `spacing` after each needs to scroll in a
// viewport of `viewportHeight`; the last unit of the list may stick out.
[[nodiscard]] bool IsGameEventOffersListScrolled(float viewportHeight, float rowHeight,
                                                 float spacing, int count);

class GameEventScreenOffersPage final : public Engine::Behaviour {
public:
    // The cards by bundle id.
    const std::map<std::string, Engine::Ref<GameEventStoreBundle>>& Bundles() const {
        return _bundles;
    }

    // The cards in the order they stand.
    [[nodiscard]] std::vector<Engine::Ref<GameEventStoreBundle>> ShownBundles() const;

    template <class Self = GameEventScreenOffersPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_bundlesRoot", &Self::_bundlesRoot),
                          Field("_bundleTemplate", &Self::_bundleTemplate),
                          Field("_scroll", &Self::_scroll), Field("_viewport", &Self::_viewport)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateBundles(GameEventsController& controller);
    void OnBundlePurchased(GameEventsController& controller, const std::string& bundleId);

    Engine::Ref<Engine::SceneObject> _bundlesRoot;
    Engine::Ref<GameEventStoreBundle> _bundleTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    std::map<std::string, Engine::Ref<GameEventStoreBundle>> _bundles;
    bool _pageWasInitialized = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventScreenOffersPage, "Game.GameEventScreenOffersPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenOffersPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenOffersPage);

}  // namespace Game
