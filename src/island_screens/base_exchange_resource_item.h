#pragma once

// One exchange offer row: a fixed amount of a resource (the tool) for a rewarded ad or a ticket,
// or for a price in another resource, the tool's icon, an optional title and the free uses left.
// A number of uses may be free before the cooldown (minutes in the offer) locks the row; the use
// that reaches that number locks it until the window's first use plus the cooldown, and the count
// starts again once the cooldown ends. The count and the window's first use live in the save by
// "{placement}_{tool}", so a row made again goes on with them. Each use puts the tool into the
// player's storage, then raises SuccessPurchase and OnRewarded.
//
//     row->Initialize(ResourceType::Stone, rate, "ad_rewarded_notenough_event_resource",
//                     "game_event_screen", "MineTournament_PassPage");

#include <string>
#include <tuple>
#include <vector>

#include "hud/buy_something_control.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "resources/resource_set.h"
#include "settings/not_enough_screen_settings.h"

namespace Engine::UI {
class Image;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class BaseExchangeResourceItem : public BuySomethingControl {
public:
    // After each use, once the tool is in the storage.
    Runtime::Event<> SuccessPurchase;
    // (the row's world position, the granted set, the source placement)
    Runtime::Event<Engine::Vector3, const std::vector<ResourceSet>&, const std::string&> OnRewarded;

    // A shown copy of `rowTemplate` under `parent` (the root without one), initialised.
    [[nodiscard]] static Engine::Ref<BaseExchangeResourceItem>
    Create(const BaseExchangeResourceItem& rowTemplate, Engine::SceneObject* parent,
           ResourceType tool, const ResourceItemExchangeRate& exchangeRate,
           const std::string& rewardedVideoPlacement, const std::string& ticketPlacement,
           const std::string& sourcePlacement);

    // Once, before use.
    void Initialize(ResourceType tool, const ResourceItemExchangeRate& exchangeRate,
                    const std::string& rewardedVideoPlacement, const std::string& ticketPlacement,
                    const std::string& sourcePlacement);

    // The free uses before the cooldown locks the row.
    [[nodiscard]] int FreeUsesLeft() const;

    const std::string& KeyPlacement() const { return _keyPlacement; }

    // The optional title and free-uses texts of the row's scene.
    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Title() const { return _title; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& FreeAmount() const {
        return _freeAmount;
    }

    template <class Self = BaseExchangeResourceItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BuySomethingControl::Fields<Self>(),
                              std::tuple{Field("_toolIcon", &Self::_toolIcon),
                                         Field("_title", &Self::_title),
                                         Field("_freeAmount", &Self::_freeAmount)});
    }

protected:
    void OnDestroy() override;

private:
    void CountUse();
    void RefreshFreeAmount();
    [[nodiscard]] Runtime::DateTime WindowStart() const;
    void StartWindow(Runtime::DateTime time);
    void ResetAfterCooldown();

    Engine::Ref<Engine::UI::Image> _toolIcon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _freeAmount;

    ResourceType _tool = ResourceType::None;
    int _receivedCount = 0;
    std::string _sourcePlacement;
    std::string _keyPlacement;
    int _freeBeforeCooldown = 0;
    float _rewardedCooldownInSeconds = 0;
    Runtime::ScopedSubscription _bought;
    Runtime::ScopedSubscription _notEnough;
    Runtime::ScopedSubscription _cooldownEnded;
};

RUNTIME_TYPE_NAME(BaseExchangeResourceItem, "Game.BaseExchangeResourceItem");

// The conversions of the row's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BaseExchangeResourceItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BaseExchangeResourceItem);

}  // namespace Game
