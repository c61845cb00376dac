#pragma once

// The VIP chest's panel and its badge. The panel shows the countdown to the chest of its id or
// its ready state and opens it: the chest of the same id in the reward chest settings goes to the
// player's storage at once and then shows on the chest loot screen, and the chest is ready again
// at the descriptor's local hour one period later. A chest id without an active descriptor hides
// the panel, its additional objects and every badge of the id.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/chest_loot_screen_color_scheme.h"

namespace Game {

class VipChestContainer;

class VIPChest final : public Engine::Behaviour {
public:
    static constexpr const char* Default = "vip_chest";
    static constexpr const char* Miner = "miner_vip_chest";
    static constexpr const char* Townhall = "townhall_chest";
    static constexpr const char* WaitMessageKey = "wait_please_key";
    static constexpr const char* RewardTitleKey = "your_reward_key";
    static constexpr float WaitMessageSeconds = 0.8f;

    // What an opening gave and when the chest is ready again.
    struct Opening {
        std::string Id;
        Runtime::OrderedMap<ResourceType, int> Content;
        Runtime::DateTime NextReadyTime;
    };

    // What the panel shows after each change: ready, or the countdown's text.
    struct Shown {
        std::string Id;
        bool Ready = false;
        std::string Countdown;
    };

    static Runtime::Event<const Opening&>& Opened();
    static Runtime::Event<const Shown&>& StateShown();

    const std::string& Id() const { return _id; }

    // The button's action: the wait message while the chest is not ready, else the opening.
    void CollectVipChest();

    // Makes the chest ready at once (the smallest storable time).
    void SetVipChestReady();

    // Scene configuration.
    struct Parts {
        std::string id = Default;
        Engine::Ref<Engine::UI::UIText> timer;
        Engine::Ref<Engine::SceneObject> readyLabel;
        Engine::Ref<Engine::UI::Button> collectVipChestButton;
        std::vector<Engine::Ref<Engine::SceneObject>> additionalObjects;
    };

    void SetParts(Parts parts) {
        _id = std::move(parts.id);
        _timer = std::move(parts.timer);
        _readyLabel = std::move(parts.readyLabel);
        _collectVipChestButton = std::move(parts.collectVipChestButton);
        _additionalObjects = std::move(parts.additionalObjects);
    }

    template <class Self = VIPChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id),
                          Field("_timer", &Self::_timer),
                          Field("_getText", &Self::_getText),
                          Field("_readyLabel", &Self::_readyLabel),
                          Field("_vipShineFX", &Self::_vipShineFX),
                          Field("_icon", &Self::_icon),
                          Field("_collectVipChestButton", &Self::_collectVipChestButton),
                          Field("_additionalObjects", &Self::_additionalObjects),
                          Field("_notReadyIcon", &Self::_notReadyIcon),
                          Field("_readyIcon", &Self::_readyIcon),
                          Field("_animator", &Self::_animator),
                          Field("_vipChestColorScheme", &Self::_vipChestColorScheme)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyState(bool ready);
    void ShowCountdown();

    std::string _id = Default;
    Engine::Ref<Engine::UI::UIText> _timer;
    Engine::Ref<Engine::UI::UIText> _getText;
    Engine::Ref<Engine::SceneObject> _readyLabel;
    Engine::Ref<Engine::SceneObject> _vipShineFX;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Button> _collectVipChestButton;
    std::vector<Engine::Ref<Engine::SceneObject>> _additionalObjects;
    Engine::Ref<Engine::Sprite> _notReadyIcon;
    Engine::Ref<Engine::Sprite> _readyIcon;
    Engine::Ref<Engine::Animator> _animator;
    ChestLootScreenColorSchemeReference _vipChestColorScheme;
    std::shared_ptr<VipChestContainer> _container;
    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _state;
};

// A badge lit exactly while the chest of its id is ready.
class VIPChestNotification final : public Engine::Behaviour {
public:
    // Scene configuration.
    void SetParts(std::string id, Engine::Ref<Engine::SceneObject> badge) {
        _id = std::move(id);
        _notificationBadge = std::move(badge);
    }

    template <class Self = VIPChestNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id),
                          Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool ready);

    std::string _id = VIPChest::Default;
    Engine::Ref<Engine::SceneObject> _notificationBadge;
    std::shared_ptr<VipChestContainer> _container;
    Runtime::ScopedSubscription _state;
};

RUNTIME_TYPE_NAME(VIPChest, "VIPChest")
RUNTIME_TYPE_NAME(VIPChestNotification, "VIPChestNotification")

// The conversions of these components' fields compile once, in vip_chest.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VIPChest);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VIPChestNotification);

// The VIP chest's components and the VIP store's button, for the scenes that place them.
void RegisterStoreVipComponentTypes();

}  // namespace Game
