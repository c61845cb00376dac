#pragma once

// A shop tile that grants N units of something: for a rewarded ad or a ticket (its ticket-or-ad
// button) or for a resource price (its price button), with an optional cooldown between two
// successes. The tile never grants: it raises Bought(quantity, slot) and its owner gives the
// goods; NotEnoughResources(type, amount) when the price button finds too little. The owner keeps
// the time of the last success and hands the tile a reader and a writer for it.
//
// With a cooldown the tile is available (the available roots shown) or cooling down (the
// unavailable root, the blocker over the button and a countdown redrawn once a real second on
// the game clock). A stored time ahead of now counts as now, and the end saturates at the
// largest date. Each init replaces the tile's subscriptions to its inner buttons, so an owner
// that initialises a tile again hears one Bought per success; enabling the tile again reads its
// cooldown anew; a result that arrives after the tile was destroyed is dropped.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/i_loom_ui.h"

namespace Game {

class BuySomethingControl : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    using TimeReader = std::function<Runtime::DateTime()>;
    using TimeWriter = std::function<void(Runtime::DateTime)>;

    // (quantity, slot name)
    Runtime::Event<int, const std::string&> Bought;
    // (type, missing amount)
    Runtime::Event<ResourceType, int> NotEnoughResources;
    Runtime::Event<> OnCooldownTimerEnd;

    void InitAsRewardedVideo(int quantity, float rewardCooldown, TimeReader getRewardedTime,
                             TimeWriter setRewardedTime, const std::string& adsPlacement,
                             const std::string& ticketPlacement, std::string slotName);
    void InitAsResourcePrice(int quantity, ResourceType resource, int resourceAmount,
                             std::string placement, std::string slotName, float rewardCooldown = 0,
                             TimeReader getRewardedTime = {}, TimeWriter setRewardedTime = {});
    void InitCooldown(float rewardCooldown, TimeReader getRewardedTime, TimeWriter setRewardedTime);
    void UpdateTimerState();
    void SetQuantity(int quantity);

    bool HasCooldown() const { return _rewardCooldown > 0 && _getRewardedTime && _setRewardedTime; }

    float RewardCooldown() const { return _rewardCooldown; }

    // Whether a countdown is running.
    bool IsCountingDown() const { return _timerRoutine.IsRunning(); }

    // What the tile shows: "x{0}" and the countdown's text (empty while none shows).
    std::string QuantityText() const { return _quantity ? _quantity->Text() : std::string(); }

    std::string TimerText() const {
        return _timerText && _timerText->SceneObject()->ActiveInHierarchy() ? _timerText->Text()
                                                                            : std::string();
    }

    float Alpha() const override { return _canvasGroup ? _canvasGroup->Alpha() : 1; }

    void SetAlpha(float alpha) override {
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(alpha);
        }
    }

    Engine::Transform& Transform() const override { return Component::Transform(); }

    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup{};
        Engine::Ref<Engine::UI::UIText> quantity{};
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> resourceButton{};
        Engine::Ref<TicketRewardedVideoButtonModule> rewardedVideoButton{};
        std::vector<Engine::Ref<Engine::SceneObject>> availableRoots{};
        Engine::Ref<Engine::SceneObject> unavailableRoot{};
        Engine::Ref<Engine::UI::UIText> timerText{};
        Engine::Ref<Engine::SceneObject> blocker{};
    };

    // Scene configuration, before the component wakes.
    void SetParts(Parts parts);

    template <class Self = BuySomethingControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_quantity", &Self::_quantity),
            Field("_resourceButton", &Self::_resourceButton),
            Field("_rewardedVideoButton", &Self::_rewardedVideoButton),
            Field("_rewardedVideoAvailableRoot", &Self::_rewardedVideoAvailableRoot),
            Field("_rewardedVideoUnavailableRoot", &Self::_rewardedVideoUnavailableRoot),
            Field("_timerText", &Self::_timerText),
            Field("_rewardedButtonBlocker", &Self::_rewardedButtonBlocker)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Countdown();
    void OnTicketAdUseCompleted(bool wasTicketUsed, bool wasAdWatched);
    void OnPriceSuccess();
    void RestartCooldown();
    void ShowAvailable(bool available);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _quantity;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _resourceButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _rewardedVideoButton;
    std::vector<Engine::Ref<Engine::SceneObject>> _rewardedVideoAvailableRoot;
    Engine::Ref<Engine::SceneObject> _rewardedVideoUnavailableRoot;
    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::SceneObject> _rewardedButtonBlocker;

    int _goodsAmount = 0;
    std::string _slotName;
    ResourceType _resource = ResourceType::None;
    int _resourceAmount = 0;
    Engine::RoutineHandle _timerRoutine;
    Runtime::DateTime _timerEnd;
    float _rewardCooldown = 0;
    TimeReader _getRewardedTime;
    TimeWriter _setRewardedTime;
    // One of each: an init replaces them.
    Runtime::ScopedSubscription _ticketAdUsed;
    Runtime::ScopedSubscription _priceSucceeded;
    Runtime::ScopedSubscription _priceShort;
};

RUNTIME_TYPE_NAME(BuySomethingControl, "BuySomethingControl");

// The conversions of the tile's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuySomethingControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuySomethingControl);

}  // namespace Game
