#pragma once

// The traders that sell a paid resource offer and open the VIP stores:
// - ResourceOfferTraderTrigger sells one resource offer of the store's catalogue. A trader whose
//   offer cannot be sold at all (no store, a blocked offer, no record or no rewards) is switched
//   off when it is made. Otherwise it walks in (scales up, its zone and obstacle on) while the
//   offer may be sold and walks out for the offer's cooldown after a purchase (device clock); a
//   return timer in real time brings it back and forgets the purchase time in the save. The
//   offer is recorded as shown one frame after an enable that found the trader standing, and it
//   presents itself once per player, after its delay, at a building bought in this visit (or a
//   trader without a building); the mark is stored either way.
// - VipOfferTraderTrigger and MinerVipOfferTraderTrigger (on BaseVipOfferTraderTrigger) open the
//   VIP store and the miner VIP store.
// - StarterPackTraderController (on the same base) opens the store's starter-pack screen; its
//   button shows only while the pack is on sale and goes once the pack is bought.
// Walking up shows the trader's button; a tap queues the offer on the island's action queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/offer_buttons.h"
#include "buildings/offer_trader_services.h"
#include "buildings/world_button_zone.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"

namespace Game {

class ResourceOfferTraderTrigger final : public WorldButtonZone<ResourceSpecialOfferButton>,
                                         public SpecialOfferTraderCallbackHandler {
public:
    static constexpr const char* ActionSource = "offer_traider";
    static constexpr const char* OfferScreen = "ResourceOfferScreen";
    static constexpr float kWalkSeconds = 0.2f;

    struct Setup {
        std::string offerId{};
        Engine::Ref<Engine::SceneObject> anchor{};
        Engine::Ref<Engine::SphereCollider> collider{};
        Engine::Ref<Engine::SceneObject> viewBase{};
        Engine::Ref<Engine::SceneObject> navMeshObstacle{};
        Engine::Ref<LimitedResourceReceiverBase> receiver{};
    };

    void SetUp(Setup setup);

    // The offer's rewards (none without a record).
    const std::vector<StoreScreenRewardSettings>& Rewards() const;

    // The trader's title in the resource hints: the settings' override of the offer, else the
    // default resource offer title.
    const std::string& TragerTypeLocalizeKey() const;

    bool IsAllowedWithConfig() const;

    // Allowed by config, and no purchase time is stored or its cooldown has passed.
    bool IsAllowedWithTimer();

    // Shows or hides the trader by IsAllowedWithTimer and starts the return timer while the offer
    // cools down; returns IsAllowedWithTimer.
    bool UpdateState();

    bool IsActive() const { return _isActive; }

    void ShowSpecialOffer(const std::string& actionSource,
                          ActionInitiator actionInitiator) override;

    // Opens the offer screen; once it closed the trader's state is refreshed (a bought offer with
    // a cooldown walks out and takes its button) and `callback` runs. At once when the offer
    // cannot be sold or the screen cannot open.
    void ShowSpecialOffer(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback) override;

    template <class Self = ResourceOfferTraderTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldButtonZone<ResourceSpecialOfferButton>::Fields<Self>(),
                              std::tuple{Field("_offerId", &Self::_offerId),
                                         Field("_collider", &Self::_collider),
                                         Field("_viewBase", &Self::_viewBase),
                                         Field("_navMeshObstacle", &Self::_navMeshObstacle),
                                         Field("_receiver", &Self::_receiver)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    // In the offer's colour from the settings (blue without one); the offer is recorded as shown.
    Engine::Ref<ResourceSpecialOfferButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;

private:
    void SetTraderVisibility(bool isActive);
    Engine::Routine ActivateAfterTimer();
    Engine::Routine OnEnableRoutine();
    void RecordShown() const;

    std::string _offerId;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _viewBase;
    Engine::Ref<Engine::SceneObject> _navMeshObstacle;
    Engine::Ref<LimitedResourceReceiverBase> _receiver;

    std::optional<IAPResourceOfferSettings> _config;
    std::optional<Runtime::DateTime> _availabilityTime;
    Engine::RoutineHandle _onEnableRoutine;
    Engine::RoutineHandle _timerRoutine;
    bool _isActive = false;
};

class BaseVipOfferTraderTrigger : public WorldButtonZone<ShopOfferButton>,
                                  public SpecialOfferTraderCallbackHandler {
public:
    static constexpr const char* ActionSource = "offer_traider";

    virtual ShopOfferButtonType ButtonType() const = 0;

    void ShowSpecialOffer(const std::string& actionSource,
                          ActionInitiator actionInitiator) override;

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<ShopOfferButton> CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
};

// Opens the VIP store with the settings' default VIP products.
class VipOfferTraderTrigger final : public BaseVipOfferTraderTrigger {
public:
    ShopOfferButtonType ButtonType() const override { return ShopOfferButtonType::VIP; }

    using BaseVipOfferTraderTrigger::ShowSpecialOffer;

    void ShowSpecialOffer(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback) override;

    template <class Self = VipOfferTraderTrigger>
    static constexpr auto Fields() {
        return BaseVipOfferTraderTrigger::Fields<Self>();
    }
};

// Opens the miner VIP store with the mine mini-game's VIP products.
class MinerVipOfferTraderTrigger final : public BaseVipOfferTraderTrigger {
public:
    ShopOfferButtonType ButtonType() const override { return ShopOfferButtonType::MinerVIP; }

    using BaseVipOfferTraderTrigger::ShowSpecialOffer;

    void ShowSpecialOffer(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback) override;

    template <class Self = MinerVipOfferTraderTrigger>
    static constexpr auto Fields() {
        return BaseVipOfferTraderTrigger::Fields<Self>();
    }
};

class StarterPackTraderController final : public BaseVipOfferTraderTrigger {
public:
    static constexpr const char* StarterPackScreen = "StarterPackScreen";

    ShopOfferButtonType ButtonType() const override { return ShopOfferButtonType::StarterPack; }

    using BaseVipOfferTraderTrigger::ShowSpecialOffer;

    void ShowSpecialOffer(const std::string& actionSource, ActionInitiator actionInitiator,
                          std::function<void()> callback) override;

    template <class Self = StarterPackTraderController>
    static constexpr auto Fields() {
        return BaseVipOfferTraderTrigger::Fields<Self>();
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
};

RUNTIME_TYPE_NAME(ResourceOfferTraderTrigger, "Game.ResourceOfferTraderTrigger");
RUNTIME_TYPE_NAME(BaseVipOfferTraderTrigger, "Game.BaseVipOfferTraderTrigger");
RUNTIME_TYPE_NAME(VipOfferTraderTrigger, "Game.VipOfferTraderTrigger");
RUNTIME_TYPE_NAME(MinerVipOfferTraderTrigger, "Game.MinerVipOfferTraderTrigger");
RUNTIME_TYPE_NAME(StarterPackTraderController, "Game.StarterPackTraderController");

// The conversions of these components' fields compile once, in resource_offer_traders.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferTraderTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VipOfferTraderTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinerVipOfferTraderTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StarterPackTraderController);

}  // namespace Game
