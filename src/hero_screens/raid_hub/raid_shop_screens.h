#pragma once

// The raid hub's two stalls: the heal shop sells health potions, the orb-shard shop orb shards.
// Each shows a free offer for a rewarded video (or a ticket) with a cooldown, a small and a big
// pack for a resource price. The goods go into the player's storage forced, so a paid purchase
// is never lost to a full backpack; a pack without a price in the settings is shown unavailable.
// Short of a price, the store opens on the section that sells it. Only the orb-shard shop's packs
// cool down, each on its own slot of the save, and only it reports its opening and purchases.
//
//     BuildingScreens' "RaidHealShopScreen" / "RaidOrbsShardsShopScreen" open them by name.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class BuySomethingControl;

// One stall's goods, prices, placements and saved times, read from the settings and the save.
struct RaidShopSetup {
    struct Pack {
        int quantity = 0;
        ResourceType priceType = ResourceType::None;
        int priceAmount = 0;
        std::string slot;
        // The save's slot of its cooldown; none below 0.
        int cooldownSlot = -1;
    };

    ResourceType sold = ResourceType::None;
    int rewardQuantity = 0;
    float cooldown = 0;
    std::string adPlacement;
    std::string ticketPlacement;
    std::string rewardSlot;
    Pack small;
    Pack big;
    std::string pricePlacement;
    std::string shortageSource;
    std::function<Runtime::DateTime(int slot)> readTime;
    std::function<void(int slot, Runtime::DateTime)> writeTime;
    // After the goods were added: the stall's report, if it has one.
    std::function<void(const std::string& slot, int count)> bought;
};

// The shipped stalls' setups over the current settings and save.
[[nodiscard]] RaidShopSetup HealShopSetup();
[[nodiscard]] RaidShopSetup OrbsShardsShopSetup();

// The part both stalls share; `TScreen` names the scene.
template <class TScreen>
class RaidShopScreen : public PopupScreen<TScreen, Loomwork::UI::UntypedScreenValue,
                                          Loomwork::UI::UntypedScreenValue> {
    using Base =
        PopupScreen<TScreen, Loomwork::UI::UntypedScreenValue, Loomwork::UI::UntypedScreenValue>;

public:
    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;
    static constexpr const char* PurchasePlacement = "shop_purchase";

    using Base::Close;

    const Engine::Ref<BuySomethingControl>& Rewarded() const { return _buyRewarded; }

    const Engine::Ref<BuySomethingControl>& SmallPack() const { return _buySmallPack; }

    const Engine::Ref<BuySomethingControl>& BigPack() const { return _buyBigPack; }

    template <class Self = TScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_buyRewarded", &Self::_buyRewarded),
                          Field("_buySmallPack", &Self::_buySmallPack),
                          Field("_buyBigPack", &Self::_buyBigPack)};
    }

protected:
    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<BuySomethingControl> _buyRewarded;
    Engine::Ref<BuySomethingControl> _buySmallPack;
    Engine::Ref<BuySomethingControl> _buyBigPack;
    std::vector<Runtime::ScopedSubscription> _controls;
};

// Sets the three controls up for `setup`, the goods and the shortage wired; the subscriptions go
// into `subscriptions`.
void InitRaidShopControls(const RaidShopSetup& setup, BuySomethingControl* rewarded,
                          BuySomethingControl* small, BuySomethingControl* big,
                          std::vector<Runtime::ScopedSubscription>& subscriptions);

class RaidHealShopScreen final : public RaidShopScreen<RaidHealShopScreen> {
protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    friend class RaidShopScreen<RaidHealShopScreen>;
};

class RaidOrbsShardsShopScreen final : public RaidShopScreen<RaidOrbsShardsShopScreen> {
protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    friend class RaidShopScreen<RaidOrbsShardsShopScreen>;
};

RUNTIME_TYPE_NAME(RaidHealShopScreen, "Game.RaidHealShopScreen");
RUNTIME_TYPE_NAME(RaidOrbsShardsShopScreen, "Game.RaidOrbsShardsShopScreen");

// The conversions of the screens' fields compile once, in raid_shop_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaidHealShopScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaidHealShopScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaidOrbsShardsShopScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaidOrbsShardsShopScreen);

}  // namespace Game
