#pragma once

// The hub trader's store: a short row of time-limited products drawn from the settings' hub
// store list, the shown slots and each product's purchase record kept in the save. Each card buys
// and counts its purchases itself; the store swaps a card that is sold out or whose period ended
// for the save's next free product, shows one counter per price resource of the shown cards and,
// short of a price, bounces that counter and opens the resources hint on the store for the
// missing amount.
//
//     "Hub_Trader" in Hub opens it by name behind the raid loader.

#include <tuple>
#include <vector>

#include "extensions/core/template_list.h"
#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_store_item.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_counters_list.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"
#include "world/entity_id.h"

namespace Game {

class SphereStoreItemsList final : public Tarn::TemplateList<HubStoreItem> {};

RUNTIME_TYPE_NAME(SphereStoreItemsList, "Game.SphereStoreItemsList");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereStoreItemsList);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereStoreItemsList);

class SpheresStoreScreen final
    : public PopupScreen<SpheresStoreScreen, Loomwork::UI::UntypedScreenValue,
                         Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* Placement = "hub_exchange_store";
    static constexpr const char* ShortageSource = "HubTrader";
    static constexpr float FirstCardDelay = 0.25f;
    static constexpr float CardDelayStep = 0.1f;
    // How far the row rises above a shown ad banner.
    static constexpr float BannerLift = 150;
    static constexpr float ShortBounceSeconds = 0.3f;

    using PopupScreen::Close;

    const Engine::Ref<SphereStoreItemsList>& Items() const { return _items; }

    const Engine::Ref<ResourceCountersList>& Counters() const { return _counters; }

    template <class Self = SpheresStoreScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_playerStorageId", &Self::_playerStorageId),
                          Field("_counters", &Self::_counters), Field("_items", &Self::_items)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnClosing() override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

private:
    void UpdateCounters();
    // A sold-out card, or one whose period ended, takes the slot's next product.
    void Refresh(HubStoreItem& item);
    void OnBought(HubStoreItem& item);
    void OnNotEnoughResources(HubStoreItem& item);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<EntityId> _playerStorageId;
    Engine::Ref<ResourceCountersList> _counters;
    Engine::Ref<SphereStoreItemsList> _items;
    std::vector<Runtime::ScopedSubscription> _itemEvents;
};

RUNTIME_TYPE_NAME(SpheresStoreScreen, "Game.SpheresStoreScreen");

// The conversions of the screen's fields compile once, in spheres_store_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpheresStoreScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SpheresStoreScreen);

}  // namespace Game
