#pragma once

// The trader of one store bundle on the island. It stands while the bundle can be bought: the
// publisher lets the player buy, the store is open, the bundle is not blocked by the settings, a
// one-use bundle was not bought yet and the bundle's cooldown after its last purchase (device
// clock) has passed. While it stands and the player walks up, its offer button floats over it (or,
// without a button, the offer is queued at once); a tap queues the offer, which opens the bundle
// screen in turn with the island's other screens and completes once that screen closed (at once
// when it could not open).
//
// One show routine runs per trader: it keeps the trader hidden while it is blocked (the first
// 0.1 s after enabling, or the cooldown), shows it, and once the offer is available presents it
// by itself once per player, after the bundle's delay, when the trader's building was bought in
// this visit (or it has none); the mark is stored either way. A purchase of a bundle with a
// cooldown restarts the routine, which hides the trader until the cooldown has passed. Disabling
// stops the routine and takes the button away.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "buildings/offer_buttons.h"
#include "buildings/offer_trader_services.h"
#include "buildings/world_button_zone.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/iap_store_bundle_type.h"
#include "world/entity_id.h"

namespace Game {

class StoreArea;

class SpecialOfferTraderTrigger final : public WorldButtonZone<SpecialOfferButton>,
                                        public SpecialOfferTraderCallbackHandler {
public:
    static constexpr const char* ActionSource = "offer_traider";
    static constexpr const char* BundleScreen = "StoreBundleScreen";
    // How long a freshly enabled trader ignores the player.
    static constexpr float kAvailableDelay = 0.1f;

    // The entity id, or empty.
    const std::string& Id() const;

    struct Setup {
        IAPStoreBundleType bundleType = IAPStoreBundleType::None;
        Engine::Ref<Engine::SceneObject> trader{};
        Engine::Ref<Engine::SceneObject> anchor{};
        bool availableAfterDelay = true;
        bool showButton = true;
        Engine::Ref<EntityId> entityId{};
        Engine::Ref<LimitedResourceReceiverBase> receiver{};
    };

    void SetUp(Setup setup);

    // Whether the trader stands, recomputed; it stands only when `isActive` and every condition
    // holds. A standing trader marks its bundle available in the store.
    void ShowTrader(bool isActive = true);

    // False only for a one-use bundle already bought.
    bool IsBundleShouldBeVisible() const;

    bool IsBlockedByCooldown() const;

    bool IsBlocked() const { return _isBlocked; }

    bool IsActive() const { return _isActive; }

    // The offer can be presented now.
    bool IsAvailable() const;

    // (Re)starts the one show routine.
    void StartShow();

    void PurchaseAndStartCooldown();

    // Closes an open bundle screen.
    void HideSpecialOffer();

    void ShowSpecialOffer(const std::string& actionSource,
                          ActionInitiator actionInitiator) override;

    // Reports the offer, then opens the bundle screen; `callback` runs when it closes, or at
    // once without a bundle record or when the screen cannot open.
    void ShowSpecialOffer(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback) override;

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _receiver; }

    template <class Self = SpecialOfferTraderTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldButtonZone<SpecialOfferButton>::Fields<Self>(),
            std::tuple{Field("_bundleType", &Self::_bundleType), Field("_trader", &Self::_trader),
                       Field("_availableAfterDelay", &Self::_availableAfterDelay),
                       Field("_showButton", &Self::_showButton),
                       Field("_entityId", &Self::_entityId), Field("_receiver", &Self::_receiver)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    // None without the bundle's store record.
    Engine::Ref<SpecialOfferButton> CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;

private:
    Engine::Routine StartShowRoutine();
    Engine::Routine UnblockRoutine();
    void OnBundlePurchased(IAPStoreBundleType type);
    void Unsubscribe();
    bool IsBundleBlocked() const;

    IAPStoreBundleType _bundleType = IAPStoreBundleType::None;
    Engine::Ref<Engine::SceneObject> _trader;
    bool _availableAfterDelay = true;
    bool _showButton = true;
    Engine::Ref<EntityId> _entityId;
    Engine::Ref<LimitedResourceReceiverBase> _receiver;

    Engine::RoutineHandle _startShowRoutine;
    bool _isOfferWithCooldown = false;
    bool _isBlocked = false;
    bool _isActive = false;
    std::optional<IAPStoreBundleSettings> _config;
    std::weak_ptr<StoreArea> _save;
    Runtime::ScopedSubscription _storeAvailable;
    Runtime::ScopedSubscription _bundlePurchased;
};

RUNTIME_TYPE_NAME(SpecialOfferTraderTrigger, "Game.SpecialOfferTraderTrigger");

// The conversions of SpecialOfferTraderTrigger's fields compile once, in special_offer_trader.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialOfferTraderTrigger);

}  // namespace Game
