/*
 * Fills the trader's row from the save on load, wires each new card's events and derives the
 * counters from the prices the cards hold. Sold-out and expired cards both go through Refresh,
 * which asks the card for its next product and then rebuilds the counters, as the new price may be
 * in another resource. A press short of the price ends in OnNotEnoughResources, which buys nothing
 * itself. The subscriptions in _itemEvents connect the cards to these handlers and are dropped on
 * closing and on destroy.
 */
#include "hero_screens/raid_hub/spheres_store_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "hud/ads_banner.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/widget_helpers.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void SpheresStoreScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _itemEvents.clear();
    const auto hub = CurrentSaveArea<ArenaHubArea>();
    if (_items && hub) {
        // The slot list first: reading it may rebuild the purchase records it points into.
        const std::vector<std::int32_t> shown = hub->GetArenaHubStoreActiveProductsIdx();
        // The callback refers to the local hub, so it may run only while this function does.
        _items->Init(shown, [this, &hub](HubStoreItem& item, std::int32_t idx, int, bool isNew) {
            if (TimeLimitedPurchaseData* record = hub->FindArenaHubStorePurchaseData(idx)) {
                item.Init(idx, *record, Placement);
            }
            if (isNew) {
                _itemEvents.push_back(
                    item.Bought.Subscribe([this](HubStoreItem& card) { OnBought(card); }));
                _itemEvents.push_back(item.NotEnoughResources.Subscribe(
                    [this](HubStoreItem& card) { OnNotEnoughResources(card); }));
                _itemEvents.push_back(
                    item.TimerEnded.Subscribe([this](HubStoreItem& card) { Refresh(card); }));
            }
        });
    }
    // Comes after the cards are set up, because the counters are read from their prices.
    UpdateCounters();
    CloseOnPress(_closeButton);
    if (_items && AdsBanner::IsActive()) {
        if (const auto row = _items->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            // The lift is added to the row's present position: a row at y 20 moves to 170.
            const Engine::Vector2 at = row->AnchoredPosition();
            row->SetAnchoredPosition({at.x, at.y + BannerLift});
        }
    }
    if (_items) {
        // The cards come in one after another: the first after 0.25 s, the second after 0.35 s,
        // the third after 0.45 s.
        for (int index = 0; index < _items->Count(); ++index) {
            (*_items)[index]->AnimateIn(FirstCardDelay + CardDelayStep * static_cast<float>(index));
        }
    }
    PopupScreen::OnLoaded(parameters);
    AnalyticsHelper::SphereMarketOpen();
    PopWindowIn();
}

void SpheresStoreScreen::UpdateCounters() {
    if (!_counters) {
        return;
    }
    // Price resources in the order of the cards, each once; a card whose price type is None adds
    // nothing.
    std::vector<ResourceType> prices;
    if (_items) {
        for (int index = 0; index < _items->Count(); ++index) {
            const ResourceType type = (*_items)[index]->PriceType();
            if (type != ResourceType::None
                && std::find(prices.begin(), prices.end(), type) == prices.end()) {
                prices.push_back(type);
            }
        }
    }
    _counters->ClearElements();
    _counters->Init(prices, [this](ResourceCounter& counter, ResourceType type, int, bool) {
        counter.SceneObject()->SetName(std::string(Runtime::EnumName(type)));
        counter.SetResourceType(type);
        counter.Initialize(_playerStorageId);
    });
}

void SpheresStoreScreen::Refresh(HubStoreItem& item) {
    // The answer may come after the screen is gone, so the callback holds a reference it can test
    // instead of a bare this.
    item.UpdateProduct([self = Engine::Ref<SpheresStoreScreen>::From(this)] {
        if (self) {
            self->UpdateCounters();
        }
    });
}

void SpheresStoreScreen::OnBought(HubStoreItem& item) {
    // A product with a limit of 2 stays after its first purchase and is swapped after its second.
    if (!item.IsAvailablePurchases()) {
        Refresh(item);
    }
}

void SpheresStoreScreen::OnNotEnoughResources(HubStoreItem& item) {
    const ResourceType type = item.PriceType();
    if (_counters) {
        for (const Engine::Ref<ResourceCounter>& counter : *_counters) {
            // Counter types are unique, so the first active match is enough.
            if (counter->SceneObject()->ActiveSelf() && counter->GetResourceType() == type) {
                Bounce(counter->Transform(), 1, ShortBounceSeconds);
                break;
            }
        }
    }
    const auto bag = CurrentSaveArea<ResourceStorageArea>();
    const int held = bag ? bag->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
    // A negative holding counts as 0, and a surplus gives 0: price 3 with 1 held leaves 2 missing.
    const int missing = std::max(0, item.PriceAmount() - std::max(0, held));
    NotEnough::FocusOn(NotEnough::HintType::Store, type, missing, nullptr, nullptr, ShortageSource);
}

void SpheresStoreScreen::OnClosing() {
    _itemEvents.clear();
}

void SpheresStoreScreen::OnDestroy() {
    _itemEvents.clear();
    if (_counters) {
        // The bounce tween is keyed by the counter's transform and must not outlive it.
        for (const Engine::Ref<ResourceCounter>& counter : *_counters) {
            Engine::Tweens::Kill(&counter->Transform());
        }
    }
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(SphereStoreItemsList)
ENGINE_COMPONENT_TYPE(SphereStoreItemsList)
RUNTIME_RECORD_CONVERSIONS(SpheresStoreScreen)
ENGINE_COMPONENT_TYPE(SpheresStoreScreen)

}  // namespace Game
