/*
 * Builds the bundle cards of the running event and keeps them in step with it. The first enabling
 * that finds a controller subscribes to purchases and daily resets and then instantiates the
 * cards; later enablings leave everything as it stands. The map from bundle id to card is the
 * shared state: creation fills it, and the event handlers look cards up in it to refresh or drop
 * them. Destruction ends the subscriptions, whose callbacks work on that map.
 */
#include "events_ui/game_event_screen_offers_page.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_store_bundle.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"

namespace Game {

bool IsGameEventOffersListScrolled(float viewportHeight, float rowHeight, float spacing,
                                   int count) {
    const auto rows = static_cast<float>(std::max(0, count));
    // Each row carries one spacing, the last included: 4 rows of 100 with spacing 10 count as 440,
    // so a viewport of 438 scrolls while one of 439 does not.
    return viewportHeight < rowHeight * rows + spacing * rows - 1;
}

std::vector<Engine::Ref<GameEventStoreBundle>> GameEventScreenOffersPage::ShownBundles() const {
    std::vector<Engine::Ref<GameEventStoreBundle>> shown;
    for (const auto& [id, bundle] : _bundles) {
        shown.push_back(bundle);
    }
    // The map iterates by id, so the order on screen has to be read back from the transforms'
    // sibling indexes.
    std::ranges::sort(shown, {}, [](const Engine::Ref<GameEventStoreBundle>& bundle) {
        return bundle->SceneObject()->Transform().GetSiblingIndex();
    });
    return shown;
}

void GameEventScreenOffersPage::OnEnable() {
    const auto controller = CurrentGameEventsController();
    // Without a controller the flag stays unset, so a later enabling can still set the page up;
    // once set, it keeps a second enabling from subscribing twice.
    if (controller == nullptr || _pageWasInitialized) {
        return;
    }
    _pageWasInitialized = true;
    // The callback holds the controller weakly, because a strong pointer captured by a handler of
    // the controller's own event could keep that controller alive.
    const std::weak_ptr<GameEventsController> weak = controller;
    _subscriptions.push_back(controller->EventBundlePurchased.Subscribe(
        [this, weak](IGameEventsController&, const std::string& bundleId) {
            if (const auto events = weak.lock()) {
                OnBundlePurchased(*events, bundleId);
            }
        }));
    _subscriptions.push_back(
        controller->EventPerDayDataReset.Subscribe([this](IGameEventsController&) {
            for (const auto& [id, bundle] : _bundles) {
                bundle->UpdateState();
            }
        }));
    CreateBundles(*controller);
}

void GameEventScreenOffersPage::CreateBundles(GameEventsController& controller) {
    const std::vector<GameEventBundleSettings>& bundles = controller.GetActiveEventBundles();
    if (_scroll && _viewport && _bundleTemplate) {
        // The height comes from the template, as no card exists yet. A missing layout element or
        // layout group counts as zero; with both missing the test becomes height < -1 and the list
        // does not scroll.
        const auto element =
            _bundleTemplate->SceneObject()->GetComponent<Engine::UI::LayoutElement>();
        const auto layout =
            _bundlesRoot ? _bundlesRoot->GetComponent<Engine::UI::VerticalLayoutGroup>() : nullptr;
        _scroll->SetVertical(IsGameEventOffersListScrolled(
            _viewport->Rect().height, element ? element->PreferredHeight() : 0,
            layout ? layout->Spacing() : 0, static_cast<int>(bundles.size())));
    }
    if (!_bundleTemplate) {
        return;
    }
    for (const GameEventBundleSettings& settings : bundles) {
        // The id check also covers a bundle listed twice: the map would refuse the second card,
        // which would then stand on screen without ever being refreshed or removed.
        if (!controller.IsActiveEventBundleAvailable(settings._id)
            || _bundles.contains(settings._id)) {
            continue;
        }
        Engine::Ref<GameEventStoreBundle> bundle =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_bundleTemplate, _bundlesRoot ? &_bundlesRoot->Transform() : nullptr);
        // Activated explicitly, so a card shows even when the template itself is kept inactive.
        bundle->SceneObject()->SetActive(true);
        bundle->Initialize(settings, controller);
        _bundles.emplace(settings._id, bundle);
    }
}

void GameEventScreenOffersPage::OnBundlePurchased(GameEventsController& controller,
                                                  const std::string& bundleId) {
    const auto card = _bundles.find(bundleId);
    if (card == _bundles.end()) {
        return;
    }
    // A repeatable bundle keeps its card whatever its availability; a one-time bundle that is
    // still available matches neither branch, and its card is left untouched.
    if (!card->second->BundleSettings()._oneTime) {
        card->second->UpdateState();
    } else if (!controller.IsActiveEventBundleAvailable(bundleId)) {
        // The object is destroyed before the entry is erased, since erasing invalidates the
        // iterator that leads to it.
        Engine::Object::Destroy(card->second->SceneObject().Get());
        _bundles.erase(card);
    }
}

void GameEventScreenOffersPage::OnDestroy() {
    // The handlers capture this page, so they must not outlive it.
    _subscriptions.clear();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenOffersPage)
ENGINE_COMPONENT_TYPE(GameEventScreenOffersPage)

}  // namespace Game
